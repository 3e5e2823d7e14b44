/*
 * Reads a spell's base stats and its upgrade steps from the asset and offers them by enum value.
 * Visit ties each member to its key and checks the limits that hold for every spell, while
 * stricter ones belong to the casters' SpellStatsChecks. The two GetValue functions turn an enum
 * value into a number, with counts converted to float, and the upgrade version also reports
 * whether that number is a multiplier or a flat extra.
 */
#include "game/skills/SpellStatsData.h"

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"

EMBER_REGISTER_ASSET(SpellStatsData, "SpellStatsData")

float SpellUpgradeData::GetValue(UpgradeStatTypes type, bool& mod) const {
  using U = UpgradeStatTypes;
  // The flag is set before each switch, so a case only has to return its value: a damageMod of 0.2
  // comes back as 0.2 with mod true. A new multiplier belongs in this first switch.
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
  // Reached only by types the first switch does not know. These are flat extras: an
  // extraProjectiles of 2 comes back as 2.0 with mod false.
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
  // A type in neither switch reads as a multiplier of 0, so the caller gets no sign that it was
  // unknown.
  mod = true;
  return 0.0f;
}

void SpellUpgradeData::Visit(engine::Archive& a) {
  // The strings are the keys used in the asset, so a changed spelling, extraDuarability included,
  // has to be changed in the asset files as well.
  a.Member("name", name)
      .Member("damageMod", damageMod)
      .Member("travelSpeedMod", travelSpeedMod)
      .Member("rangeMod", rangeMod)
      .Member("attackSpeedMod", attackSpeedMod)
      .Member("tickRateMod", tickRateMod)
      .Member("sizeMod", sizeMod)
      .Member("cooldownMod", cooldownMod)
      .Member("healthMod", healthMod)
      .Member("extraAmount", extraAmount)
      .Member("extraProjectiles", extraProjectiles)
      .Member("extraPiercing", extraPiercing)
      .Member("extraBounces", extraBounces)
      .Member("extraTimeActive", extraTimeActive)
      .Member("extraDuarability", extraDuarability)
      .Member("extraBurnApplied", extraBurnApplied)
      .Member("extraChillApplied", extraChillApplied)
      .Member("extraSlowDuration", extraSlowDuration)
      .Member("stunDurationMod", stunDurationMod)
      .Member("timeActiveMod", timeActiveMod)
      .Member("strengthMod", strengthMod);
  // Steps only ever add: a negative count would take projectiles away below the base.
  for (auto [member, v] : {std::pair{"extraAmount", extraAmount}, {"extraProjectiles", extraProjectiles},
                           {"extraPiercing", extraPiercing}, {"extraBounces", extraBounces}}) {
    // Each count is checked under its own key, so a failure can be traced to the member. Only the
    // first entry above spells out std::pair; the others take the type deduced from it and must
    // keep the same shape.
    a.Min(member, v, 0);
  }
}

float SpellStatsData::GetValue(StatTypes type) const {
  using S = StatTypes;
  // The range, travelSpeed and strength members have no case here. SpellStatsChecks therefore
  // reads range and travelSpeed directly, through flags of their own.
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
    // A type without a case reads as 0, which fails both the positive and the atLeastOne test when
    // a caster lists it there.
    default: return 0.0f;
  }
}

void SpellStatsData::Visit(engine::Archive& a) {
  a.Member("finalDescription", finalDescription)
      .Member("damage", damage)
      .Member("travelSpeed", travelSpeed)
      .Member("range", range)
      .Member("attackSpeed", attackSpeed)
      .Member("tickRate", tickRate)
      .Member("cooldown", cooldown)
      .Member("health", health)
      .Member("projectiles", projectiles)
      .Member("amount", amount)
      .Member("piercing", piercing)
      .Member("bounces", bounces)
      .Member("durability", durability)
      .Member("burnApplied", burnApplied)
      .Member("chillApplied", chillApplied)
      .Member("stunDuration", stunDuration)
      .Member("slowDuration", slowDuration)
      .Member("timeActive", timeActive)
      .Member("strength", strength)
      .Member("upgradeData", upgradeData);
  // The interval divides nothing, but a cast every 0 s would cast every frame without end.
  a.Positive("attackSpeed", attackSpeed);
  // These limits let 0 through, as not every spell deals damage, flies or throws projectiles. A
  // caster that divides by its projectile count asks for at least 1 through its own checks.
  a.Min("damage", damage, 0.0f);
  a.Min("travelSpeed", travelSpeed, 0.0f);
  a.Min("projectiles", projectiles, 0);
  a.Min("piercing", piercing, 0);
}
