#include "game/skills/SpellStatsData.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"

EMBER_REGISTER_ASSET(SpellStatsData, "SpellStatsData")

float SpellUpgradeData::GetValue(UpgradeStatTypes type, bool& mod) const {
  using U = UpgradeStatTypes;
  mod = true;
  switch (type) {
    case U::Damage: return damageMod;
    case U::Range: return rangeMod;
    case U::AttackSpeed: return attackSpeedMod;
    case U::TickRate: return tickRateMod;
    case U::Size: return sizeMod;
    case U::Cooldown: return cooldownMod;
    case U::Health: return healthMod;
    case U::StunDuration: return stunDurationMod;
    case U::TimeActive: return timeActiveMod;
    case U::Strength: return strengthMod;
    default: break;
  }
  mod = false;
  switch (type) {
    case U::Amount: return static_cast<float>(extraAmount);
    case U::Projectiles: return static_cast<float>(extraProjectiles);
    case U::Piercing: return static_cast<float>(extraPiercing);
    case U::Bounces: return static_cast<float>(extraBounces);
    case U::ExtraTimeActive: return static_cast<float>(extraTimeActive);
    case U::Durability: return static_cast<float>(extraDuarability);
    case U::BurnApplied: return static_cast<float>(extraBurnApplied);
    case U::ChillApplied: return static_cast<float>(extraChillApplied);
    case U::SlowDuration: return static_cast<float>(extraSlowDuration);
    default: break;
  }
  mod = true;
  return 0.0f;
}

void SpellUpgradeData::Read(engine::AssetReader& r) {
  r.Read("name", name)
      .Read("damageMod", damageMod)
      .Read("travelSpeedMod", travelSpeedMod)
      .Read("rangeMod", rangeMod)
      .Read("attackSpeedMod", attackSpeedMod)
      .Read("tickRateMod", tickRateMod)
      .Read("sizeMod", sizeMod)
      .Read("cooldownMod", cooldownMod)
      .Read("healthMod", healthMod)
      .Read("extraAmount", extraAmount)
      .Read("extraProjectiles", extraProjectiles)
      .Read("extraPiercing", extraPiercing)
      .Read("extraBounces", extraBounces)
      .Read("extraTimeActive", extraTimeActive)
      .Read("extraDuarability", extraDuarability)
      .Read("extraBurnApplied", extraBurnApplied)
      .Read("extraChillApplied", extraChillApplied)
      .Read("extraSlowDuration", extraSlowDuration)
      .Read("stunDurationMod", stunDurationMod)
      .Read("timeActiveMod", timeActiveMod)
      .Read("strengthMod", strengthMod);
  // Steps only ever add: a negative count would take projectiles away below the base.
  for (auto [member, v] : {std::pair{"extraAmount", extraAmount}, {"extraProjectiles", extraProjectiles},
                           {"extraPiercing", extraPiercing}, {"extraBounces", extraBounces}}) {
    r.Min(member, v, 0);
  }
}

float SpellStatsData::GetValue(StatTypes type) const {
  using S = StatTypes;
  switch (type) {
    case S::Damage: return damage;
    case S::AttackSpeed: return attackSpeed;
    case S::TickRate: return tickRate;
    case S::Cooldown: return cooldown;
    case S::Health: return health;
    case S::Projectiles: return static_cast<float>(projectiles);
    case S::Amount: return static_cast<float>(amount);
    case S::Piercing: return static_cast<float>(piercing);
    case S::Bounces: return static_cast<float>(bounces);
    case S::Durability: return static_cast<float>(durability);
    case S::BurnApplied: return static_cast<float>(burnApplied);
    case S::ChillApplied: return static_cast<float>(chillApplied);
    case S::StunDuration: return stunDuration;
    case S::SlowDuration: return slowDuration;
    case S::TimeActive: return timeActive;
    default: return 0.0f;
  }
}

void SpellStatsData::Read(engine::AssetReader& r) {
  r.Read("finalDescription", finalDescription)
      .Read("damage", damage)
      .Read("travelSpeed", travelSpeed)
      .Read("range", range)
      .Read("attackSpeed", attackSpeed)
      .Read("tickRate", tickRate)
      .Read("cooldown", cooldown)
      .Read("health", health)
      .Read("projectiles", projectiles)
      .Read("amount", amount)
      .Read("piercing", piercing)
      .Read("bounces", bounces)
      .Read("durability", durability)
      .Read("burnApplied", burnApplied)
      .Read("chillApplied", chillApplied)
      .Read("stunDuration", stunDuration)
      .Read("slowDuration", slowDuration)
      .Read("timeActive", timeActive)
      .Read("strength", strength)
      .Read("upgradeData", upgradeData);
  // The interval divides nothing, but a cast every 0 s would cast every frame without end.
  r.Positive("attackSpeed", attackSpeed);
  r.Min("damage", damage, 0.0f);
  r.Min("travelSpeed", travelSpeed, 0.0f);
  r.Min("projectiles", projectiles, 0);
  r.Min("piercing", piercing, 0);
}
