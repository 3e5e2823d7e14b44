/*
 * Builds the objects of the summon family in code. Register gives Prefabs a name and a builder for
 * each template; a builder takes an object and adds its layer, body, colliders, pictures, sounds
 * and the component that drives it. The small helpers add one part each and return a reference,
 * which the builder stores in that component's fields. Order matters inside a builder: Look comes
 * before any other child, because UnitMotion::Walk mirrors child 0, and Body comes before anything
 * that fetches the Rigidbody2D. Templates that need another one, such as a mage and its fireball,
 * fetch it by name through Prefabs::Get.
 */
#include "game/spells/summon/SummonTemplates.h"

#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/audio/AudioSource.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "game/run/audio/InGameAudioManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/skills/SkillData.h"
#include "game/spells/summon/Bishop.h"
#include "engine/audio/AudioSource.h"
#include "game/run/audio/InGameAudioManager.h"
#include "game/spells/SpellTemplateParts.h"
#include "game/spells/summon/BobArcher.h"
#include "game/spells/summon/Coalesce.h"
#include "game/spells/summon/FireMage.h"
#include "game/spells/summon/FrostMage.h"
#include "game/spells/summon/Ionazation.h"
#include "game/spells/summon/Knight.h"
#include "game/spells/summon/LightningAnimator.h"
#include "game/spells/summon/LivingStorm.h"
#include "game/spells/summon/Portal.h"
#include "game/spells/summon/Stormbringer.h"
#include "game/spells/summon/SummonUnits.h"

namespace SummonTemplates {

namespace {

using namespace engine;

constexpr float kKnightRadius = 0.32f;
constexpr float kKnightMass = 4.0f;        // holds its ground in a crowd of grunts
constexpr float kDecoyRadius = 4.0f;       // enemies this near are offered the knight
// Each pair of ring constants goes into a unit's ionazationAmount and ionazationRadius: four bolts
// at 1.0 for the knight, two at 0.7 for the storm. The stormbringer has no such pair.
constexpr int kKnightRingBolts = 4;
constexpr float kKnightRingRadius = 1.0f;
constexpr float kStormRadius = 0.28f;
constexpr int kStormRingBolts = 2;
constexpr float kStormRingRadius = 0.7f;
constexpr float kBoltRadius = 0.22f;
constexpr int kBoltStrikes = 3;
constexpr float kBeamWidth = 0.32f;
constexpr float kLinkWidth = 0.26f;
// Measured from the unit's root, not from its look, so scaling a look does not move the bar.
const Vector3 kBarOffset{0.0f, 0.82f, 0.0f};
constexpr float kFrostPulseRadius = 3.0f;
// Twice kFrostPulseRadius (2 x 3.0 = 6.0). Change one and the other must follow, or the picture no
// longer shows the reach of the collider.
constexpr float kFrostPulseScale = 6.0f;  // the pulse picture spans the area
constexpr int kFrostRingBolts = 3;
constexpr float kFrostRingRadius = 0.8f;
constexpr float kGateRadius = 3.0f;   // enemies this near are drawn to the gate
constexpr float kPortalScale = 1.6f;  // gate and demon pictures, in units
constexpr float kBurstScale = 20.0f;  // the burst picture spans its radius of 10
constexpr float kDemonBoltRadius = 0.25f;
constexpr float kDemonBoltScale = 0.65f;  // the bolt picture, in units
constexpr float kBishopScale = 1.2f;
constexpr float kHolyBoltRadius = 0.22f;
constexpr float kHolyBoltScale = 0.6f;
constexpr int kBishopRingBolts = 3;
constexpr float kBishopRingRadius = 0.8f;
constexpr int kPortalRingBolts = 3;
constexpr float kPortalRingRadius = 0.9f;
constexpr int kFireRingBolts = 3;
constexpr float kFireRingRadius = 0.8f;
constexpr float kFireBallRadius = 0.25f;
constexpr float kArcherRadius = 0.3f;
constexpr int kArcherRingBolts = 2;
constexpr float kArcherRingRadius = 0.75f;
constexpr float kArcherArrowRadius = 0.15f;
constexpr float kArcherArrowScale = 0.8f;  // a little smaller than the hero's own arrows
constexpr float kArcherVolume = 0.3f;
constexpr SpellTemplateParts::TrailLook kFireBallTrail{Color(1.0f, 0.5f, 0.1f), 0.32f, 0.3f, 35.0f};
constexpr SpellTemplateParts::TrailLook kFireBallFinalTrail{Color(1.0f, 0.82f, 0.3f), 0.42f, 0.35f, 45.0f};

const std::vector<std::string>& LightningFrames() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const std::vector<std::string> frames{"Spells/Lightning_0", "Spells/Lightning_1", "Spells/Lightning_2",
                                               "Spells/Lightning_3"};
  return frames;
}

// The skill a template's hits carry; none (and an error) when its asset is missing or broken:
// every enemy then refuses the hits, and the run goes on.
const SkillData* Skill(std::string_view path) {
  // A load can fail in two ways: a null result, logged with the path, or an AssetError, logged
  // with its own text. Both end in the null below; an exception of another type passes through to
  // the caller.
  try {
    if (const auto* data = Resources::Load<SkillData>(path)) return data;
    Debug::LogError("summons: no skill data '" + std::string(path) + "'");
  } catch (const AssetError& e) {
    Debug::LogError(std::string("summons: ") + e.what());
  }
  // SummonPlacement::Make reads a null skillData as "not set", so a unit made through it takes its
  // caster's skill instead.
  return nullptr;
}

// Rotation is frozen so that a collision cannot tip the unit over together with its picture and
// bar, which are its children. The body is returned so that a caller can set its mass or replace
// the constraints.
Rigidbody2D& Body(GameObject& go, RigidbodyType2D type) {
  auto& rb = go.AddComponent<Rigidbody2D>();
  rb.SetBodyType(type);
  rb.SetConstraints(kFreezeRotation);
  return rb;
}

// With `trigger` set the circle reports what overlaps it but blocks nothing; without it, other
// solid bodies bump into it.
CircleCollider2D& Circle(GameObject& go, float radius, bool trigger) {
  auto& c = go.AddComponent<CircleCollider2D>();
  c.SetRadius(radius);
  c.SetIsTrigger(trigger);
  return c;
}

// The picture holder a unit mirrors when it walks left: its first child.
SpriteRenderer& Look(GameObject& unit, const char* sprite, const char* controller) {
  // Walk finds this object by its place, child 0, and not by its name. A child created earlier on
  // the unit would be mirrored in its stead.
  auto& look = GameObject::Create("Look", &unit.transform());
  auto& sr = look.AddComponent<SpriteRenderer>();
  sr.SetSprite(sprite);
  sr.SetSortingLayerName("units");
  look.AddComponent<Animator>().SetController(controller);
  return sr;
}

// A bar over the unit: its back and the fill whose width the unit sets.
SpriteRenderer& Bar(GameObject& unit, const char* fill, Ref<Transform>* holder) {
  auto& bars = GameObject::Create("Bar", &unit.transform());
  bars.transform().SetLocalPosition(kBarOffset);
  bars.transform().SetLocalScale({UnitBar::kScale, UnitBar::kScale, 1.0f});
  // Only a caller that asks gets the holder. It is the transform UnitBar::KeepReadable expects;
  // the returned fill is what UnitBar::Show resizes.
  if (holder) *holder = &bars.transform();
  auto part = [&](const char* name, const char* sprite, int order) -> SpriteRenderer& {
    auto& go = GameObject::Create(name, &bars.transform());
    // Half a bar to the left: -1.54 in the holder's space, which its scale of 0.25 turns into
    // -0.385 units.
    go.transform().SetLocalPosition({-UnitBar::kWidth * 0.5f, 0.0f, 0.0f});
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.SetSprite(sprite);
    sr.SetSortingLayerName("över units");
    sr.SetSortingOrder(order);
    // Both parts begin at full width, so a new unit shows a full bar until its fill is resized.
    sr.SetSize({UnitBar::kWidth, UnitBar::kHeight});
    return sr;
  };
  // The back has order 0 and the fill order 1, so the fill is drawn on top whatever its width.
  part("Back", "Run/HealthBarBack", 0);
  return part("Fill", fill, 1);
}

LineRenderer& Lightning(GameObject& go, float width) {
  auto& lr = go.AddComponent<LineRenderer>();
  // Two points make one straight segment, from one end of the beam or link to the other.
  lr.SetPositionCount(2);
  lr.startWidth = lr.endWidth = width;
  // The first frame is set at once, so the line already has a picture before LightningAnimator
  // changes it.
  lr.texture = LightningFrames().front();
  lr.SetSortingLayerName("över units");
  go.AddComponent<LightningAnimator>().textures = LightningFrames();
  return lr;
}

// Only the trigger flag is set. The points are not part of the template, as they depend on where
// the beam or link runs.
EdgeCollider2D& Edge(GameObject& go) {
  auto& ec = go.AddComponent<EdgeCollider2D>();
  ec.SetIsTrigger(true);
  return ec;
}

void BuildKnight(GameObject& go) {
  go.SetLayer(RunLayers::Friendly);
  auto& rb = Body(go, RigidbodyType2D::Dynamic);
  rb.SetMass(kKnightMass);
  // Solid, unlike the decoy circle below: at 0.32 it is what others bump into, while the one of
  // 4.0 only notices who is near.
  Circle(go, kKnightRadius, false);
  SpriteRenderer& sr = Look(go, "Spells/Knight_Idle", "Spells/Knight");
  // Made after the look, which has to stay the first child. A separate object keeps the wide
  // trigger apart from the solid circle on the root.
  auto& decoy = GameObject::Create("Decoy Area", &go.transform());
  decoy.SetLayer(RunLayers::Friendly);
  Circle(decoy, kDecoyRadius, true);
  auto& knight = go.AddComponent<Knight>();
  knight.sr = &sr;
  // One call fills two fields: Bar writes the holder into healthBarParent and returns the fill.
  knight.healthBar = &Bar(go, "Run/HealthBar", &knight.healthBarParent);
  knight.finalAnimations = "Spells/KnightFinal";
  knight.ionazationAmount = kKnightRingBolts;
  knight.ionazationRadius = kKnightRingRadius;
  knight.skillData = Skill("Skills/Data/Knight");
}

void BuildLivingStorm(GameObject& go) {
  go.SetLayer(RunLayers::Friendly);
  Body(go, RigidbodyType2D::Dynamic);
  Circle(go, kStormRadius, false);
  SpriteRenderer& sr = Look(go, "Spells/LivingStorm_0", "Spells/LivingStorm");
  auto& storm = go.AddComponent<LivingStorm>();
  storm.sr = &sr;
  // The Animator sits on the look's object, not on the root, so it is reached through the sprite
  // renderer. The other builders that need it do the same.
  storm.ar = sr.gameObject().GetComponent<Animator>();
  storm.finalAnimation = "Spells/LivingStormFinal";
  storm.ionazationAmount = kStormRingBolts;
  storm.ionazationRadius = kStormRingRadius;
  // Its skill comes from its caster's pool once it is made: set here, its making would
  // already announce a storm that nobody has taken yet.
}

void BuildStormbringer(GameObject& go) {
  go.SetLayer(RunLayers::Spell);
  // Kinematic: it stands still, and its beam must meet enemies of every kind of body.
  Body(go, RigidbodyType2D::Kinematic);
  auto& unit = go.AddComponent<Stormbringer>();
  // The edge is what the beam touches enemies with and the line is what the player sees. They are
  // separate components, so whatever moves one end must move it in both.
  unit.ec = &Edge(go);
  unit.lr = &Lightning(go, kBeamWidth);
  unit.sr = &Look(go, "Spells/Stormbringer_0", "Spells/Stormbringer");
  // Despite the field's name this is an empty child of the unit, a movable mark for the beam's
  // other end, and not the player's transform.
  unit.playerPosition = &GameObject::Create("Far End", &go.transform()).transform();
  unit.durationBar = &Bar(go, "Spells/SummonTimeBar", nullptr);
}

// A pulse picture on the frost mage's area, shown while its "Explosion" plays.
Animator& Pulse(GameObject& mage, const char* name) {
  auto& go = GameObject::Create(name, &mage.transform());
  go.transform().SetLocalScale({kFrostPulseScale, kFrostPulseScale, 1.0f});
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.SetSprite("Spells/FrostPulse_0");
  // On the ground: over the mage it would wash it out at every pulse.
  sr.SetSortingLayerName("på mark");
  auto& ar = go.AddComponent<Animator>();
  ar.SetController("Spells/FrostPulse");
  // Switched off in the template, so a new mage shows no pulse until the object is activated.
  go.SetActive(false);
  return ar;
}

void BuildFrostMage(GameObject& go) {
  go.SetLayer(RunLayers::Spell);
  // Kinematic: it stands still, and its area must meet enemies of every kind of body.
  Body(go, RigidbodyType2D::Kinematic);
  SpriteRenderer& sr = Look(go, "Spells/FrostMage_0", "Spells/FrostMage");
  auto& mage = go.AddComponent<FrostMage>();
  mage.sr = &sr;
  mage.ar = sr.gameObject().GetComponent<Animator>();
  mage.finalAnimation = "Spells/FrostMageFinal";
  // A trigger: enemies can walk into the area, and the mage learns of them without blocking them.
  mage.col = &Circle(go, kFrostPulseRadius, true);
  // Two objects with an animator each, so that a second pulse can start while the first is still
  // fading.
  mage.explosion = &Pulse(go, "Pulse A");
  mage.explosion2 = &Pulse(go, "Pulse B");
  mage.durationBar = &Bar(go, "Spells/SummonTimeBar", nullptr);
  mage.finalPrefab = Prefabs::Get(kFrostNova);
  mage.ionazationAmount = kFrostRingBolts;
  mage.ionazationRadius = kFrostRingRadius;
  mage.skillData = Skill("Skills/Data/Frost Mage");
}

void BuildFrostNova(GameObject& go) {
  go.SetLayer(RunLayers::Spell);
  Body(go, RigidbodyType2D::Kinematic);
  auto& nova = go.AddComponent<FrostMageFinal>();
  // The starting radius comes from FrostMageFinal itself, so the template and the component cannot
  // disagree about it.
  nova.col = &Circle(go, FrostMageFinal::kStart, true);
  auto& ps = go.AddComponent<ParticleSystem>();
  // Lifetime and speed together set how far the ring spreads: from 5.3 x 4.6 = about 24.4 units
  // for the slowest, shortest-lived particle to 5.5 x 5.0 = 27.5 for the fastest. Changing either
  // one moves the picture away from the nova's own pace.
  ps.main.startLifetime = {4.6f, 5.0f};
  ps.main.startSpeed = {5.3f, 5.5f};  // the ring's own pace: 27 units in 5 s
  ps.main.startSize = {0.25f, 0.45f};
  ps.main.startColor = Gradient(Color(0.75f, 0.92f, 1.0f, 1.0f), Color(0.45f, 0.75f, 1.0f, 1.0f));
  ps.main.simulationSpace = ParticleSimulationSpace::World;
  ps.main.maxParticles = 240;
  // With looping off and a rate of zero the system gives off nothing by itself; the ring has to be
  // emitted by code.
  ps.main.loop = false;
  ps.emission.rateOverTime = 0.0f;  // one ring, emitted when the nova starts
  ps.shape.shape = ParticleShape::Circle;
  ps.shape.radius = 0.2f;
  ps.shape.emitFromEdge = true;
  ps.looks.sprite = "Effects/Particles/Spark";
  ps.looks.colorOverLifetime = Gradient(Color::white(), Color::white().WithAlpha(0.0f));
  ps.SetSortingLayerName("över units");
  nova.ps = &ps;
}

// A flying bolt's picture (a child the bolt may spin) and the short trail it leaves behind,
// drawn from the same picture.
SpriteRenderer& BoltPicture(GameObject& go, const char* sprite, float scale) {
  // The scale goes on this child and not on the bolt, so the collider radius on the root stays as
  // given.
  auto& picture = GameObject::Create("Sprite", &go.transform());
  picture.transform().SetLocalScale({scale, scale, 1.0f});
  auto& sr = picture.AddComponent<SpriteRenderer>();
  sr.SetSprite(sprite);
  sr.SetSortingLayerName("över units");
  return sr;
}

// The system sits on the bolt's root, so a spinning picture does not turn it. At the highest rate
// used here, 40 a second, and the longest life, 0.45 s, about 18 particles are alive, well under
// the cap of 40.
ParticleSystem& BoltTrail(GameObject& go, const char* sprite, Color a, Color b, float rate) {
  auto& ps = go.AddComponent<ParticleSystem>();
  ps.main.startLifetime = {0.25f, 0.45f};
  ps.main.startSpeed = {0.0f, 0.2f};
  ps.main.startSize = {0.2f, 0.4f};
  ps.main.startColor = Gradient(a, b);
  // In world space the particles stay where they were born while the bolt flies on; in local space
  // they would travel with it and leave no trail.
  ps.main.simulationSpace = ParticleSimulationSpace::World;
  ps.main.maxParticles = 40;
  ps.emission.rateOverTime = rate;
  ps.shape.shape = ParticleShape::Circle;
  ps.shape.radius = 0.05f;
  ps.looks.sprite = sprite;
  ps.looks.endSize = 0.3f;
  ps.looks.colorOverLifetime = Gradient(Color::white().WithAlpha(0.7f), Color::white().WithAlpha(0.0f));
  ps.SetSortingLayerName("units");
  return ps;
}

void BuildPortal(GameObject& go) {
  go.SetLayer(RunLayers::Friendly);
  // Kinematic: it stands still, and its gate must meet enemies of every kind of body.
  Body(go, RigidbodyType2D::Kinematic);
  auto& portal = go.AddComponent<Portal>();
  // The demon's look comes first: the unit's first child.
  SpriteRenderer& sr = Look(go, "Spells/DemonShadow", "Spells/Demon");
  // Only the look is enlarged. Scaling the unit itself would also enlarge its bar and the other
  // children.
  sr.transform().SetLocalScale({kPortalScale, kPortalScale, 1.0f});
  portal.sr = &sr;
  portal.animator = sr.gameObject().GetComponent<Animator>();
  portal.finalAnimator = "Spells/DemonFinal";
  auto& gate = GameObject::Create("Gate", &go.transform());
  gate.transform().SetLocalScale({kPortalScale, kPortalScale, 1.0f});
  auto& gateSr = gate.AddComponent<SpriteRenderer>();
  gateSr.SetSprite("Spells/Portal_0");
  gateSr.SetSortingLayerName("units");
  // The look keeps the default order, so -1 puts the gate behind the demon on the same layer.
  gateSr.SetSortingOrder(-1);
  gate.AddComponent<Animator>().SetController("Spells/PortalGate");
  portal.portalPortal = &gate;
  // The trigger belongs to the unit's root and not to the gate object, so hiding the gate picture
  // leaves the collider in place.
  portal.col = &Circle(go, kGateRadius, true);
  portal.durationBar = &Bar(go, "Spells/SummonTimeBar", &portal.barParent);
  auto& burst = GameObject::Create("Burst", &go.transform());
  burst.transform().SetLocalScale({kBurstScale, kBurstScale, 1.0f});
  auto& burstSr = burst.AddComponent<SpriteRenderer>();
  burstSr.SetSprite("Spells/DemonBurst");
  burstSr.SetSortingLayerName("över units");
  // Inactive from the start: at a scale of 20 it would cover much of the screen as soon as the
  // portal appeared.
  burst.SetActive(false);
  portal.finalExplosion = &burst;
  auto& audio = go.AddComponent<AudioSource>();
  audio.SetClip("Spells/PortalHum");
  audio.SetVolume(0.25f);
  // The hum does not start with the object; it has to be played by code.
  audio.SetPlayOnAwake(false);
  audio.SetOutputAudioMixerGroup(InGameAudioManager::SpellGroup());
  portal.audioSource = &audio;
  portal.spawnAudio = "Spells/DemonRise";
  portal.demonBolt = Prefabs::Get(kDemonBolt);
  portal.ionazationAmount = kPortalRingBolts;
  portal.ionazationRadius = kPortalRingRadius;
  portal.skillData = Skill("Skills/Data/Portal");
}

void BuildDemonBolt(GameObject& go) {
  go.SetLayer(RunLayers::Spell);
  Body(go, RigidbodyType2D::Kinematic);
  Circle(go, kDemonBoltRadius, true);
  auto& bolt = go.AddComponent<DemonBolt>();
  SpriteRenderer& sr = BoltPicture(go, "Spells/DemonBolt", kDemonBoltScale);
  bolt.sprite = &sr.transform();
  bolt.sr = &sr;
  // The trail reuses the bolt's own picture, tinted between the two colours.
  bolt.ps = &BoltTrail(go, "Spells/DemonBolt", Color(0.85f, 0.35f, 1.0f, 1.0f), Color(1.0f, 0.3f, 0.55f, 1.0f), 40.0f);
  // The bolt carries the portal's data, so its hits count as that skill. The holy bolt, the
  // fireball and the archer's arrow share their unit's data in the same way.
  bolt.skillData = Skill("Skills/Data/Portal");
}

void BuildBishop(GameObject& go) {
  go.SetLayer(RunLayers::Spell);
  // Kinematic and without a collider: it walks by its velocity, and no enemy meets it.
  Body(go, RigidbodyType2D::Kinematic);
  auto& bishop = go.AddComponent<Bishop>();
  SpriteRenderer& sr = Look(go, "Spells/Bishop_Run_0", "Spells/Bishop");
  sr.transform().SetLocalScale({kBishopScale, kBishopScale, 1.0f});
  bishop.sr = &sr;
  bishop.ar = sr.gameObject().GetComponent<Animator>();
  // Body must already have run, or there would be no Rigidbody2D to find here.
  bishop.rb = go.GetComponent<Rigidbody2D>();
  bishop.finalAnimation = "Spells/BishopFinal";
  bishop.durationBar = &Bar(go, "Spells/SummonTimeBar", &bishop.healthBarParent);
  bishop.projectilePrefab = Prefabs::Get(kHolyBolt);
  bishop.ionazationAmount = kBishopRingBolts;
  bishop.ionazationRadius = kBishopRingRadius;
  bishop.skillData = Skill("Skills/Data/Bishop");
}

void BuildHolyBolt(GameObject& go) {
  go.SetLayer(RunLayers::Spell);
  Body(go, RigidbodyType2D::Kinematic);
  Circle(go, kHolyBoltRadius, true);
  auto& bolt = go.AddComponent<BishopProjectile>();
  SpriteRenderer& sr = BoltPicture(go, "Spells/HolyBolt", kHolyBoltScale);
  bolt.sr = &sr;
  bolt.child = &sr.transform();
  // A child of the picture, not of the bolt: it takes on the picture's scale of 0.6 and turns with
  // it.
  auto& finalPicture = GameObject::Create("Final", &sr.transform());
  auto& finalSr = finalPicture.AddComponent<SpriteRenderer>();
  finalSr.SetSprite("Spells/HolyBoltFinal");
  finalSr.SetSortingLayerName("över units");
  finalSr.SetSortingOrder(1);
  // Hidden by default; order 1 draws it over the plain picture once it is shown.
  finalPicture.SetActive(false);
  bolt.finalSprite = &finalSr;
  bolt.ps = &BoltTrail(go, "Spells/HolyBolt", Color(1.0f, 0.95f, 0.7f, 1.0f), Color(1.0f, 0.85f, 0.4f, 1.0f), 36.0f);
  bolt.skillData = Skill("Skills/Data/Bishop");
}

void BuildFireMage(GameObject& go) {
  go.SetLayer(RunLayers::Spell);
  // Kinematic and without a collider: it walks through the crowd, which neither sees nor
  // pushes it.
  Body(go, RigidbodyType2D::Kinematic);
  SpriteRenderer& sr = Look(go, "Spells/FireMage_0", "Spells/FireMage");
  auto& mage = go.AddComponent<FireMage>();
  mage.sr = &sr;
  mage.ar = sr.gameObject().GetComponent<Animator>();
  mage.finalAnimation = "Spells/FireMageFinal";
  // The holder is asked for here as well, so that the bar can be turned back when the unit is
  // mirrored.
  mage.durationBar = &Bar(go, "Spells/SummonTimeBar", &mage.healthBarParent);
  mage.fireBallPrefab = Prefabs::Get(kFireBall);
  mage.ionazationAmount = kFireRingBolts;
  mage.ionazationRadius = kFireRingRadius;
  mage.skillData = Skill("Skills/Data/Fire Mage");
}

void BuildFireBall(GameObject& go) {
  SpellTemplateParts::Body(go, kFireBallRadius);
  SpellTemplateParts::Picture(go, "Spells/Fireball");
  auto& ball = go.AddComponent<FireBall>();
  ball.ar = &SpellTemplateParts::Animate(go, "Spells/Fireball");
  ball.finalAnimation = "Spells/FireballFinal";
  // Both trails are kept as whole objects, so that the ball can switch each one on or off as a
  // unit.
  ball.trail = &SpellTemplateParts::Trail(go, "Trail", kFireBallTrail).gameObject();
  ball.finalTrail = &SpellTemplateParts::Trail(go, "FinalTrail", kFireBallFinalTrail, false).gameObject();
  ball.skillData = Skill("Skills/Data/Fire Mage");
}

void BuildHeroArcher(GameObject& go) {
  go.SetLayer(RunLayers::Friendly);
  // A body enemies bump into (and take as their target), which their crowd cannot push.
  Body(go, RigidbodyType2D::Dynamic).SetConstraints(kFreezeAll);
  Circle(go, kArcherRadius, false);
  SpriteRenderer& sr = Look(go, "Spells/HeroArcher_0", "Spells/HeroArcher");
  // The source has a volume and a mixer group but no clip; the two sounds are given to the archer
  // by name below.
  auto& audio = go.AddComponent<AudioSource>();
  audio.SetVolume(kArcherVolume);
  audio.SetOutputAudioMixerGroup(InGameAudioManager::SpellGroup());
  auto& archer = go.AddComponent<BobArcher>();
  archer.sr = &sr;
  archer.ar = sr.gameObject().GetComponent<Animator>();
  archer.audioSource = &audio;
  archer.onShoot = "Spells/HeroArcherShot";
  archer.onSpawn = "Spells/HeroArcherArrive";
  archer.healthBar = &Bar(go, "Spells/SummonTimeBar", nullptr);
  archer.arrowPrefab = Prefabs::Get(kHeroArcherArrow);
  archer.ionazationAmount = kArcherRingBolts;
  archer.ionazationRadius = kArcherRingRadius;
  archer.skillData = Skill(kHeroArcherData);
}

void BuildHeroArcherArrow(GameObject& go) {
  SpellTemplateParts::Body(go, kArcherArrowRadius);
  SpellTemplateParts::Picture(go, "Spells/Arrow");
  // Set on the root, so all that hangs under the arrow shrinks with it.
  go.transform().SetLocalScale({kArcherArrowScale, kArcherArrowScale, 1.0f});
  go.AddComponent<BobArcherArrow>().skillData = Skill(kHeroArcherData);
}

// Decoration only: no body, collider or skill, so it cannot hit anything. At 14 particles a second
// living at most 0.6 s, about 8 are alive at once, far below the cap of 30.
void BuildChargedUp(GameObject& go) {
  auto& ps = go.AddComponent<ParticleSystem>();
  ps.main.startLifetime = {0.3f, 0.6f};
  ps.main.startSpeed = {0.4f, 1.0f};
  ps.main.startSize = {0.1f, 0.2f};
  ps.main.startColor = Gradient(Color(1.0f, 0.55f, 0.8f, 1.0f), Color(0.73f, 0.95f, 1.0f, 1.0f));
  ps.main.simulationSpace = ParticleSimulationSpace::World;
  ps.main.maxParticles = 30;
  ps.emission.rateOverTime = 14.0f;
  ps.shape.shape = ParticleShape::Circle;
  ps.shape.radius = 0.35f;
  ps.looks.sprite = "Effects/Particles/Spark";
  ps.looks.colorOverLifetime = Gradient(Color::white(), Color::white().WithAlpha(0.0f));
  ps.SetSortingLayerName("över units");
}

void BuildIonRing(GameObject& go) {
  // The ring's template holds no bolts, only the template to make them from.
  go.AddComponent<Ionazation>().boltPrefab = Prefabs::Get(kIonBolt);
}

void BuildIonBolt(GameObject& go) {
  go.SetLayer(RunLayers::Spell);
  // A body of its own: its strikes are its own, not the unit's it circles.
  Body(go, RigidbodyType2D::Kinematic);
  Circle(go, kBoltRadius, true);
  // Two levels: the bolt moves or turns the holder, while the spark below it keeps its own
  // transform.
  auto& holder = GameObject::Create("Sprite", &go.transform());
  auto& spark = GameObject::Create("Spark", &holder.transform());
  auto& sr = spark.AddComponent<SpriteRenderer>();
  sr.SetSprite("Spells/IonBolt");
  sr.SetSortingLayerName("över units");
  auto& bolt = go.AddComponent<IonazationBolt>();
  bolt.sprite = &holder.transform();
  bolt.numberOfStrikes = kBoltStrikes;
  bolt.skillData = Skill(kBoltData);
}

void BuildLightningLink(GameObject& go) {
  go.SetLayer(RunLayers::Spell);
  Body(go, RigidbodyType2D::Kinematic);
  auto& link = go.AddComponent<Coalesce>();
  link.ec = &Edge(go);
  link.lr = &Lightning(go, kLinkWidth);
  // Two empty children mark the ends of the link. Both start at the link's own position, so the
  // link has no length until they are moved.
  link.pA = &GameObject::Create("A", &go.transform()).transform();
  link.pB = &GameObject::Create("B", &go.transform()).transform();
  link.skillData = Skill(kLinkData);
}

}  // namespace

// A template that another one fetches is registered before it, for example kFrostNova before
// kFrostMage and kIonBolt before kIonRing, so its name is known by the time the other is built.
// Keep that order when adding a pair.
void Register() {
  Prefabs::Register({std::string(kKnight), BuildKnight});
  Prefabs::Register({std::string(kLivingStorm), BuildLivingStorm});
  Prefabs::Register({std::string(kStormbringer), BuildStormbringer});
  Prefabs::Register({std::string(kFrostNova), BuildFrostNova});
  Prefabs::Register({std::string(kFrostMage), BuildFrostMage});
  Prefabs::Register({std::string(kDemonBolt), BuildDemonBolt});
  Prefabs::Register({std::string(kPortal), BuildPortal});
  Prefabs::Register({std::string(kHolyBolt), BuildHolyBolt});
  Prefabs::Register({std::string(kBishop), BuildBishop});
  Prefabs::Register({std::string(kFireBall), BuildFireBall});
  Prefabs::Register({std::string(kFireMage), BuildFireMage});
  Prefabs::Register({std::string(kHeroArcherArrow), BuildHeroArcherArrow});
  Prefabs::Register({std::string(kHeroArcher), BuildHeroArcher});
  Prefabs::Register({std::string(kChargedUp), BuildChargedUp});
  Prefabs::Register({std::string(kIonBolt), BuildIonBolt});
  Prefabs::Register({std::string(kIonRing), BuildIonRing});
  Prefabs::Register({std::string(kLightningLink), BuildLightningLink});
}

}  // namespace SummonTemplates
