#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/skills/SkillStatTypes.h"
#include "game/skills/SpellStatsData.h"

// What a caster divides by or waits on, checked when its spell asset loads: a spell whose
// interval, count or tick would reach 0 with every upgrade line at its top is refused, with
// the stats file and member named, instead of casting every frame or dividing by zero later.
// Each caster registers its own (EMBER_SPELL_STATS_CHECKS beside its code); `attackSpeed`
// above 0 holds for every spell already.
struct SpellStatsChecks {
  // Steps whose attackSpeedMod each pick adds to the caster's attack-speed factor (from 1).
  std::vector<int> attackSpeedSteps{};
  // Steps whose attackSpeedMod each pick takes off a factor of the interval (from 1).
  std::vector<int> intervalFactorSteps{};
  // Stats that must be above 0.
  std::vector<StatTypes> positive{};
  // Counts that must be at least 1 (a caster with none of them would never act).
  std::vector<StatTypes> atLeastOne{};
  // A volley divides by its count: `projectiles` at least 1.
  bool projectiles = false;
  // A count of blows kept rounded (halves to even): `health` must round to at least 1.
  bool roundedHealth = false;
  // The least `amount` that does anything (0: no check).
  int minAmount = 0;
  // Bodies kept around the player at this radius: `range` at least 1.
  bool orbitRange = false;

  // Another upgrade member whose picks of one step add to a factor (from 1) the caster divides
  // by: a pulse or tick rate, a travel-speed divisor.
  struct Divisor {
    float SpellUpgradeData::*member = nullptr;
    const char* name = "";  // the member as the asset writes it
    int step = 0;
  };
  std::vector<Divisor> divisors{};
  // A cast counts its objects and spaces them by the count: `amount` at least 1.
  bool amount = false;
  // An area built as a polygon of this radius: `range` above 0.
  bool range = false;
  // What flies and comes back needs a speed: `travelSpeed` above 0.
  bool travelSpeed = false;
  // A count that must lie within [lo, hi] (Judgement's `bounces`: a blade of more would
  // fly on without end).
  struct Bound {
    int SpellStatsData::*member = nullptr;
    const char* name = "";
    int lo = 0;
    int hi = 0;
  };
  std::vector<Bound> bounds{};
  // A member times a step's factor (1 + picks x its multiplier) that must stay at least
  // `atLeast` at every number of picks of the line, none to all (a damage-taken factor below 1
  // would shield the enemy).
  struct Floor {
    float SpellStatsData::*member = nullptr;
    const char* name = "";
    Divisor factor;
    float atLeast = 0.0f;
  };
  std::vector<Floor> floors{};

  // Throws engine::AssetError naming `stats`' file and member. `picks[i]` is the maxLevel of
  // upgrade line i; `spell` names the spell asset in the message.
  void Check(const SpellStatsData& stats, const std::vector<int>& picks, std::string_view spell) const;

  static bool Register(std::string script, SpellStatsChecks checks);
  // The checks of a caster class; null when it registered none.
  static const SpellStatsChecks* Find(std::string_view script);
};

#define EMBER_SPELL_STATS_CHECKS(Class, ...)                                                       \
  namespace {                                                                                      \
  const bool ember_spell_checks_##Class = ::SpellStatsChecks::Register(#Class, SpellStatsChecks __VA_ARGS__); \
  }
