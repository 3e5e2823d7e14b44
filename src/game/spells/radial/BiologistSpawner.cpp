/*
 * Turns the concrete type of a radial hit object into a matching summon unit. Create builds the
 * component with its templates and four audio sources, and Awake publishes it in the static
 * `inst_`, through which the static Spawn reaches SpawnSummon. There each branch follows the same
 * order: Make instantiates the template, Init hands over the fixed values, and Register reports
 * the finished unit to the summon talent. The attack sounds come back the other way, through
 * callbacks the units are given.
 */
#include "game/spells/radial/BiologistSpawner.h"

#include "engine/assets/Resources.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/random/Random.h"
#include "game/run/audio/InGameAudioManager.h"
#include "game/run/helpers/NewMath.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/SkillData.h"
#include "game/spells/radial/Hoarfrost.h"
#include "game/spells/radial/LightningBolt.h"
#include "game/spells/radial/Meteor.h"
#include "game/spells/radial/Shockwave.h"
#include "game/spells/radial/Smite.h"
#include "game/spells/radial/Trebuchet.h"
#include "game/spells/summon/Bishop.h"
#include "game/spells/summon/FireMage.h"
#include "game/spells/summon/FrostMage.h"
#include "game/spells/summon/Knight.h"
#include "game/spells/summon/LivingStorm.h"
#include "game/spells/summon/Portal.h"
#include "game/spells/summon/SummonTalent.h"
#include "game/spells/summon/SummonTemplates.h"

EMBER_REGISTER_COMPONENT(BiologistSpawner, "BiologistSpawner")
EMBER_RUN_RESET(BiologistSpawner::ResetStatics)

namespace {

// An ally's fixed values.
constexpr float kFrostDamage = 3.0f, kFrostInterval = 1.0f, kFrostLife = 7.5f, kFrostSize = 1.5f;
constexpr int kFrostChill = 5;
constexpr float kFireDamage = 7.5f, kFireInterval = 2.0f, kFireSize = 2.5f, kFireLife = 7.5f, kFireSpeed = 15.0f;
constexpr int kFireShots = 3, kFireBurn = 7;
constexpr float kStormHealth = 5.0f, kStormDamage = 7.5f, kStormInterval = 1.0f, kStormRange = 1.5f, kStormSize = 1.0f,
                kStormSpeed = 6.0f;
constexpr float kKnightHealth = 150.0f, kKnightDamage = 15.0f, kKnightSpeed = 4.5f, kKnightRate = 0.75f,
                kKnightRange = 2.0f, kKnightSize = 1.0f;
constexpr float kBishopDamage = 15.0f, kBishopInterval = 2.2f, kBishopSize = 1.0f, kBishopSpeed = 15.0f,
                kBishopLife = 10.0f;
constexpr int kBishopBolts = 3;
constexpr float kPortalChance = 0.3f;
constexpr float kPortalLife = 6.0f, kPortalGate = 5.0f, kPortalDamage = 10.0f, kPortalInterval = 0.5f,
                kPortalSize = 1.0f, kPortalSpeed = 15.0f;
constexpr int kPortalBounces = 5, kPortalBolts = 8, kPortalHealth = 2;
// A living storm's pool gives it its skill; an ally has no pool.
constexpr const char* kStormSkill = "Skills/Data/Living Storm";
constexpr const char* kFrostSound = "Spells/FrostMagePulse";
constexpr const char* kPortalSound = "Spells/PortalBolt";
constexpr const char* kBishopSound = "Spells/BishopCast";
constexpr const char* kFireSound = "Spells/FireMageThrow";

// Shifts the position in a random direction and flattens z to 0, so that the ally does not appear
// exactly on the point it was asked for.
engine::Vector3 Near(engine::Vector3 pos) {
  const engine::Vector2 off = NewMath::RandomDirectionNormalized(1.0f);
  return {pos.x + off.x, pos.y + off.y, 0.0f};
}

}  // namespace

BiologistSpawner& BiologistSpawner::Create() {
  auto& go = engine::GameObject::Create("BiologistSpawner");
  auto& spawner = go.AddComponent<BiologistSpawner>();
  // A name without a registered template leaves its slot as it was instead of failing. Make then
  // finds no valid prefab, and only that kind of ally is missing.
  auto set = [](engine::Prefab& slot, std::string_view name) {
    if (const engine::Prefab* p = engine::Prefabs::Find(name)) slot = *p;
  };
  set(spawner.frostmage, SummonTemplates::kFrostMage);
  set(spawner.fireMage, SummonTemplates::kFireMage);
  set(spawner.livingStorm, SummonTemplates::kLivingStorm);
  set(spawner.knight, SummonTemplates::kKnight);
  set(spawner.portal, SummonTemplates::kPortal);
  set(spawner.bishop, SummonTemplates::kBishop);
  // Each sound gets an audio source of its own on the spawner's object, so the four keep separate
  // clips and can play without cutting one another off. All go through the mixer group for spells.
  auto sound = [&go](const char* clip, float volume) {
    auto& source = go.AddComponent<engine::AudioSource>();
    source.SetClip(clip);
    source.SetVolume(volume);
    source.SetOutputAudioMixerGroup(InGameAudioManager::SpellGroup());
    return engine::Ref<engine::AudioSource>(&source);
  };
  spawner.frostSound = sound(kFrostSound, 0.25f);
  spawner.portalAttackSound = sound(kPortalSound, 0.25f);
  spawner.bishopSound = sound(kBishopSound, 0.25f);
  spawner.fireSound = sound(kFireSound, 0.25f);
  return spawner;
}

// Does nothing when no spawner is registered, so callers need not check for one.
void BiologistSpawner::Spawn(Radial* radial, engine::Vector3 pos) {
  if (BiologistSpawner* spawner = inst_.get()) spawner->SpawnSummon(radial, pos);
}

void BiologistSpawner::OnDestroy() {
  // Clears the pointer only if it still names this object. If a newer spawner's Awake has already
  // run, the old one's destruction must not unregister it.
  if (inst_.get() == this) inst_ = nullptr;
}

void BiologistSpawner::Play(const engine::Ref<engine::AudioSource>& source) {
  // The audio setting is read at each call, so a change applies from the next sound on.
  if (InGameAudioManager::PlayAudio() && source) source->Play();
}

// Finds the wanted component on the new instance and returns it still without its values: the
// caller must run Init on it.
template <typename Unit>
Unit* BiologistSpawner::Make(const engine::Prefab& prefab, engine::Vector3 at) {
  if (!prefab.valid()) return nullptr;
  at.z = 0.0f;
  engine::GameObject& go = engine::Instantiate(prefab, at);
  Unit* unit = go.GetComponent<Unit>();
  // A template without the expected component would leave an ownerless object in the scene, so the
  // instance is removed and the caller gets null.
  if (!unit) engine::Destroy(go);
  return unit;
}

void BiologistSpawner::Register(Summon& ally) {
  // OnSpawn takes these by reference, so it needs variables to write to; they end with this call.
  float size = 0.0f, move = 0.0f, attack = 0.0f;
  engine::Color tint(0.0f, 0.0f, 0.0f, 0.0f);
  SummonTalent::OnSpawn(ally, size, move, attack, tint);
}

void BiologistSpawner::SpawnSummon(Radial* radial, engine::Vector3 pos) {
  if (!radial) return;
  // The units hold the callbacks and may outlive the spawner. Each lambda therefore copies this
  // reference and tests it before playing, where a captured `this` could dangle.
  engine::Ref<BiologistSpawner> self(this);
  const engine::Color white = engine::Color::white();
  // The casts are tried in turn and the first match decides. A radial that matches none of them
  // falls out of the chain and nothing is made.
  if (dynamic_cast<Hoarfrost*>(radial)) {
    if (auto* mage = Make<FrostMage>(frostmage, Near(pos))) {
      mage->Init(kFrostDamage, kFrostInterval, kFrostLife, kFrostSize, kFrostChill, nullptr, false,
                 [self] {
                   if (self) self->FrostMageSound();
                 },
                 white);
      Register(*mage);
    }
  } else if (dynamic_cast<Meteor*>(radial)) {
    // Stands on the given point itself, as the living storm does; the other kinds are shifted by
    // Near.
    if (auto* mage = Make<FireMage>(fireMage, pos)) {
      mage->Init(kFireDamage, kFireInterval, kFireSize, kFireLife, kFireSpeed, kFireShots, kFireBurn, nullptr, false,
                 [self] {
                   if (self) self->FireMageSound();
                 },
                 white);
      Register(*mage);
    }
  } else if (dynamic_cast<Smite*>(radial)) {
    if (auto* unit = Make<Bishop>(bishop, Near(pos))) {
      unit->Init(kBishopDamage, kBishopInterval, kBishopSize, kBishopSpeed, kBishopLife, kBishopBolts, nullptr, false,
                 [self] {
                   if (self) self->BishopSound();
                 },
                 nullptr, white);
      Register(*unit);
    }
  } else if (dynamic_cast<LightningBolt*>(radial)) {
    if (auto* storm = Make<LivingStorm>(livingStorm, pos)) {
      // Loaded only when the template brings no skill data, and before Init, so that the storm has
      // it from its start.
      if (!storm->skillData) storm->skillData = engine::Resources::Load<SkillData>(kStormSkill);
      storm->Init(kStormHealth, kStormDamage, kStormInterval, kStormRange, kStormSize, nullptr, kStormSpeed, false,
                  white);
      Register(*storm);
    }
  } else if (dynamic_cast<Trebuchet*>(radial)) {
    // By the hero: the boulder starts far up the screen.
    const engine::Transform* hero = PlayerStaticData::Player();
    // Without a hero the knight falls back to the position of the hit object.
    if (auto* unit = Make<Knight>(knight, Near(hero ? hero->position() : pos))) {
      unit->Init(kKnightHealth, kKnightDamage, kKnightSpeed, kKnightRate, kKnightRange, kKnightSize, nullptr, false,
                 white);
      Register(*unit);
    }
  } else if (dynamic_cast<Shockwave*>(radial)) {
    // The only kind that depends on luck. The roll comes before Make, so a failed one creates
    // nothing: 0.25 goes on to make a portal, 0.31 returns.
    if (engine::Random::value() > kPortalChance) return;
    if (auto* gate = Make<Portal>(portal, Near(pos))) {
      gate->SetData(kPortalLife, kPortalGate, kPortalBounces, kPortalBolts, kPortalDamage, kPortalInterval, kPortalSize,
                    kPortalHealth, nullptr, false, kPortalSpeed,
                    [self] {
                      if (self) self->PortalAttackSound();
                    },
                    white);
      Register(*gate);
    }
  }
}
