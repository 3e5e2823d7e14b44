/*
 * Builds the templates of the boss hazards in code: each builder turns a bare object into a hazard
 * by adding layers, triggers, sprites and a script, then points the script's references at the
 * children it has just made. Small helpers do the repeated work of adding a sprite, an animator or
 * a trigger body. Register stores the builders under their names, and the meteor's and the spear
 * marker's builders look up another of these templates by name while they run. StrikeMarker stands
 * apart: it wraps a marker template made elsewhere and dresses what that one has built.
 */
#include "game/enemies/bosses/hazards/BossHazards.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/EnemyBehaviourData.h"
#include "game/enemies/attacks/EnemyArrow.h"
#include "game/enemies/attacks/EnemyProjectiles.h"
#include "game/enemies/bosses/hazards/ColosseumTornado.h"
#include "game/enemies/bosses/hazards/GuardianBossMinion.h"
#include "game/enemies/bosses/hazards/MeteorBossMeteor.h"
#include "game/enemies/bosses/hazards/MimiMarker.h"
#include "game/enemies/bosses/hazards/MiniTornadoBossTornado.h"
#include "game/enemies/bosses/hazards/TornadoBossTornados.h"
#include "game/run/layers/RunLayers.h"

namespace BossHazards {

namespace {

using namespace engine;

// The blast's diameter. The shadow patch, the danger ring and the blast picture all take it, so
// the area shown on the ground matches the circle that the meteor's blast tests for the player.
constexpr float kBlastSize = 2.0f * MeteorBossMeteor::kBlastRadius;
// Shared by the homing, grouped and arena tornados. Their picture is 2.2 units wide, so its outer
// 0.2 units on each side do not hurt.
constexpr float kTornadoRadius = 0.9f;
constexpr float kGroupRing = 3.2f;  // the six outer tornados around the middle one
constexpr float kMinionRadius = 0.45f;
// The spear is long for its speed: at 60 units a second it covers more than its own
// width between two physics steps, so its trigger reaches along its flight.
constexpr Vector2 kSpearSize{0.3f, 1.8f};
constexpr Color kStrikeFlash{1.0f, 0.92f, 0.72f, 0.55f};
constexpr Color kStrikeDust{0.93f, 0.8f, 0.55f, 0.9f};

// The returned reference lets a builder hand the renderer on to its script. The order counts
// within one sorting layer: the meteor's danger ring (2) lies over its shadow patch (1).
SpriteRenderer& Sprite(GameObject& go, std::string_view sprite, Vector2 size, const char* layer, int order = 0) {
  SpriteRenderer& sr = go.AddComponent<SpriteRenderer>();
  sr.SetSprite(std::string(sprite));
  sr.SetSize(size);
  sr.SetSortingLayerName(layer);
  sr.SetSortingOrder(order);
  return sr;
}

Animator& Animated(GameObject& go, std::string_view controller) {
  Animator& a = go.AddComponent<Animator>();
  a.SetController(controller);
  return a;
}

// A trigger on its own kinematic body on `layer`.
CircleCollider2D& Trigger(GameObject& go, float radius, int layer) {
  go.SetLayer(layer);
  // Gravity and collisions do not move a kinematic body, so a hazard goes only where its script
  // sends it.
  go.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  CircleCollider2D& c = go.AddComponent<CircleCollider2D>();
  c.SetRadius(radius);
  c.SetIsTrigger(true);
  return c;
}

// Two branches hang under the root, the falling rock and the shadow with its ring, so that the
// script can switch each off as a whole at the impact while the root and the blast picture stay
// on.
void BuildMeteor(GameObject& go) {
  MeteorBossMeteor& m = go.AddComponent<MeteorBossMeteor>();
  GameObject& fall = GameObject::Create("Meteor", &go.transform());
  GameObject& rock = GameObject::Create("Rock", &fall.transform());
  // The fall runs from this local position to local zero, so the rock lands on the root's own
  // position, 9 units below its start.
  rock.transform().SetLocalPosition({0.0f, kMeteorDrop, 0.0f});
  m.meteorSr = &Sprite(rock, "Enemies/Bosses/Meteor", {1.8f, 1.8f}, "över units", 2);
  GameObject& shadow = GameObject::Create("Shadow", &go.transform());
  GameObject& patch = GameObject::Create("Patch", &shadow.transform());
  // The patch has a one-unit sprite and gets its size from the scale, because the script grows it
  // by scaling. The danger ring keeps a fixed size and carries it in the sprite instead.
  patch.transform().SetLocalScale({kBlastSize, kBlastSize, 1.0f});
  m.sr = &Sprite(patch, "Enemies/Bosses/Meteor Shadow", {1.0f, 1.0f}, "experience", 1);
  GameObject& danger = GameObject::Create("Danger", &shadow.transform());
  m.dangerSr = &Sprite(danger, "Enemies/Bosses/Meteor Danger", {kBlastSize, kBlastSize}, "experience", 2);
  GameObject& blast = GameObject::Create("Explosion", &go.transform());
  Sprite(blast, "Enemies/Bosses/Meteor Blast", {kBlastSize, kBlastSize}, "units", 5);
  blast.SetActive(false);
  m.meteorObj = &fall;
  m.shadowObj = &shadow;
  // The script's Awake reads the start of the fall from the rock and the full shadow size from the
  // patch, so both need their final position and scale by the time it runs.
  m.meteor = &rock.transform();
  m.patch = &patch.transform();
  m.explosion = &blast;
  // With no such template the blast is merely silent: the script tests this before it makes a
  // copy.
  m.explosionSound = Prefabs::Find(kMeteorSound);
  // Narrows the blast's query to the player's layer; the script still checks the tag of what it
  // finds.
  m.mask = RunLayers::Bit(RunLayers::Player);
}

// Only the clip is chosen here. The script starts it and later removes the object, so the sound
// needs no owner.
void BuildMeteorSound(GameObject& go) {
  go.AddComponent<AudioSource>().SetClip("Bosses/MeteorImpact");
  go.AddComponent<MeterBossMeteorExplosion>();
}

void BuildSpear(GameObject& go) {
  go.SetLayer(RunLayers::EnemyProjectile);
  Sprite(go, "Enemies/Projectiles/Spear", kSpearSize, "units", 3);
  go.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  BoxCollider2D& box = go.AddComponent<BoxCollider2D>();
  // The same size as the sprite, so the spear hits exactly where it is drawn.
  box.SetSize(kSpearSize);
  box.SetIsTrigger(true);
  go.AddComponent<EnemyArrow>();
}

void BuildSpearMarker(GameObject& go) {
  MimiMarker& m = go.AddComponent<MimiMarker>();
  GameObject& line = GameObject::Create("Line", &go.transform());
  m.sr = &Sprite(line, "Enemies/Bosses/Spear Line", {kSpearLineLength, 0.32f}, "experience", 1);
  GameObject& from = GameObject::Create("SpawnPoint", &go.transform());
  // Half of the 24-unit line puts the point 12 units along the marker's own x axis, at the line's
  // end. As a child it turns with the marker, so the spear starts at the right end at any angle.
  from.transform().SetLocalPosition({kSpearLineLength / 2.0f, 0.0f, 0.0f});
  m.spawnPoint = &from.transform();
  // The marker keeps its own copy of the spear's template, taken while the marker is built.
  // Without a registered spear the field stays as it was.
  if (const Prefab* spear = Prefabs::Find(kSpear)) m.arrow = *spear;
}

// The homing tornado and the marching soldiers look for the player's tag themselves, so they
// may lie on the enemy-projectile layer with the arrows, where the player's respawn
// protection and the autoplay's eye for danger already reach.
void BuildHomingTornado(GameObject& go) {
  Trigger(go, kTornadoRadius, RunLayers::EnemyProjectile);
  Sprite(go, "Enemies/Bosses/Tornado_0", {2.2f, 2.2f}, "units", 2);
  Animated(go, "Enemies/Bosses/Tornado");
  go.AddComponent<MiniTornadoBossTornado>();
}

void BuildTornadoGroup(GameObject& go) {
  go.AddComponent<TornadoBossTornados>();
  for (int i = 0; i < kGroupTornados; ++i) {
    GameObject& one = GameObject::Create("Tornado", &go.transform());
    if (i > 0) {
      // Number 0 stays in the middle; 1 to 6 stand at 0, 60 and so on to 300 degrees. Number 2, at
      // 60 degrees, lands at about (1.6, 2.77). Neighbours are 3.2 units apart, which leaves 1.4
      // units between their triggers. The 60 assumes six outer tornados, so it has to change
      // together with kGroupTornados.
      const float a = static_cast<float>(i - 1) * 60.0f * Mathf::Deg2Rad;
      one.transform().SetLocalPosition({kGroupRing * std::cos(a), kGroupRing * std::sin(a), 0.0f});
    }
    // It takes whatever enters as the player: the enemy-range layer meets nothing else.
    Trigger(one, kTornadoRadius, RunLayers::EnemyRange);
    Sprite(one, "Enemies/Bosses/Tornado_0", {2.2f, 2.2f}, "units", 2);
    Animator& spin = Animated(one, "Enemies/Bosses/Tornado");
    GameObject& mark = GameObject::Create("Danger", &one.transform());
    Sprite(mark, "Enemies/Bosses/Tornado Danger_0", {2.4f, 2.4f}, "experience", 1);
    Animator& pulse = Animated(mark, "Enemies/Bosses/Tornado Danger");
    TornadoBossTornadoSingle& t = one.AddComponent<TornadoBossTornadoSingle>();
    t.ar = &spin;
    t.dangerAr = &pulse;
  }
}

// The strike: a warm, see-through flash over the area and a burst of dust from all of it.
void DressStrike(GameObject& marker, const EnemyProjectileData& look) {
  // Found by name: a marker without a child called Strike stays undressed.
  Transform* strike = marker.transform().Find("Strike");
  if (!strike) return;
  if (auto* flash = strike->gameObject().GetComponent<SpriteRenderer>()) flash->SetColor(kStrikeFlash);
  GameObject& dust = GameObject::Create("Dust", strike);
  auto& ps = dust.AddComponent<ParticleSystem>();
  ps.main.duration = 0.15f;
  ps.main.loop = false;
  ps.main.startLifetime = {0.35f, 0.7f};
  ps.main.startSpeed = {1.0f, 3.0f};
  ps.main.startSize = {0.15f, 0.35f};
  ps.main.startColor = Gradient(kStrikeDust);
  // Dust already in the air stays where it was born, even if the marker moves.
  ps.main.simulationSpace = ParticleSimulationSpace::World;
  ps.main.maxParticles = 60;
  // Over the 0.15 s burst this makes about 45 specks, under the cap of 60, so none is held back.
  ps.emission.rateOverTime = 300.0f;
  ps.shape.shape = ParticleShape::Box;
  ps.shape.boxSize = {std::max(look.length, look.colliderRadius), 2.0f * look.colliderRadius};
  ps.looks.colorOverLifetime = Gradient(Color::white(), Color::white().WithAlpha(0.0f));
  ps.looks.endSize = 0.3f;
  ps.SetSortingLayerName("över units");
}

// The arena's tornado: its trigger takes whatever enters as the player, so it lies on the
// enemy-range layer, which meets nothing else. A sensor of its size on the enemy-projectile
// layer meets nothing at all; only queries see it, the autoplay's eye for danger among them.
void BuildArenaTornado(GameObject& go) {
  Trigger(go, kTornadoRadius, RunLayers::EnemyRange);
  Sprite(go, "Enemies/Bosses/Tornado_0", {2.2f, 2.2f}, "units", 2);
  Animator& spin = Animated(go, "Enemies/Bosses/Tornado");
  GameObject& mark = GameObject::Create("Danger", &go.transform());
  Sprite(mark, "Enemies/Bosses/Tornado Danger_0", {2.4f, 2.4f}, "experience", 1);
  Animator& pulse = Animated(mark, "Enemies/Bosses/Tornado Danger");
  GameObject& sensor = GameObject::Create("Sensor", &go.transform());
  sensor.SetLayer(RunLayers::EnemyProjectile);
  auto& seen = sensor.AddComponent<CircleCollider2D>();
  seen.SetRadius(kTornadoRadius);
  seen.SetIsTrigger(true);
  // Sets the bit of every layer, so a layer added later is shut out as well.
  seen.SetExcludeLayers(~0);
  ColosseumTornado& t = go.AddComponent<ColosseumTornado>();
  t.ar = &spin;
  t.dangerSpeed = &pulse;
}

void BuildGuardianMinion(GameObject& go) {
  Trigger(go, kMinionRadius, RunLayers::EnemyProjectile);
  Sprite(go, "Enemies/Bosses/Guardian Minion_0", {1.3f, 1.3f}, "units", 1);
  Animated(go, "Enemies/Bosses/Guardian Minion");
  go.AddComponent<GuardianBossMinion>();
}

}  // namespace

// The builder keeps a pointer to the look, not a copy, and reads it each time a marker is made.
Prefab StrikeMarker(const EnemyProjectileData& look) {
  const EnemyProjectileData* l = &look;
  Prefab marker = EnemyProjectiles::Marker(look);
  return {marker.name, [l, build = marker.build](GameObject& go) {
            // This makes the Strike child that the dressing looks for, so it has to come first.
            build(go);
            DressStrike(go, *l);
          }};
}

// The sound and the spear go in before the meteor and the spear marker, whose builders look them
// up by name.
void Register() {
  Prefabs::Register({std::string(kMeteorSound), BuildMeteorSound});
  Prefabs::Register({std::string(kSpear), BuildSpear});
  Prefabs::Register({std::string(kMeteor), BuildMeteor});
  Prefabs::Register({std::string(kSpearMarker), BuildSpearMarker});
  Prefabs::Register({std::string(kHomingTornado), BuildHomingTornado});
  Prefabs::Register({std::string(kTornadoGroup), BuildTornadoGroup});
  Prefabs::Register({std::string(kGuardianMinion), BuildGuardianMinion});
  Prefabs::Register({std::string(kArenaTornado), BuildArenaTornado});
}

}  // namespace BossHazards
