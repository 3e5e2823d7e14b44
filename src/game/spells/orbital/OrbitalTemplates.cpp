#include "game/spells/orbital/OrbitalTemplates.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "game/run/effects/SpellShadow.h"
#include "game/run/layers/RunLayers.h"
#include "game/skills/SkillData.h"
#include "game/spells/orbital/BerthaBlizzard.h"
#include "game/spells/orbital/BlackHole.h"
#include "game/spells/orbital/Blizzard.h"
#include "game/spells/orbital/Denounce.h"
#include "game/spells/orbital/Hammer.h"
#include "game/spells/orbital/RingOfFire.h"
#include "game/spells/orbital/Thunderstorm.h"
#include "game/spells/orbital/WallOfIce.h"

namespace OrbitalTemplates {

namespace {

using namespace engine;

constexpr Color kShadowColor{0.0f, 0.0f, 0.0f, 0.28f};
constexpr Vector3 kShadowOffset{0.12f, -0.2f, 0.0f};  // light from the upper left
constexpr float kHammerRadius = 0.42f;                 // before the hammer's own scale
constexpr float kCloudRadius = 0.9f;                   // in its orbital's units
constexpr float kHoleRadius = 1.6f;                    // the pull's reach at size 1
constexpr float kHoleRingRadius = 1.9f;
constexpr float kBladeRadius = 0.22f;
constexpr float kFireballRadius = 0.35f;
constexpr float kStormRadius = 0.55f;
constexpr float kLightRadius = 0.7f;
constexpr float kBeamWidth = 0.6f;
constexpr float kBeamScale = 0.7f;  // the template's length scale: 4.55 units of beam at range 1
constexpr float kAuraRadius = 2.5f;                    // Bertha's aura at full size
constexpr std::string_view kBlizzardBurst = "Spells/Blizzard Burst";

// A body of the spell layer that moves by its transform; its trigger sees the enemies.
CircleCollider2D& Body(GameObject& go, float radius) {
  go.SetLayer(RunLayers::Spell);
  // A body of its own: without it the collider would join the player's (or the parent's) body.
  go.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  auto& col = go.AddComponent<CircleCollider2D>();
  col.SetRadius(radius);
  col.SetIsTrigger(true);
  return col;
}

SpriteRenderer& Look(GameObject& go, const char* sprite, const char* layer = "units") {
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.SetSprite(sprite);
  sr.SetSortingLayerName(layer);
  return sr;
}

// Flecks of ice drifting out of a circle of `radius`, `rate` a second, each for up to `life`
// seconds.
ParticleSystem& Snow(GameObject& go, float radius, float rate, float life) {
  auto& ps = go.AddComponent<ParticleSystem>();
  ps.main.startLifetime = {0.6f * life, life};
  ps.main.startSpeed = {0.25f, 0.75f};
  ps.main.startSize = {0.05f, 0.13f};
  ps.main.startColor = Gradient(Color::FromBytes(0xE6, 0xF7, 0xFF));
  ps.emission.rateOverTime = rate;
  ps.shape.shape = ParticleShape::Circle;
  ps.shape.radius = radius;
  ps.SetSortingLayerName("units");
  return ps;
}

// The frost cloud under an orbital, switched off until the frozen-planets talent shows it.
Blizzard& FrostCloud(GameObject& orbital, float radius = kCloudRadius) {
  GameObject& go = GameObject::Create("Blizzard", &orbital.transform());
  Body(go, radius);
  auto& sr = Look(go, "Spells/FrostCloud_0", "på mark");
  sr.SetSize({2.0f * radius, 2.0f * radius});
  go.AddComponent<Animator>().SetController("Spells/FrostCloud");
  auto& cloud = go.AddComponent<Blizzard>();
  cloud.ps = &Snow(go, radius, 8.0f, 1.0f);
  go.SetActive(false);
  return cloud;
}

// A dark copy of the picture below and to the right, following its object.
SpriteRenderer& Shadow(GameObject& owner, const char* sprite) {
  GameObject& go = GameObject::Create("Shadow", &owner.transform());
  go.transform().SetLocalPosition(kShadowOffset);
  auto& sr = Look(go, sprite, "på mark");
  sr.SetColor(kShadowColor);
  go.AddComponent<SpellShadow>();
  return sr;
}

void BuildHammer(GameObject& go) {
  auto& col = Body(go, kHammerRadius);
  auto& sr = Look(go, "Spells/Hammer");
  auto& hammer = go.AddComponent<Hammer>();
  hammer.sr = &sr;
  hammer.col = &col;
  hammer.shadow = &Shadow(go, "Spells/Hammer");
  hammer.finalSprite = "Spells/HammerFinal";
  hammer.blizzard = &FrostCloud(go);
}

// Sparks left behind in the world as their object moves.
GameObject& Trail(GameObject& owner, const char* name, Color light, Color base, float size, bool on) {
  GameObject& go = GameObject::Create(name, &owner.transform());
  auto& ps = go.AddComponent<ParticleSystem>();
  ps.main.simulationSpace = ParticleSimulationSpace::World;
  ps.main.startLifetime = {0.25f, 0.45f};
  ps.main.startSpeed = {0.0f, 0.3f};
  ps.main.startSize = {0.6f * size, size};
  ps.main.startColor = Gradient(light, base);
  ps.emission.rateOverTime = 40.0f;
  ps.shape.shape = ParticleShape::Point;
  ps.looks.colorOverLifetime = Gradient(Color::white(), Color{1.0f, 1.0f, 1.0f, 0.0f});
  ps.looks.endSize = 0.2f;
  ps.SetSortingLayerName("units");
  go.SetActive(on);
  return go;
}

Animator& Animated(GameObject& go, const char* controller) {
  auto& ar = go.AddComponent<Animator>();
  ar.SetController(controller);
  return ar;
}

// Arcane sparks falling into a hole from its edge.
ParticleSystem& Inflow(GameObject& go, float radius) {
  auto& ps = go.AddComponent<ParticleSystem>();
  ps.main.startLifetime = {0.5f, 0.8f};
  ps.main.startSpeed = {-2.4f, -1.6f};
  ps.main.startSize = {0.06f, 0.12f};
  ps.main.startColor = Gradient(Color::FromBytes(0xE0, 0xB3, 0xFF), Color::FromBytes(0x9B, 0x4D, 0xFF));
  ps.emission.rateOverTime = 16.0f;
  ps.shape.shape = ParticleShape::Circle;
  ps.shape.radius = radius;
  ps.shape.emitFromEdge = true;
  ps.SetSortingLayerName("units");
  return ps;
}

void BuildBlackHole(GameObject& go) {
  Body(go, kHoleRadius);
  Look(go, "Spells/BlackHole", "på mark");
  auto& hole = go.AddComponent<BlackHole>();
  GameObject& sparks = GameObject::Create("Particles", &go.transform());
  // Its own radius is the hole's once the particles' 0.3 scale is applied.
  Inflow(sparks, kHoleRadius / BlackHole::kParticleScale);
  hole.particles.emplace_back(&sparks.transform());

  // The ring hits with its three blades: each a contact area of the ring's own body, so an
  // enemy is struck as a blade sweeps into it, not each time it steps over a circle.
  GameObject& ring = GameObject::Create("Ring", &go.transform());
  ring.SetLayer(RunLayers::Spell);
  ring.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  Look(ring, "Spells/BlackHoleRing");
  for (int i = 0; i < 3; ++i) {
    GameObject& blade = GameObject::Create("Blade", &ring.transform());
    blade.SetLayer(RunLayers::Spell);
    blade.transform().SetLocalRotation(120.0f * static_cast<float>(i));
    blade.transform().SetLocalPosition(Vector3(Vector2{0.0f, kHoleRingRadius}.Rotated(120.0f * static_cast<float>(i))));
    Look(blade, "Spells/BlackHoleBlade");
    auto& edge = blade.AddComponent<CircleCollider2D>();
    edge.SetRadius(kBladeRadius);
    edge.SetIsTrigger(true);
  }
  auto& spin = ring.AddComponent<BlackHoleFinal>();
  spin.blackHole = &hole;
  hole.final = &spin;
  ring.SetActive(false);
  hole.blizzard = &FrostCloud(go, kHoleRadius * 0.7f);
}

void BuildRingOfFire(GameObject& go) {
  Body(go, kFireballRadius);
  auto& ball = go.AddComponent<RingOfFire>();
  // The picture comes first: the fireball takes the first picture among its children.
  GameObject& picture = GameObject::Create("Picture", &go.transform());
  Look(picture, "Spells/RingOfFire_0");
  ball.ar = &Animated(picture, "Spells/RingOfFire");
  ball.finalAnimation = "Spells/RingOfFireFinal";
  // It flies along its own -x (it faces the ring's centre), so its trail sits on +x.
  ball.trail = &Trail(go, "Trail", Color::FromBytes(0xFF, 0xD2, 0x3F), Color::FromBytes(0xFF, 0x6A, 0x1F), 0.22f, true);
  ball.finalTrail = &Trail(go, "FinalTrail", Color::FromBytes(0xFF, 0xF0, 0xA0), Color::FromBytes(0xF2, 0xC2, 0x30), 0.3f, false);
  ball.shadow = &Shadow(go, "Spells/RingOfFire_0").gameObject();
  ball.audioSoruce = &go.AddComponent<AudioSource>();
  ball.blizzard = &FrostCloud(go);
}

void BuildThunderstorm(GameObject& go) {
  Body(go, kStormRadius);
  auto& storm = go.AddComponent<Thunderstorm>();
  GameObject& sprite = GameObject::Create("Sprite", &go.transform());
  GameObject& cloud = GameObject::Create("Cloud", &sprite.transform());
  Look(cloud, "Spells/Thunderstorm_0", "över units");
  storm.sprite = &sprite;
  storm.ar = &Animated(cloud, "Spells/Thunderstorm");
  storm.finalAniamtion = "Spells/ThunderstormFinal";
  storm.trail = &Trail(go, "Trail", Color::FromBytes(0xB9, 0xF2, 0xFF), Color::FromBytes(0x3F, 0x7B, 0xFF), 0.2f, true);
  storm.finalTrail = &Trail(go, "FinalTrail", Color::FromBytes(0xFF, 0xF0, 0xA0), Color::FromBytes(0xB9, 0xF2, 0xFF), 0.26f, false);
  storm.blizzard = &FrostCloud(go);
}

void BuildDenounce(GameObject& go) {
  Body(go, kLightRadius);
  Look(go, "Spells/Denounce_0");
  auto& light = go.AddComponent<Denounce>();
  light.ar = &Animated(go, "Spells/Denounce");
  light.finalAnimation = "Spells/DenounceFinal";
  GameObject& halo = GameObject::Create("Halo", &go.transform());
  Look(halo, "Spells/DenounceHalo", "på mark");
  halo.SetActive(false);
  light.finalObjs.emplace_back(&halo);
  GameObject& sparks = GameObject::Create("FinalParticles", &go.transform());
  auto& ps = sparks.AddComponent<ParticleSystem>();
  ps.main.startLifetime = {0.5f, 0.9f};
  ps.main.startSpeed = {0.4f, 1.0f};
  ps.main.startSize = {0.06f, 0.12f};
  ps.main.startColor = Gradient(Color::FromBytes(0xFF, 0xF8, 0xD8), Color::FromBytes(0xFF, 0xD6, 0x5A));
  ps.emission.rateOverTime = 20.0f;
  ps.shape.shape = ParticleShape::Circle;
  ps.shape.radius = kLightRadius;
  ps.SetSortingLayerName("units");
  sparks.SetActive(false);
  light.finalParticle = &sparks.transform();
  light.blizzard = &FrostCloud(go);
}

// The beam runs along its own up from the caster: its length is its y scale x 6.5.
void BuildWallOfIce(GameObject& go) {
  go.SetLayer(RunLayers::Spell);
  go.transform().SetLocalScale({1.0f, kBeamScale, 1.0f});
  go.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  const float length = WallOfIce::kLengthPerScale;
  auto& col = go.AddComponent<BoxCollider2D>();
  col.SetSize({kBeamWidth, length});
  col.SetOffset({0.0f, 0.5f * length});
  col.SetIsTrigger(true);
  auto& wall = go.AddComponent<WallOfIce>();
  GameObject& beam = GameObject::Create("Beam", &go.transform());
  beam.transform().SetLocalPosition({0.0f, 0.5f * length, 0.0f});
  Look(beam, "Spells/WallOfIce_0").SetSize({kBeamWidth, length});
  wall.ar = &Animated(beam, "Spells/WallOfIce");
  wall.finalAnimation = "Spells/WallOfIceFinal";
  for (auto [name, slot, light, base, on] :
       {std::tuple{"Mist", &wall.ps, Color::FromBytes(0xEA, 0xF8, 0xFF), Color::FromBytes(0x8C, 0xCB, 0xF2), true},
        std::tuple{"FinalMist", &wall.finalPs, Color::FromBytes(0xFF, 0xF0, 0xA0), Color::FromBytes(0xE6, 0xF7, 0xFF), false}}) {
    GameObject& mist = GameObject::Create(name, &go.transform());
    mist.transform().SetLocalPosition({0.0f, 0.5f * length, 0.0f});
    auto& ps = mist.AddComponent<ParticleSystem>();
    ps.main.startLifetime = {0.4f, 0.8f};
    ps.main.startSpeed = {0.1f, 0.4f};
    ps.main.startSize = {0.08f, 0.16f};
    ps.main.startColor = Gradient(light, base);
    ps.emission.rateOverTime = 18.0f;
    ps.shape.shape = ParticleShape::Box;
    ps.shape.boxSize = {kBeamWidth, length};
    ps.SetSortingLayerName("units");
    mist.SetActive(on);
    *slot = &mist.transform();
  }
  Blizzard& cloud = FrostCloud(go);
  cloud.transform().SetLocalPosition({0.0f, 0.5f * length, 0.0f});
  wall.blizzard = &cloud;
}

void BuildBerthaBlizzard(GameObject& go) {
  Body(go, kAuraRadius);
  auto& sr = Look(go, "Spells/BerthaBlizzard", "på mark");
  sr.SetSize({2.0f * kAuraRadius, 2.0f * kAuraRadius});
  Snow(go, kAuraRadius, 14.0f, 1.4f);
  auto& aura = go.AddComponent<BerthaBlizzard>();
  aura.blizzardData = Resources::Load<SkillData>("Skills/Data/Blizzard");
  aura.effect = Prefabs::Get(kBlizzardBurst);
}

// The ring of frost each tick of the aura leaves; its animation fades it.
void BuildBlizzardBurst(GameObject& go) {
  auto& sr = Look(go, "Spells/BlizzardBurst", "på mark");
  sr.SetSize({2.0f * kAuraRadius, 2.0f * kAuraRadius});
  go.AddComponent<Animator>().SetController("Spells/BlizzardBurst");
}

}  // namespace

void Register() {
  Prefabs::Register({std::string(kHammer), BuildHammer});
  Prefabs::Register({std::string(kBlackHole), BuildBlackHole});
  Prefabs::Register({std::string(kRingOfFire), BuildRingOfFire});
  Prefabs::Register({std::string(kThunderstorm), BuildThunderstorm});
  Prefabs::Register({std::string(kDenounce), BuildDenounce});
  Prefabs::Register({std::string(kWallOfIce), BuildWallOfIce});
  Prefabs::Register({std::string(kBlizzardBurst), BuildBlizzardBurst});
  Prefabs::Register({std::string(kBerthaBlizzard), BuildBerthaBlizzard});
}

}  // namespace OrbitalTemplates
