#include "game/enemies/bosses/BossTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/EnemyStatsWithHealthBar.h"
#include "game/enemies/bosses/BossBorde.h"
#include "game/enemies/bosses/BossStats.h"
#include "game/enemies/bosses/FinalBossExplosion.h"
#include "game/enemies/bosses/hazards/BossHazards.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/pickups/PickupTemplates.h"

namespace BossTemplates {

namespace {

using namespace engine;

constexpr float kBarWidth = 1.6f;  // boss units, before the boss's scale
constexpr float kBarHeight = 0.16f;
constexpr float kBarAbove = 0.5f;  // over the top of the boss's collider
constexpr float kTrackRim = 0.03f;  // the track shows round the bar as its outline

// Rotations that put the four walls, each drawn along its own y axis, on the left, top,
// right and bottom, each with its corner piece on a different corner.
constexpr float kWallRotation[4] = {0.0f, -90.0f, 180.0f, 90.0f};
constexpr const char* kWallNames[4] = {"Left", "Top", "Right", "Bottom"};

void BuildBorder(GameObject& go) {
  BossBorde& border = go.AddComponent<BossBorde>();
  for (size_t i = 0; i < 4; ++i) {
    GameObject& wall = GameObject::Create(kWallNames[i], &go.transform());
    wall.SetLayer(RunLayers::BossBorder);
    wall.transform().SetLocalRotation(kWallRotation[i]);
    BoxCollider2D& box = wall.AddComponent<BoxCollider2D>();
    SpriteRenderer& sprite = wall.AddComponent<SpriteRenderer>();
    sprite.SetSprite(std::string(kWallSprite));
    sprite.SetSortingLayerName("units");
    GameObject& corner = GameObject::Create("Corner", &wall.transform());
    SpriteRenderer& cornerSprite = corner.AddComponent<SpriteRenderer>();
    cornerSprite.SetSprite(std::string(kWallSprite));
    cornerSprite.SetSortingLayerName("units");
    cornerSprite.SetSize({2.0f, 2.0f});
    border.colliders[i] = &box;
    border.srs[i] = &sprite;
    border.corners[i] = &corner.transform();
    border.borders[i] = &wall.transform();
  }
  border.LayOut(border.CurrentSize());  // at 160 until its boss sets its own numbers
}

void BuildExplosion(GameObject& go) {
  go.SetLayer(RunLayers::BossBlast);
  go.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  CircleCollider2D& circle = go.AddComponent<CircleCollider2D>();
  circle.SetIsTrigger(true);
  circle.SetRadius(FinalBossExplosion::kStartRadius);
  go.AddComponent<FinalBossExplosion>().col = &circle;
}

}  // namespace

void Register() {
  Prefabs::Register({std::string(kBorder), BuildBorder});
  Prefabs::Register({std::string(kExplosion), BuildExplosion});
  BossHazards::Register();
}

// The small bar above an enemy, drawn from its left end so that its width shows the health,
// over a dark track of the full width: a wounded enemy's bar still reads as centred over it.
SpriteRenderer& AddBar(GameObject& go, const EnemyStatsData& data) {
  if (auto* animator = go.GetComponent<Animator>(); animator && !data.animatons.empty()) {
    animator->SetController(data.animatons[0].get());
  }
  GameObject& holder = GameObject::Create("HealthBarParent", &go.transform());
  holder.transform().SetLocalPosition({0.0f, data.enemyTemplate.colliderRadius + kBarAbove, 0.0f});
  GameObject& track = GameObject::Create("HealthBarBack", &holder.transform());
  track.transform().SetLocalPosition({-kBarWidth / 2.0f - kTrackRim, 0.0f, 0.0f});
  SpriteRenderer& back = track.AddComponent<SpriteRenderer>();
  back.SetSprite(std::string(kBarBackSprite));
  back.SetSortingLayerName("över units");
  back.SetSortingOrder(-1);
  back.SetSize({kBarWidth + 2.0f * kTrackRim, kBarHeight + 2.0f * kTrackRim});
  GameObject& barObject = GameObject::Create("HealthBar", &holder.transform());
  barObject.transform().SetLocalPosition({-kBarWidth / 2.0f, 0.0f, 0.0f});
  SpriteRenderer& bar = barObject.AddComponent<SpriteRenderer>();
  bar.SetSprite(std::string(kBarSprite));
  bar.SetSortingLayerName("över units");
  bar.SetSize({kBarWidth, kBarHeight});
  return bar;
}

BossStats& AddBoss(GameObject& go, const BossStatsData& data) {
  SpriteRenderer& bar = AddBar(go, data);
  BossStats& stats = go.AddComponent<BossStats>();
  stats.nameData = data.nameData;
  stats.healthBar = &bar;
  stats.borderTemplate = Prefabs::Find(kBorder);
  stats.wallChicken = Prefabs::Find(PickupTemplates::kWallChicken);
  return stats;
}

EnemyStatsWithHealthBar& AddMinion(GameObject& go, const EnemyStatsData& data) {
  SpriteRenderer& bar = AddBar(go, data);
  auto& stats = go.AddComponent<EnemyStatsWithHealthBar>();
  stats.healthBar = &bar;
  stats.bossHealthbar = data.enemyTemplate.bossHealthbar;
  return stats;
}

}  // namespace BossTemplates
