/*
 * Maps the operation names found in augment and curse assets to functions that change the run. Two
 * tables hold the names, and both the validity checks and the lookups go through Find, so they
 * cannot disagree. Player effects mostly register modifiers through Modify, curses set enemy
 * factors, and a few augments set flags or add callbacks that other systems read.
 */
#include "game/run/endless/EndlessEffects.h"

#include <memory>
#include <utility>

#include "game/enemies/EnemyGlobalStatManager.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/pickups/Experience.h"
#include "game/run/player/PlayerMovement.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/skills/NeutralManager.h"

namespace EndlessEffects {

namespace {

using Kind = ModManager::ModType;
using Stat = EnemyGlobalStatManager::StatType;

struct Entry {
  std::string_view name;
  Operation operation;
};

// A new augment needs an entry here, or assets naming it are rejected on reading. NoEffect is a
// real function, not null, so names bound to it still count as known.
constexpr Entry kAugments[] = {
    {"BurningCoals", BurningCoals}, {"Homeschooling", Homeschooling}, {"TheJock", TheJock},
    {"Vacuum", Vacuum},             {"Pheromones", Pheromones},       {"Cantrips", NoEffect},
    {"Overclock", NoEffect},        {"Cardio", NoEffect},             {"NestEgg", NoEffect},
};

// Separate from the augments: "BurningCoals" is in both tables, with an effect there and none
// here.
constexpr Entry kCurses[] = {
    {"SharpenedWeapons", SharpenedWeapons}, {"MithrilCorps", MithrilCorps}, {"BattleHardened", BattleHardened},
    {"Hubris", NoEffect},                   {"TheChosen", NoEffect},        {"Sharpshooters", NoEffect},
    {"Legionaries", NoEffect},              {"FoodShortage", NoEffect},     {"HiredGuns", NoEffect},
    {"HiredSwords", NoEffect},              {"AdamantPlating", NoEffect},   {"BurningCoals", NoEffect},
};

template <size_t N>
Operation Find(const Entry (&table)[N], std::string_view name) {
  for (const Entry& e : table) {
    if (e.name == name) return e.operation;
  }
  return nullptr;
}

// One modifier, registered on every kind given; the player's modifiers keep it alive.
void Modify(float amount, const char* name, std::initializer_list<Kind> kinds) {
  ModManager* mods = PlayerStaticData::ModManager();
  // Without a modifier manager the call does nothing, though the rest of the calling augment still
  // takes effect.
  if (!mods) return;
  // One shared Mod carries a single amount, so an augment with different amounts needs one Modify
  // call for each.
  std::shared_ptr<Mod> mod = Mod::Make(amount, name, Mod::ModType::AlwaysMultiply);
  for (Kind kind : kinds) mods->SetMod(mod, kind);
}

}  // namespace

Operation AugmentOperation(std::string_view name) { return Find(kAugments, name); }
Operation CurseOperation(std::string_view name) { return Find(kCurses, name); }
bool IsAugmentOperation(std::string_view name) { return AugmentOperation(name) != nullptr; }
bool IsCurseOperation(std::string_view name) { return CurseOperation(name) != nullptr; }

void BurningCoals() {
  Modify(kCoalsXp, "Burning Coals", {Kind::XpRate});
  Modify(kCoalsMove, "Burning Coals", {Kind::MoveSpeed});
  // The price of the bonuses: besides 1.5 on experience and 1.35 on speed, the player gets the
  // `cantStop` flag.
  if (PlayerMovement* movement = PlayerStaticData::Movement()) movement->cantStop = true;
}

void Homeschooling() {
  Modify(kHomeschoolingXp, "Homeschooling", {Kind::XpRate});
  GlobalEntitiesManager::CantSpawnMagnets = true;
}

void TheJock() {
  Modify(kJockXp, "The Jock", {Kind::XpRate});
  // Trades experience for strength: a factor of 0.7 on experience against 1.2 on these seven
  // kinds, so 100 experience becomes 70 and 50 damage becomes 60 before other modifiers.
  Modify(kJockStats, "The Jock",
         {Kind::AttackSpeed, Kind::Damage, Kind::Armour, Kind::TravelSpeed, Kind::MoveSpeed, Kind::Size, Kind::Range});
  // Crit has no modifier kind in this list; it is given through callbacks that answer 0.2 whatever
  // the hit.
  NeutralManager::OnGetCritChance.push_back([](const SpellHitData*) { return kJockCrit; });
  NeutralManager::OnGetCritDamage.push_back([](const SpellHitData*) { return kJockCrit; });
}

// A static flag that outlives the run; EndlessAugmentChoose::Awake clears it before the next
// choice.
void Vacuum() { Experience::Vacuum = true; }

void Pheromones() { EnemyGlobalStatManager::SetMod(Stat::SpawnSpeed, kPheromonesSpawn); }

void NoEffect() {}

void SharpenedWeapons() { EnemyGlobalStatManager::SetMod(Stat::Damage, kSharpenedDamage); }
void MithrilCorps() { EnemyGlobalStatManager::SetMod(Stat::Speed, kMithrilSpeed); }
void BattleHardened() { EnemyGlobalStatManager::SetMod(Stat::Health, kHardenedHealth); }

}  // namespace EndlessEffects
