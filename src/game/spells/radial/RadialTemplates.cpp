/*
 * Builds the radial spells' templates in code. Register pairs a name with a builder, and a builder
 * fills the object it is given with pictures, colliders or effects and the spell's component, then
 * points that component's fields at the parts. The small helpers add one kind of part and return
 * it for that wiring. The spell code relies on sorting orders and child order set here, so both
 * sides must change together.
 */
#include "game/spells/radial/RadialTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "game/run/layers/RunLayers.h"
#include "game/spells/radial/Aftershock.h"
#include "game/spells/radial/BlastWave.h"
#include "game/spells/radial/Hoarfrost.h"
#include "game/spells/radial/LightningBolt.h"
#include "game/spells/radial/Meteor.h"
#include "game/spells/radial/MeteorCrater.h"
#include "game/spells/radial/Shockwave.h"
#include "game/spells/radial/Smite.h"
#include "game/spells/radial/Trebuchet.h"

namespace RadialTemplates {

namespace {

using engine::Color;
using engine::GameObject;

// Sorting layers: ground patches and craters use kGround, the boulder kUnits, and bolts,
// explosions and bursts kAbove.
constexpr const char* kGround = "på mark";
constexpr const char* kUnits = "units";
constexpr const char* kAbove = "över units";
// Ground effects draw over every crater (whose orders count up with the meteors).
constexpr int kOverCraters = 30000;
constexpr float kShadowAlpha = 0.28f;  // every ground shadow's

// Areas, in units before the object's own scale.
constexpr float kMeteorRadius = 1.6f;
constexpr float kCraterRadius = 1.5f;
// A final crater scales by a quarter of its meteor's size: size 3 gives 0.75 and a reach of 3.75.
constexpr float kCraterFinalRadius = 5.0f;
constexpr float kHoarfrostRadius = 1.3f;
constexpr float kSmiteRadius = 1.4f;
constexpr float kBoulderRadius = 0.6f;
// Wider than the boulder, so the sorter meets things slightly before the boulder does.
constexpr float kSorterRadius = 0.7f;
constexpr float kSparkRadius = 0.25f;

// A burst of light: particles thrown out at once that shrink and fade.
struct BurstLook {
  Color color;
  // Serves as both the cap on live particles and the number thrown out per burst.
  int count = 16;
  float speed = 4.0f;
  float size = 0.25f;
  float life = 0.35f;
  engine::ParticleShape shape = engine::ParticleShape::Circle;
};

// The values follow the field order of BurstLook, so reordering its fields would change these
// looks.
constexpr BurstLook kStormBurst{Color(0.73f, 0.95f, 1.0f), 18, 5.0f, 0.22f, 0.35f};
constexpr BurstLook kStormFinalBurst{Color(1.0f, 0.94f, 0.63f), 28, 6.5f, 0.3f, 0.45f};
constexpr BurstLook kArcaneWave{Color(0.88f, 0.7f, 1.0f), 90, 1.0f, 0.6f, 0.4f, engine::ParticleShape::Cone};

// The object's own trigger on the spell layer; kinematic, so it moves by its transform and
// its trigger meets the clearing areas too.
engine::CircleCollider2D& Area(GameObject& go, float radius) {
  go.SetLayer(RunLayers::Spell);
  go.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto& col = go.AddComponent<engine::CircleCollider2D>();
  col.SetRadius(radius);
  col.SetIsTrigger(true);
  // Returned so that a spell can keep its collider, as the crater does to switch it off later.
  return col;
}

engine::SpriteRenderer& Picture(GameObject& go, const char* sprite, const char* layer, int order = 0) {
  auto& sr = go.AddComponent<engine::SpriteRenderer>();
  sr.SetSprite(sprite);
  sr.SetSortingLayerName(layer);
  sr.SetSortingOrder(order);
  return sr;
}

// Child order follows the order of these calls, which matters where a spell uses GetChild.
GameObject& Child(GameObject& parent, const char* name, engine::Vector3 at = {}) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  go.transform().SetLocalPosition(at);
  return go;
}

engine::Animator& Animate(GameObject& go, const char* controller) {
  auto& ar = go.AddComponent<engine::Animator>();
  ar.SetController(std::string_view(controller));
  return ar;
}

engine::ParticleSystem& Burst(GameObject& go, const BurstLook& look, const char* sprite = nullptr) {
  auto& ps = go.AddComponent<engine::ParticleSystem>();
  ps.main.loop = false;
  ps.main.duration = 0.1f;
  ps.main.startLifetime = {look.life * 0.7f, look.life};
  ps.main.startSpeed = {look.speed * 0.5f, look.speed};
  ps.main.startSize = {look.size * 0.7f, look.size};
  ps.main.startRotation = {0.0f, 360.0f};
  ps.main.startColor = look.color;
  ps.main.maxParticles = look.count;
  // Spreads the count over the duration: 18 in 0.1 seconds is a rate of 180. Code that changes the
  // duration afterwards must recompute this, as BuildShockwave does.
  ps.emission.rateOverTime = static_cast<float>(look.count) / ps.main.duration;
  ps.shape.shape = look.shape;
  ps.shape.radius = 0.2f;
  // White keeps the look's own colour while the alpha runs to zero over a particle's life.
  ps.looks.colorOverLifetime = engine::Gradient(Color::white(), Color(1.0f, 1.0f, 1.0f, 0.0f));
  ps.looks.endSize = 0.3f;
  if (sprite) ps.looks.sprite = sprite;
  ps.SetSortingLayerName(kAbove);
  ps.SetSortingOrder(1);
  return ps;
}

void BuildLightningBolt(GameObject& go) {
  auto& strike = go.AddComponent<LightningBolt>();
  // The picture reaches down from the sky: its foot, not its middle, is the struck spot.
  GameObject& bolt = Child(go, "Bolt", {0.0f, 2.2f, 0.0f});
  // Order 2 puts the picture over the sparks, which Burst draws at 1 in the same layer.
  strike.sr = &Picture(bolt, "Spells/LightningBolt_0", kAbove, 2);
  strike.sprites = {"Spells/LightningBolt_0", "Spells/LightningBolt_1"};
  strike.finalSprites = {"Spells/LightningBoltFinal_0", "Spells/LightningBoltFinal_1"};
  GameObject& sparks = Child(go, "Sparks");
  Burst(sparks, kStormBurst);
  strike.ps = &sparks.transform();
  GameObject& finalSparks = Child(go, "FinalSparks");
  Burst(finalSparks, kStormFinalBurst);
  // Both spark sets are in the template; the final one starts switched off.
  finalSparks.SetActive(false);
  strike.finalPs = &finalSparks.transform();
  if (const engine::Prefab* spark = engine::Prefabs::Find(kLightningSpark)) strike.finalPrefab = *spark;
}

void BuildLightningSpark(GameObject& go) {
  Area(go, kSparkRadius);
  Picture(go, "Spells/LightningSpark", kAbove, 1);
  go.AddComponent<LightningboltFinal>();
}

void BuildMeteor(GameObject& go) {
  // Sits on the root beside the Meteor component, so that the trigger callbacks reach it.
  Area(go, kMeteorRadius);
  auto& meteor = go.AddComponent<Meteor>();
  // First child the falling body, second the ground patch: the meteor finds them by place.
  GameObject& body = Child(go, "Meteor");
  Picture(body, "Spells/Meteor", kAbove, 3);
  GameObject& patch = Child(go, "Patch");
  // The same dark colour that Fall writes, at alpha 0 so the patch is unseen before the first
  // step. Crater glows sort at number + 2 and so stay under this order for the first 29998
  // meteors.
  Picture(patch, "Spells/MeteorPatch", kGround, kOverCraters).SetColor(Color(14.0f / 255.0f, 17.0f / 255.0f, 41.0f / 255.0f, 0.0f));
  GameObject& shadow = Child(go, "Shadow");
  Picture(shadow, "Spells/MeteorShadow", kGround, kOverCraters + 1).SetColor(Color(1.0f, 1.0f, 1.0f, kShadowAlpha));
  // Wired by reference, so the shadow needs no fixed place among the children beyond coming after
  // the first two.
  meteor.shadow = &shadow;
  GameObject& explosion = Child(go, "Explosion");
  Picture(explosion, "Effects/FireExplosion_0", kAbove, 2);
  explosion.transform().SetLocalScale({2.4f, 2.4f, 1.0f});
  meteor.explosion = &Animate(explosion, "Effects/FireExplosion");
  // Off until Explode switches it on, so nothing of it shows during the fall.
  explosion.SetActive(false);
  // Alpha 0.8 is where the flash starts; FlashBang fades it to 0.
  meteor.flashBangColor = Color(1.0f, 0.82f, 0.55f, 0.8f);
  // With no crater registered, Fall finds an invalid prefab and leaves none behind.
  if (const engine::Prefab* c = engine::Prefabs::Find(kCrater)) meteor.crater = *c;
  if (const engine::Prefab* c = engine::Prefabs::Find(kCraterFinal)) meteor.craterFinal = *c;
}

void BuildCraterParts(GameObject& go, MeteorCrater& crater, bool final, float radius) {
  // Must be set on the template, because Init already chooses scale, clearing and aura by it.
  crater.final = final;
  // Kept so that Remove can disable the trigger of a final crater.
  crater.col = &Area(go, radius);
  crater.levelDetailLayerMask = RunLayers::Bit(RunLayers::WorldDetail);
  // Left at the default order, since MeteorCrater::Init sets it from the meteor's number.
  crater.sr = &Picture(go, final ? "Spells/MeteorCraterFinal" : "Spells/MeteorCrater", kGround);
  GameObject& glow = Child(go, "Glow");
  crater.glowSr = &Picture(glow, final ? "Spells/MeteorCraterFinalGlow" : "Spells/MeteorCraterGlow", kGround);
}

void BuildCrater(GameObject& go) { BuildCraterParts(go, go.AddComponent<MeteorCrater>(), false, kCraterRadius); }

void BuildCraterFinal(GameObject& go) {
  auto& crater = go.AddComponent<MeteorCrater>();
  BuildCraterParts(go, crater, true, kCraterFinalRadius);
  GameObject& aura = Child(go, "Aura");
  crater.auraGlowSr = &Picture(aura, "Spells/MeteorCraterAura", kGround);
}

void BuildHoarfrost(GameObject& go) {
  Area(go, kHoarfrostRadius);
  Picture(go, "Spells/Hoarfrost_0", kGround, kOverCraters);
  auto& patch = go.AddComponent<Hoarfrost>();
  patch.ar = &Animate(go, "Spells/Hoarfrost");
  patch.finalAnimation = "Spells/HoarfrostFinal";
}

void BuildSmite(GameObject& go) {
  Area(go, kSmiteRadius);
  // Two above kOverCraters, so it covers meteor patches (+0) and their shadows (+1).
  Picture(go, "Spells/SmiteFinal_0", kGround, kOverCraters + 2);
  auto& smite = go.AddComponent<Smite>();
  // Its controller starts in the final look; an ordinary field switches to "Smite".
  smite.ar = &Animate(go, "Spells/Smite");
}

void BuildShockwave(GameObject& go) {
  // Area would add a circle, but the wave uses a polygon, so the layer and kinematic body are set
  // up here again.
  go.SetLayer(RunLayers::Spell);
  go.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto& col = go.AddComponent<engine::PolygonCollider2D>();
  col.SetIsTrigger(true);
  auto& wave = go.AddComponent<Shockwave>();
  // The polygon gets no points in this builder; the wave reaches the collider through this field.
  wave.col = &col;
  auto& ps = Burst(go, kArcaneWave, "Spells/ShockwaveMote");
  ps.main.duration = 0.15f;
  // Recomputed for the longer duration: 90 in 0.15 seconds is 600, while the rate of 900 from
  // Burst would ask for 135.
  ps.emission.rateOverTime = static_cast<float>(kArcaneWave.count) / ps.main.duration;
  ps.main.startSpeed = 1.0f;  // set to the wave's reach at its start
  // Arcs facing outward: unturned, in the wave's own frame, they meet its front square on.
  ps.main.startRotation = 0.0f;
  ps.main.startSize = {0.5f, 0.7f};
  ps.shape.radius = 0.05f;
  // Motes grow instead of shrinking: one of 0.5 ends near 1.1.
  ps.looks.endSize = 2.2f;
  // Particles stay in the wave's own frame, so they move and turn with it.
  ps.main.simulationSpace = engine::ParticleSimulationSpace::Local;
  wave.ps = &ps;
}

void BuildTrebuchet(GameObject& go) {
  auto& boulder = go.AddComponent<Trebuchet>();
  boulder.col = &Area(go, kBoulderRadius);
  auto& sr = Picture(go, "Spells/Trebuchet_0", kUnits, 5);
  boulder.ar = &Animate(go, "Spells/Trebuchet");
  boulder.finalAnimation = "Spells/TrebuchetFinal";
  boulder.smallAnimation = "Spells/TrebuchetSmall";
  // Its own body, so what it meets is heard by the sorter alone and never hits.
  GameObject& sorterObject = Child(go, "Sorter");
  Area(sorterObject, kSorterRadius);
  auto& sorter = sorterObject.AddComponent<TrebuchetSorter>();
  // The sorter has no picture of its own and gets the boulder's renderer.
  sorter.sr = &sr;
}

// This template carries no collider or body of its own, and neither does the aftershock's.
void BuildBlastWave(GameObject& go) {
  Picture(go, "Spells/BlastWave_0", kAbove, 0);
  Animate(go, "Spells/BlastWave");
  go.AddComponent<BlastWave>();
}

void BuildAftershock(GameObject& go) {
  auto& shock = go.AddComponent<Aftershock>();
  shock.sr = &Picture(go, "Spells/Aftershock_0", kGround, kOverCraters);
  shock.sprites = {"Spells/Aftershock_0", "Spells/Aftershock_1"};
}

}  // namespace

void Register() {
  // The spark and the craters come ahead of the bolt and the meteor, whose builders look them up
  // by name with Prefabs::Find and go without them if the name is not registered.
  engine::Prefabs::Register({std::string(kLightningSpark), BuildLightningSpark});
  engine::Prefabs::Register({std::string(kCrater), BuildCrater});
  engine::Prefabs::Register({std::string(kCraterFinal), BuildCraterFinal});
  engine::Prefabs::Register({std::string(kLightningBolt), BuildLightningBolt});
  engine::Prefabs::Register({std::string(kMeteor), BuildMeteor});
  engine::Prefabs::Register({std::string(kHoarfrost), BuildHoarfrost});
  engine::Prefabs::Register({std::string(kSmite), BuildSmite});
  engine::Prefabs::Register({std::string(kShockwave), BuildShockwave});
  engine::Prefabs::Register({std::string(kTrebuchet), BuildTrebuchet});
  engine::Prefabs::Register({std::string(kBlastWave), BuildBlastWave});
  engine::Prefabs::Register({std::string(kAftershock), BuildAftershock});
}

}  // namespace RadialTemplates
