/*
 * Assembles an enemy object from its kind: body and looks first, then the shared and kind-specific
 * components, and the health component last, which is then wired to the others. Build only adds
 * and connects; the parts that need the finished set are created later, in EnemyStats::Create.
 */
#include "game/enemies/EnemyTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyEffects.h"
#include "game/enemies/EnemyModManager.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/enemies/EnemyStatsWithHealthBar.h"
#include "game/enemies/attacks/EnemyInRangeChecker.h"
#include "game/enemies/bosses/BossStats.h"
#include "game/enemies/bosses/BossTemplates.h"
#include "game/enemies/statuses/StatusParticles.h"
#include "game/run/layers/RunLayers.h"

namespace EnemyTemplate {

void Build(engine::GameObject& go, const EnemyStatsData& data) {
  const EnemyTemplateData& t = data.enemyTemplate;
  go.SetName(data.name());
  go.SetTag(std::string(RunLayers::EnemyTag));
  go.SetLayer(RunLayers::Enemy);
  // Create later multiplies this by a random 0.9 to 1.1.
  go.transform().SetLocalScale({t.scale, t.scale, t.scale});

  auto& body = go.AddComponent<engine::Rigidbody2D>();
  body.SetConstraints(engine::kFreezeRotation);
  body.SetMass(t.mass);
  body.SetDrag(t.drag);
  auto& collider = go.AddComponent<engine::CircleCollider2D>();
  collider.SetRadius(t.colliderRadius);
  collider.SetCallbackLayers(RunLayers::EnemyCallbackMask);

  auto& sprite = go.AddComponent<engine::SpriteRenderer>();
  sprite.SetSprite(t.sprite);
  sprite.SetSortingLayerName("units");
  auto& animator = go.AddComponent<engine::Animator>();

  // Stays null for a kind without a flash sprite, and EnemyStats then tints only the main sprite.
  engine::SpriteRenderer* flash = nullptr;
  if (!t.flashSprite.empty()) {
    auto& child = engine::GameObject::Create("Flash", &go.transform());
    flash = &child.AddComponent<engine::SpriteRenderer>();
    flash->SetSprite(t.flashSprite);
    flash->SetSortingLayerName("units");
    flash->SetSortingOrder(1);
    // Must start inactive: EnemyStats assumes the silhouette is down and skips a request to hide
    // it.
    child.SetActive(false);
  }

  auto& mods = go.AddComponent<EnemyModManager>();
  auto& effects = go.AddComponent<EnemyEffects>();
  StatusParticles::Build(go, effects);
  // The names were checked against the component registry when the kind was read.
  for (const std::string& name : t.components) go.AddComponent(name);
  // A radius of 0 means no range trigger, and no child object is made.
  if (t.behaviour.rangeRadius > 0.0f) {
    // The trigger that tells a ranged attack the player is near; it meets nothing else.
    auto& range = engine::GameObject::Create("Range", &go.transform());
    range.SetLayer(RunLayers::EnemyRange);
    auto& trigger = range.AddComponent<engine::CircleCollider2D>();
    trigger.SetRadius(t.behaviour.rangeRadius);
    trigger.SetIsTrigger(true);
    range.AddComponent<EnemyInRangeChecker>();
  }

  // Last: its creation step looks up what the kind's components implement.
  const auto* boss = dynamic_cast<const BossStatsData*>(&data);
  // The boss test comes first, so a boss kind takes the boss path even when its template also asks
  // for a health bar.
  EnemyStats& stats = boss              ? BossTemplates::AddBoss(go, *boss)
                      : t.healthBar ? static_cast<EnemyStats&>(BossTemplates::AddMinion(go, data))
                                    : go.AddComponent<EnemyStats>();
  // These links are set after the component is added, yet Create throws without `data` and passes
  // the body, sprite and animator on to the shared parts. The object must therefore not wake
  // before Build has finished.
  stats.data = &data;
  stats.rb = &body;
  stats.sr = &sprite;
  stats.animator = &animator;
  stats.modManager = &mods;
  stats.effects = &effects;
  stats.whiteMaterial = flash;
}

}  // namespace EnemyTemplate
