/*
 * Answers the orbital spells' questions about the player's talents and carries out what those
 * talents do. SetData publishes the component through inst, and the static reads fall back to
 * neutral values while inst is empty. A pick either stores a value for later reads, puts a
 * modifier on the player, or registers a static hook on the spell or stun events. Those hooks hold
 * no pointer to the talent, so one that needs its state looks inst up when it runs. OnDestroy and
 * ResetStatics both empty inst.
 */
#include "game/spells/orbital/OrbitalTalent.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/enemies/statuses/StunnedStatus.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/effects/ParticleSpawnManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerMovement.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/Orbital.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/SetBonusFamilies.h"

EMBER_REGISTER_COMPONENT(OrbitalTalent, "OrbitalTalent")
EMBER_RUN_RESET(OrbitalTalent::ResetStatics)

namespace {

// Any missing link on the way gives null, so callers need a single check.
EnemyStatusManager* Status(EnemyStats* stats) {
  return stats && stats->components ? stats->components->status.get() : nullptr;
}

// A missing asset and an unreadable one both end in a log entry and null, so the talent still sets
// up without its hit data.
const SkillData* LoadHitData(const char* path) {
  try {
    if (const SkillData* d = engine::Resources::Load<SkillData>(path)) return d;
    engine::Debug::LogError(std::string("the orbital talent finds no skill data '") + path + "'");
  } catch (const engine::AssetError& e) {
    engine::Debug::LogError(std::string("the orbital talent's hit data cannot be read: ") + e.what());
  }
  return nullptr;
}

}  // namespace

// The modifier exists from construction at a neutral 1, which lets Update and OnPick use it
// without a null check.
OrbitalTalent::OrbitalTalent() : singularityMod(Mod::Make(1.0f, kSingularityModName, Mod::ModType::InGame)) {}

void OrbitalTalent::ResetStatics() {
  inst.reset();
  allOrbitals.clear();
}

void OrbitalTalent::SetData() {
  type = SpellType::Orbital;
  inst = this;
  modManager = GetComponentInParent<PlayerModManager>();
  if (!modManager) modManager = PlayerStaticData::ModManager();
  // No fractal of a run gone by may answer this run's stuns.
  StunnedStatus::OnStunAction.Clear();
  frozenPlanetsData = LoadHitData(kFrozenPlanetsData);
  fractalData = LoadHitData(kFractalData);
  // The lambda captures nothing; Bertha finds the current talent through inst when it is called.
  HeroTalentCalls::OrbitalTalent.Bertha.Set([](bool wrecking, bool frozen, bool snap, bool fracture) {
    Bertha(wrecking, frozen, snap, fracture);
  });
}

void OrbitalTalent::OnDestroy() {
  // If a newer talent has already taken over inst, destroying the old one must leave the newer
  // one's instance and hook in place.
  if (inst.get() != this) return;
  inst.reset();
  HeroTalentCalls::OrbitalTalent.Bertha.Clear();
}

float OrbitalTalent::GetSpeed() {
  const OrbitalTalent* t = inst.get();
  // With Mass picked and a set bonus factor of 2, the result is 1.3 x 2 = 2.6.
  return (t ? t->speedMod : speedMod) * static_cast<float>(SetBonusOrbital::Voltarch());
}

void OrbitalTalent::OnPick(const std::string& picked) {
  std::string name = picked;
  // Matching ignores case, and a name that fits no branch changes nothing. The unsigned char
  // parameter matters because tolower is undefined for negative values.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  if (name == "mass") {
    auto mod = Mod::Make(kMassTravelSpeed, kMassModName, Mod::ModType::InGame);
    massMods.push_back(mod);
    if (PlayerModManager* m = modManager.get()) m->SetMod(mod, ModManager::ModType::TravelSpeed);
    // Set, not added: a second pick only adds the player's modifier.
    speedMod = kMassSpeedMod;
    extraDurability = kMassDurability;
  } else if (name == "concussive blows") {
    SpellEventHandler::AddOnHitData(SpellType::Orbital, [](SpellHitData& hit) { ConcussiveBlows(hit); });
  } else if (name == "cracked core") {
    crackedCore = true;
  } else if (name == "fractal") {
    StunnedStatus::OnStunAction.Subscribe([](StunnedStatus& status, float damage) { Fractal(status, damage); });
  } else if (name == "singularity") {
    // A repeated pick stops here, so the modifier is handed to the Damage stat only once.
    if (singularity) return;
    singularity = true;
    if (PlayerModManager* m = modManager.get()) m->SetMod(singularityMod, ModManager::ModType::Damage);
  }
}

void OrbitalTalent::Update() {
  if (!singularity) return;
  const PlayerMovement* movement = PlayerStaticData::Movement();
  // Standing adds delta / 5 per frame: from 1.0, 2.5 in-game seconds give 1.5, and 5 seconds reach
  // the cap of 2.0. Input that moves the hero drops it straight back to 1. Without a movement
  // component the hero counts as standing.
  const float amount =
      movement && movement->InputMovesHero()
          ? 1.0f
          : std::clamp(singularityMod->amount() + TimeManager::IN_GAME_DELTA_TIME() / kSingularityRamp, 1.0f,
                       kSingularityMax);
  // Skips the write while the value rests at either end of its range.
  if (amount != singularityMod->amount()) singularityMod->SetAmount(amount);
}

void OrbitalTalent::Bertha(bool wrecking, bool frozen, bool snapFreeze, bool fracture) {
  // Only the two kept flags need a live talent; the hooks below are registered either way.
  if (OrbitalTalent* t = inst.get()) {
    t->wreckingBalls = wrecking;
    t->frozenPlanets = frozen;
  }
  // Fracture changes the hit's own damage, so it goes on the hit event, while SnapFreeze only
  // touches the enemy's status and goes on the after-hit one.
  if (fracture) SpellEventHandler::AddOnHitData(SpellType::Orbital, [](SpellHitData& hit) { Fracture(hit); });
  if (snapFreeze) SpellEventHandler::AddOnHitAfterData(SpellType::Orbital, [](SpellHitData& hit) { SnapFreeze(hit); });
}

int OrbitalTalent::GetAmount() { return SetBonusOrbital::Scientist(); }

int OrbitalTalent::GetDurability(int& extra) {
  // Always written, so the caller needs no preset. Mass's charge stays outside the factor: base 3
  // with factor 2 and Mass gives 1 + 3 x 2 = 7.
  extra = inst ? inst->extraDurability : 0;
  return SetBonusOrbital::Voltarch();
}

bool OrbitalTalent::CracedCore() { return inst && inst->crackedCore; }
bool OrbitalTalent::FrozenPlanets() { return inst && inst->frozenPlanets; }
const SkillData* OrbitalTalent::FrozenPlanetsData() { return inst ? inst->frozenPlanetsData : nullptr; }

float OrbitalTalent::WreckingBallDamageMod(EnemyStats* enemy) {
  if (!inst || !inst->wreckingBalls) return 1.0f;
  // An enemy without a status manager counts as having no chill and still takes the plain 1.2. Ten
  // stacks give (10 x 0.01 + 1) x 1.2 = 1.32.
  const EnemyStatusManager* status = Status(enemy);
  const int chill = status ? status->GetChillStacks() : 0;
  return (static_cast<float>(chill) * kWreckingBallPerChill + 1.0f) * kWreckingBallMod;
}

void OrbitalTalent::AddToOrbitalList(OrbitalBase& caster) { allOrbitals.emplace_back(&caster); }

void OrbitalTalent::ConcussiveBlows(SpellHitData& hit) {
  if (ExtentionMethods::PercentCheck(CONCUSSIVE_BLOWS_CHANCE)) {
    ExtentionMethods::ApplyStun(hit.stats.get(), kConcussiveStun, hit.Damage());
  }
}

// Spreads a tenth of a stun's damage to the others near the stunned enemy: a stun carrying 50
// deals 5 to each enemy hit within 2 units.
void OrbitalTalent::Fractal(StunnedStatus& status, float damage) {
  engine::GameObject* stunned = status.Manager().enemy.get();
  if (!stunned) return;
  const float fractalDamage = damage * kFractalShare;
  const engine::Vector3 at = stunned->transform().position();
  ParticleSpawnManager::ShowParticle(Particle::ParticleTypes::PhysicalExplosion, at, kFractalRadius);
  const SkillData* data = inst ? inst->fractalData : nullptr;
  const auto near = engine::Physics2D::OverlapCircleAll({at.x, at.y}, kFractalRadius, PlayerStaticData::SpellLayerMask());
  ExtentionMethods::LoopThrough(near, [&](engine::Collider2D& col) {
    engine::GameObject& other = col.gameObject();
    // The stunned enemy lies inside its own circle and must not be hit by its own fractal.
    if (&other == stunned) return;
    SpellHitData hit(fractalDamage, other, data, false, true);
    EnemyStats* stats = hit.stats.get();
    if (!stats) return;
    // Straight to its health: the fractal's hits raise no spell events.
    if (!stats->TakeDamage(hit)) ExtentionMethods::ApplySlow(stats, kFractalSlow);
  });
}

void OrbitalTalent::Fracture(SpellHitData& hit) {
  EnemyStatusManager* status = Status(hit.stats.get());
  // Only a frozen enemy takes the tripled damage, and the hit uses the freeze up: 40 becomes 120,
  // and the next hit is normal unless the enemy has been frozen again.
  if (!status || !status->IsFrozen()) return;
  hit.MultiplyDamage(kFractureMod);
  status->RemoveFreeze();
}

void OrbitalTalent::SnapFreeze(SpellHitData& hit) {
  EnemyStatusManager* status = Status(hit.stats.get());
  if (!status) return;
  // The chance is a fraction that grows with chill: 25 stacks give 0.25, and no stacks give 0.
  if (ExtentionMethods::PercentCheck(static_cast<float>(status->GetChillStacks()) * kSnapFreezePerChill)) {
    status->BecomeFrozen(false);
  }
}
