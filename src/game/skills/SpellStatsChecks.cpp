/*
 * Keeps a registry of limits per caster class and tests a spell's stats against them. Casters
 * register during static initialisation, SpellSkill looks the limits up by script name while
 * loading, and Check throws at the first one broken. Base values are tested directly, while
 * factors that upgrades move are first worked out from the number of picks each line allows.
 */
#include "game/skills/SpellStatsChecks.h"

#include <cctype>
#include <cstdio>
#include <map>

#include "engine/assets/AssetError.h"
#include "engine/math/Mathf.h"
#include "engine/util/EnumNames.h"
#include "game/skills/SpellStatsData.h"

namespace {

std::map<std::string, SpellStatsChecks, std::less<>>& All() {
  // Created on first use, so registrations from static initialisers of other source files find it
  // ready in whatever order they run. The transparent std::less<> lets Find search with a
  // string_view without building a string.
  static std::map<std::string, SpellStatsChecks, std::less<>> all;
  return all;
}

std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

std::string Member(StatTypes stat) {
  std::string name(engine::EnumName(stat));
  // Turns the enum's name into the asset's spelling, TickRate into tickRate. The cast to unsigned
  // char is needed because tolower is undefined for negative char values.
  if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return name;
}

[[noreturn]] void Fail(const SpellStatsData& stats, const std::string& member, const std::string& problem) {
  throw engine::AssetError(stats.path() + ".json: " + member + ": " + problem);
}

// Every pick of the lines in `steps` applied to a factor starting at 1 through the upgrade
// member `member` (named `name`), with `sign` +1 when they add and -1 when they take off;
// throws unless the factor stays above 0.
void CheckFactor(const SpellStatsData& stats, float SpellUpgradeData::*member, const char* name,
                 const std::vector<int>& steps, float sign, const std::vector<int>& picks, std::string_view spell,
                 const std::string& what) {
  float factor = 1.0f;
  int worst = -1;
  for (int step : steps) {
    // A step the stats do not have is skipped, and one without an entry in picks counts as 0
    // picks, so neither moves the factor.
    if (step < 0 || step >= static_cast<int>(stats.upgradeData.size())) continue;
    const int n = step < static_cast<int>(picks.size()) ? picks[static_cast<size_t>(step)] : 0;
    const float change = sign * (stats.upgradeData[static_cast<size_t>(step)].*member);
    // With sign -1 and a modifier of 0.25, three picks leave 1 - 0.75 = 0.25, which passes, and
    // four leave 0, which is refused.
    factor += static_cast<float>(n) * change;
    // Remembers the last step that lowers the factor, not the one that lowers it most; the error
    // message names it.
    if (n > 0 && change < 0.0f) worst = step;
  }
  if (factor > 0.0f || worst < 0) return;
  Fail(stats, "upgradeData[" + std::to_string(worst) + "]." + name,
       std::string("with every line of '") + std::string(spell) + "' at its top, " + what + " comes to " + Num(factor) +
           "; it must stay above 0");
}

}  // namespace

bool SpellStatsChecks::Register(std::string script, SpellStatsChecks checks) {
  // A second registration under the same name replaces the first. The returned true only gives the
  // macro's constant a value, so that its initialiser makes this call.
  All()[std::move(script)] = std::move(checks);
  return true;
}

const SpellStatsChecks* SpellStatsChecks::Find(std::string_view script) {
  auto it = All().find(script);
  return it == All().end() ? nullptr : &it->second;
}

void SpellStatsChecks::Check(const SpellStatsData& stats, const std::vector<int>& picks, std::string_view spell) const {
  if (projectiles && stats.projectiles < 1) {
    Fail(stats, "projectiles", "must be at least 1, is " + std::to_string(stats.projectiles));
  }
  // A health of 0.6 rounds to 1 and passes, while 0.5 rounds to the even 0 and is refused.
  if (roundedHealth && engine::Mathf::RoundToInt(stats.health) < 1) {
    Fail(stats, "health", "must round to at least 1, is " + Num(stats.health));
  }
  if (stats.amount < minAmount) {
    Fail(stats, "amount", "must be at least " + std::to_string(minAmount) + ", is " + std::to_string(stats.amount));
  }
  for (StatTypes stat : positive) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (!(stats.GetValue(stat) > 0.0f)) Fail(stats, Member(stat), "must be positive, is " + Num(stats.GetValue(stat)));
  }
  if (amount && stats.amount < 1) Fail(stats, "amount", "must be at least 1, is " + std::to_string(stats.amount));
  if (range && !(stats.range > 0.0f)) Fail(stats, "range", "must be positive, is " + Num(stats.range));
  for (StatTypes stat : atLeastOne) {
    if (!(stats.GetValue(stat) >= 1.0f)) Fail(stats, Member(stat), "must be at least 1, is " + Num(stats.GetValue(stat)));
  }
  if (orbitRange && !(stats.range >= 1.0f)) Fail(stats, "range", "must be at least 1, is " + Num(stats.range));
  constexpr float SpellUpgradeData::*kAttackSpeed = &SpellUpgradeData::attackSpeedMod;
  CheckFactor(stats, kAttackSpeed, "attackSpeedMod", attackSpeedSteps, 1.0f, picks, spell,
              "the attack-speed factor (its divisor)");
  CheckFactor(stats, kAttackSpeed, "attackSpeedMod", intervalFactorSteps, -1.0f, picks, spell, "the interval's factor");
  for (const Divisor& d : divisors) {
    // Each divisor is tested alone from a fresh factor of 1, so two entries never add up, even
    // when they use the same member.
    CheckFactor(stats, d.member, d.name, {d.step}, 1.0f, picks, spell, std::string("the factor of ") + d.name + " (a divisor)");
  }
  if (travelSpeed && !(stats.travelSpeed > 0.0f)) Fail(stats, "travelSpeed", "must be positive, is " + Num(stats.travelSpeed));
  for (const Bound& b : bounds) {
    const int v = stats.*b.member;
    if (v < b.lo || v > b.hi) {
      Fail(stats, b.name, "must be within [" + std::to_string(b.lo) + ", " + std::to_string(b.hi) + "], is " + std::to_string(v));
    }
  }
  for (const Floor& f : floors) {
    const Divisor& d = f.factor;
    const bool stepped = d.step >= 0 && d.step < static_cast<int>(stats.upgradeData.size());
    // Without such a step the multiplier is 0 and the member is held to the floor at its base
    // value.
    const float multiplier = stepped ? stats.upgradeData[static_cast<size_t>(d.step)].*d.member : 0.0f;
    const int top = d.step >= 0 && d.step < static_cast<int>(picks.size()) ? picks[static_cast<size_t>(d.step)] : 0;
    // Every count is tried so the message can give the first that fails. A member of 1.2 with
    // multiplier -0.1 and floor 1 gives 1.2, then 1.08, then 0.96, and is refused at 2 picks.
    for (int n = 0; n <= top; ++n) {
      const float v = stats.*f.member * (1.0f + static_cast<float>(n) * multiplier);
      if (v >= f.atLeast) continue;
      // At 0 picks no upgrade has acted yet, so the base member is blamed; from 1 pick on it is
      // the upgrade line.
      Fail(stats, n == 0 ? std::string(f.name) : "upgradeData[" + std::to_string(d.step) + "]." + d.name,
           std::string(f.name) + " x its factor comes to " + Num(v) + " at " + std::to_string(n) + " picks of line " +
               std::to_string(d.step) + "; it must be at least " + Num(f.atLeast));
    }
  }
}
