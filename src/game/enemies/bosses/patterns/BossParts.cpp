/*
 * Assembles the child objects of boss attacks in code. CircleSlam and FrontSlam both go through
 * Build, differing in size, centre and collider, and return a Slam of handles whose telegraph and
 * burst start inactive. Tint and Aim then work on such a Slam, while ShootPoint and Sound each add
 * a single child. Tint, Aim, Play and Pause do nothing when the handle they need is empty.
 */
#include "game/enemies/bosses/patterns/BossParts.h"

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/enemies/attacks/EnemyProjectiles.h"
#include "game/run/startup/InGameLevelData.h"
#include "game/world/BiomeData.h"

namespace BossParts {

namespace {

using namespace engine;

constexpr int kNoEvents = ~0;  // excluded layers: the area meets nothing, queries still see it
constexpr float kTelegraphAlpha = 0.45f;
constexpr float kAreaAlpha = 0.25f;

SpriteRenderer& AddSprite(GameObject& go, std::string_view sprite, Vector2 size, float alpha, int order) {
  SpriteRenderer& sr = go.AddComponent<SpriteRenderer>();
  sr.SetSprite(std::string(sprite));
  sr.SetSortingLayerName("experience");
  sr.SetSortingOrder(order);
  sr.SetSize(size);
  Color c = sr.color();
  c.a = alpha;
  sr.SetColor(c);
  return sr;
}

// The parts both shapes share; `centre` is where the drawn area sits in the rotator's axes.
Slam Build(GameObject& boss, std::string_view name, Vector2 size, Vector2 centre, Collider2D& (*addArea)(GameObject&, Vector2)) {
  // addArea is a plain function pointer, so the lambdas passed in can't capture anything and get
  // the size as an argument.
  Slam s;
  GameObject& rotator = GameObject::Create(std::string(name), &boss.transform());
  GameObject& area = GameObject::Create("Area", &rotator.transform());
  area.transform().SetLocalPosition({centre.x, centre.y, 0.0f});
  Collider2D& col = addArea(area, size);
  col.SetIsTrigger(true);
  col.SetExcludeLayers(kNoEvents);
  GameObject& scaler = GameObject::Create("Scaler", &rotator.transform());
  GameObject& grow = GameObject::Create("Grow", &scaler.transform());
  // The offset sits on Grow while the scaler stays at the rotator's origin, so scaling grows the
  // sprite outward from the boss. For a front slam of length 6, Grow is at y 3; at scale 0.5 the
  // sprite reaches from 0 to 3.
  grow.transform().SetLocalPosition({centre.x, centre.y, 0.0f});
  AddSprite(grow, kTelegraphSprite, size, kTelegraphAlpha, 1);
  // Sorting orders stack the parts: the area at 0, the growing sprite at 1 and the burst at 2.
  s.areaSprite = &AddSprite(area, kTelegraphSprite, size, kAreaAlpha, 0);
  s.telegraphSprite = grow.GetComponent<SpriteRenderer>();
  GameObject& burst = GameObject::Create(std::string(name) + "Burst", &boss.transform());
  burst.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  AddSprite(burst, kBurstSprite, size, 0.8f, 2);
  s.telegraph = &rotator;
  s.rotator = &rotator.transform();
  s.scaler = &scaler.transform();
  s.area = &col;
  s.burst = &burst;
  // Starts at nothing, so the telegraph shows no growing sprite until the scaler is enlarged.
  scaler.transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  burst.SetActive(false);
  rotator.SetActive(false);
  return s;
}

}  // namespace

Slam CircleSlam(GameObject& boss, std::string_view name, float radius) {
  // Build takes full width and height: radius 3 becomes a 6 x 6 sprite, and the lambda halves 6
  // back to 3 for the collider.
  return Build(boss, name, {2.0f * radius, 2.0f * radius}, {0.0f, 0.0f}, [](GameObject& go, Vector2 size) -> Collider2D& {
    auto& c = go.AddComponent<CircleCollider2D>();
    c.SetRadius(size.x / 2.0f);
    return c;
  });
}

Slam FrontSlam(GameObject& boss, std::string_view name, float width, float length) {
  Slam s = Build(boss, name, {width, length}, {0.0f, length / 2.0f}, [](GameObject& go, Vector2 size) -> Collider2D& {
    auto& c = go.AddComponent<BoxCollider2D>();
    c.SetSize(size);
    return c;
  });
  // The burst shows along the aim too.
  if (GameObject* b = s.burst.get()) {
    // The parent changes first because the local position set next is measured from the rotator,
    // which puts the burst in the middle of the box and turns it with Aim.
    b->transform().SetParent(s.rotator.get(), false);
    b->transform().SetLocalPosition({0.0f, length / 2.0f, 0.0f});
  }
  return s;
}

void Tint(const Slam& slam) {
  SpriteRenderer* sr = slam.areaSprite.get();
  const ::BiomeData* biome = InGameLevelData::BiomeData();
  if (!sr || !biome) return;
  Color c = biome->bossIndicatorColor;
  // Only the colour comes from the biome; the area keeps the faint opacity Build gave it.
  c.a = sr->color().a;
  sr->SetColor(c);
}

void Aim(const Slam& slam, float degrees) {
  Transform* r = slam.rotator.get();
  if (!r) return;
  const Transform* parent = r->parent();
  const Vector3 s = parent ? parent->lossyScale() : Vector3{1.0f, 1.0f, 1.0f};
  // A mirror in the boss's scale mirrors the turn too.
  const bool mirrored = (s.x < 0.0f) != (s.y < 0.0f);
  r->SetLocalRotation(mirrored ? -degrees : degrees);
}

Ref<Transform> ShootPoint(GameObject& boss, std::string_view name, Prefab& arrow) {
  Vector2 at{0.0f, 0.0f};
  const EnemyStats* stats = boss.GetComponent<EnemyStats>();
  // Without stats or data, arrow keeps the value the caller passed in and the point sits at the
  // boss's centre.
  if (stats && stats->data) {
    arrow = EnemyProjectiles::Arrow(stats->data->enemyTemplate.behaviour.projectile);
    at = stats->data->enemyTemplate.behaviour.shootPoint;
  }
  GameObject& point = GameObject::Create(std::string(name), &boss.transform());
  point.transform().SetLocalPosition({at.x, at.y, 0.0f});
  return &point.transform();
}

Ref<AudioSource> Sound(GameObject& boss, std::string_view clip) {
  GameObject& go = GameObject::Create(std::string(clip) + "Sound", &boss.transform());
  AudioSource& source = go.AddComponent<AudioSource>();
  source.SetClip("Bosses/" + std::string(clip));
  return &source;
}

void Play(const Ref<AudioSource>& source) {
  if (AudioSource* s = source.get()) s->Play();
}

void Pause(const Ref<AudioSource>& source) {
  if (AudioSource* s = source.get()) s->Pause();
}

}  // namespace BossParts
