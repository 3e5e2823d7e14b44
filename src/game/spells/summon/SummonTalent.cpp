/*
 * Keeps the run-wide state of all summons and answers the hooks for spawn, attack and death.
 * OnSpawn lists a unit and adds its grand-army points, and OnDeath removes both again, so list and
 * total move together. Picks and hero flags only change statics, which the hooks and casters read
 * when they need them. The component, reached through inst, adds what needs an object: the
 * templates, the set bonus step and the timed links.
 */
#include "game/spells/summon/SummonTalent.h"

#include <algorithm>
#include <cctype>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/Summon.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/summon/BobArcherBase.h"
#include "game/spells/summon/Coalesce.h"
#include "game/spells/summon/Ionazation.h"
#include "game/spells/summon/LivingStorm.h"
#include "game/spells/summon/SummonTemplates.h"

EMBER_REGISTER_COMPONENT(SummonTalent, "SummonTalent")
EMBER_RUN_RESET(SummonTalent::ResetStatics)

namespace {

const engine::Vector3 kParticleOffset{0.0f, -0.1f, 0.0f};
const engine::Vector3 kRingOffset{0.0f, 0.4f, 0.0f};

// An unknown name gives an empty prefab instead of an error; the hooks test valid() before they
// create anything.
engine::Prefab Template(std::string_view name) {
  const engine::Prefab* p = engine::Prefabs::Find(name);
  return p ? *p : engine::Prefab{};
}

}  // namespace

// Repeats the starting values from the header. A static added there needs a line here too, or its
// value carries over into the next run.
void SummonTalent::ResetStatics() {
  inst.reset();
  healthAndDurationMod = 1.0f;
  spawnSpeedAndDamage = 1.0f;
  bloodlust = false;
  secondWindLives = 1;
  grandArmy.reset();
  allSummons.clear();
  grandArmyTotal = 0;
  matildaChargedUp = false;
  ionization = false;
  coalesce = false;
}

void SummonTalent::SetData() {
  type = SpellType::Summon;
  inst = this;
  chargedUpParticle = Template(SummonTemplates::kChargedUp);
  IonazationPrefab = Template(SummonTemplates::kIonRing);
  CoalescePrefab = Template(SummonTemplates::kLightningLink);
  // Hero code reaches the two setters through these slots, which OnDestroy empties again.
  HeroTalentCalls::SummonTalent.SetBob.Set([](bool soundTheHorn) { SetBob(soundTheHorn); });
  HeroTalentCalls::SummonTalent.SetMatilda.Set(
      [](bool chargedUp, bool ionazation, bool links) { SetMatilda(chargedUp, ionazation, links); });
}

void SummonTalent::OnDestroy() {
  // A component that inst no longer points to leaves the slots alone, as they may belong to its
  // successor.
  if (inst.get() != this) return;
  inst.reset();
  HeroTalentCalls::SummonTalent.SetBob.Clear();
  HeroTalentCalls::SummonTalent.SetMatilda.Clear();
}

void SummonTalent::OnPick(const std::string& picked) {
  std::string name = picked;
  // Picks match whatever their case. The unsigned char parameter matters: tolower is undefined for
  // negative values other than EOF.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  if (name == "inspire") {
    // Picks add up rather than multiply: two give 1 + 0.5 + 0.5 = 2.
    healthAndDurationMod += kInspireStep;
    // A fixed multiplier, not a growing one: a second pick leaves the hero at 1.25.
    if (PlayerHealth* health = PlayerStaticData::PlayerHealth()) health->SetMaxHealthMod(kInspireName, kInspirePlayerHealth);
  } else if (name == "recruitment") {
    // One number serves both GetDamage and GetSpawnRate, so a pick raises damage by a quarter of
    // the base and shortens cooldowns: 10 s becomes 8 s at 1.25.
    spawnSpeedAndDamage += kRecruitmentStep;
  } else if (name == "bloodlust") {
    bloodlust = true;
  } else if (name == "second wind") {
    secondWindLives = 2;
    // Units read their lives when enabled, so those already standing get the extra one here.
    for (const engine::Ref<Summon>& unit : allSummons) {
      if (unit) ++unit->lives;
    }
  } else if (name == "grand army") {
    // Has to come first, since it makes the modifier if no unit has spawned yet. Later spawns and
    // deaths change the amount of this same object.
    UpdateGrandArmy();
    if (PlayerModManager* mm = PlayerStaticData::ModManager()) mm->SetMod(grandArmy, ModManager::ModType::Damage);
  }
}

int SummonTalent::GetSummonAmount(int maxAmount) { return SetBonusSummon::GodKingAmount(maxAmount); }

void SummonTalent::OnSpawn(Summon& summon, float& sizeMod, float& MSMod, float& ASMod, engine::Color& color) {
  // Set before the roll, so a caller gets neutral factors whatever it passed in.
  sizeMod = MSMod = ASMod = 1.0f;
  color = engine::Color::white();
  if (matildaChargedUp && engine::Random::value() < kChargedUpChance) {
    sizeMod = kChargedUpSize;
    MSMod = kChargedUpMove;
    ASMod = kChargedUpAttack;
    color = ChargedUpTint();
    // Only the particle needs the component; the factors and tint above apply without it.
    if (inst && inst->chargedUpParticle.valid()) {
      summon.superCharged = &engine::Instantiate(inst->chargedUpParticle, summon.transform().position() + kParticleOffset,
                                                 0.0f, &summon.transform());
    }
  }
  if (ionization && inst) {
    // A unit that already carries a ring keeps it and has it started again with its current amount
    // and radius; a second is not created.
    auto* ring = dynamic_cast<Ionazation*>(summon.ionazation.get());
    if (!ring && inst->IonazationPrefab.valid()) {
      engine::GameObject& go =
          engine::Instantiate(inst->IonazationPrefab, summon.transform().position() + kRingOffset, 0.0f, &summon.transform());
      ring = go.GetComponent<Ionazation>();
      summon.ionazation = ring;
    }
    if (ring) ring->Init(summon.ionazationAmount, summon.ionazationRadius);
  }
  allSummons.emplace_back(&summon);
  grandArmyTotal += GrandArmyPoints(summon);
  UpdateGrandArmy();
}

void SummonTalent::OnAttack(float& attackSpeedMod) {
  // From 1 it takes twenty attacks to reach the cap of 2. Without bloodlust the caller's factor
  // stays untouched.
  if (bloodlust) attackSpeedMod = std::clamp(attackSpeedMod + kBloodlustStep, 1.0f, kBloodlustMax);
}

bool SummonTalent::OnDeath(int& lives, Summon& summon, float& health, float maxHealth, float damage) {
  // The life goes before the draw, so a unit with one life is left with none and dies. With two it
  // has one left and returns on half the draws, for example with 4 of 8 health. A revived unit
  // leaves early and so keeps its place in the list and its points.
  --lives;
  if (engine::Random::Range(0, 2) == 0 && lives >= 1) {
    health = maxHealth * 0.5f;
    return false;
  }
  SetBonusSummon::OverloadDead(summon.gameObject(), damage);
  const auto found = std::find_if(allSummons.begin(), allSummons.end(),
                                  [&summon](const engine::Ref<Summon>& s) { return s.get() == &summon; });
  // Only units that went through the spawn hook hold points to give back.
  if (found != allSummons.end()) {
    allSummons.erase(found);
    grandArmyTotal -= GrandArmyPoints(summon);
    UpdateGrandArmy();
  }
  return true;
}

// Used for both adding and giving back, so a unit returns exactly what it brought.
int SummonTalent::GrandArmyPoints(const Summon& summon) {
  return dynamic_cast<const LivingStorm*>(&summon) ? kGrandArmyStormPoints : kGrandArmyPoints;
}

void SummonTalent::UpdateGrandArmy() {
  if (!grandArmy) grandArmy = Mod::Make(1.0f, kGrandArmyName, Mod::ModType::InGame);
  // The whole amount is computed from the total, so no rounding builds up: three ordinary units
  // and two living storms hold 17 points, giving 1.17.
  grandArmy->SetAmount(1.0f + kGrandArmyPerPoint * static_cast<float>(grandArmyTotal));
}

void SummonTalent::SetBob(bool soundTheHorn) {
  if (!soundTheHorn) return;
  // The archers are counted at each call, not now, so the bonus follows their number: three give
  // 0.3.
  NeutralManager::OnGetCritChance.emplace_back(
      [](const SpellHitData*) { return kSoundTheHornPerArcher * static_cast<float>(BobArcherBase::NumberOfArchers); });
}

void SummonTalent::SetMatilda(bool chargedUp, bool ionazation, bool links) {
  matildaChargedUp = chargedUp;
  ionization = ionazation;
  coalesce = links;
}

void SummonTalent::Update() {
  // Runs before the coalesce test, so the set bonus gets its step with or without links.
  SetBonusSummon::GeneralUpdate(GetDamage(), GetSpawnRate());
  if (!coalesce) return;
  coalesceTimer -= TimeManager::IN_GAME_DELTA_TIME();
  if (coalesceTimer > 0.0f) return;
  // Starts the full interval again; time past zero is not carried over.
  coalesceTimer = kCoalesceInterval;
  SpawnLinks();
}

void SummonTalent::SpawnLinks() {
  if (!CoalescePrefab.valid()) return;
  // Each unit gets its own roll, so a batch may link several units or none. Going by index and
  // reading the size each time keeps the loop valid if the list grows meanwhile.
  for (size_t i = 0; i < allSummons.size(); ++i) {
    if (engine::Random::value() >= kCoalesceChance) continue;
    Summon* unit = allSummons[i].get();
    if (!unit) continue;
    engine::GameObject& go = engine::Instantiate(CoalescePrefab, engine::Vector3{}, 0.0f, nullptr);
    // The link is created at the origin without a parent and gets its two ends here: this
    // component's transform and the unit's.
    if (auto* link = go.GetComponent<Coalesce>()) link->Init(transform(), unit->transform());
  }
}
