#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/skills/SkillStatTypes.h"

namespace engine {
class Archive;
}

// One upgrade step of a spell: multipliers and counts that the spell's caster adds to its
// own factors when the step is picked (each caster decides which fields it applies).
struct SpellUpgradeData {
  std::string name;  // card text of the upgrade line
  float damageMod = 0.0f;
  float travelSpeedMod = 0.0f;
  float rangeMod = 0.0f;
  float attackSpeedMod = 0.0f;
  float tickRateMod = 0.0f;
  float sizeMod = 0.0f;
  float cooldownMod = 0.0f;
  float healthMod = 0.0f;
  int extraAmount = 0;
  int extraProjectiles = 0;
  int extraPiercing = 0;
  int extraBounces = 0;
  int extraTimeActive = 0;
  int extraDuarability = 0;
  int extraBurnApplied = 0;
  int extraChillApplied = 0;
  int extraSlowDuration = 0;
  float stunDurationMod = 0.0f;
  float timeActiveMod = 0.0f;
  float strengthMod = 0.0f;

  // What this step adds to one stat; `mod` is true for a multiplier shown as a percent and
  // false for a count. A selector without a field gives 0 as a multiplier.
  float GetValue(UpgradeStatTypes type, bool& mod) const;

  void Visit(engine::Archive& a);
};

// A spell's base numbers, read by its caster when it sets its stats.
class SpellStatsData : public engine::Asset {
 public:
  std::string finalDescription;
  float damage = 0.0f;
  float travelSpeed = 0.0f;
  float range = 0.0f;
  float attackSpeed = 1.0f;  // in-game seconds between casts
  float tickRate = 0.0f;
  float cooldown = 0.0f;
  float health = 0.0f;
  int projectiles = 0;
  int amount = 0;
  int piercing = 0;
  int bounces = 0;
  int durability = 0;
  int burnApplied = 0;
  int chillApplied = 0;
  float stunDuration = 0.0f;
  float slowDuration = 0.0f;
  float timeActive = 0.0f;
  float strength = 0.0f;
  std::vector<SpellUpgradeData> upgradeData;  // index = upgrade line

  // The base value of one stat (integers as floats); 0 for a selector without a field.
  float GetValue(StatTypes type) const;

  void Visit(engine::Archive& a) override;
};
