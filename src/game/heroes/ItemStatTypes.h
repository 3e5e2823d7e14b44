#pragma once
#include <string_view>

#include "engine/util/EnumNames.h"

// The hero stats that rings and hero base stats address. TOTAL counts the real stats and is
// never a ring stat.
enum class ItemStatTypes {
  Damage = 0,
  Health = 1,
  AttackSpeed = 2,
  MoveSpeed = 3,
  DamageReduction = 4,
  Size = 5,
  XpRate = 6,
  Crit = 7,
  CritDamage = 8,
  TOTAL = 9
};

EMBER_ENUM_NAMES(ItemStatTypes, {ItemStatTypes::Damage, "Damage"}, {ItemStatTypes::Health, "Health"},
                 {ItemStatTypes::AttackSpeed, "AttackSpeed"}, {ItemStatTypes::MoveSpeed, "MoveSpeed"},
                 {ItemStatTypes::DamageReduction, "DamageReduction"}, {ItemStatTypes::Size, "Size"},
                 {ItemStatTypes::XpRate, "XpRate"}, {ItemStatTypes::Crit, "Crit"},
                 {ItemStatTypes::CritDamage, "CritDamage"}, {ItemStatTypes::TOTAL, "TOTAL"})

// The strength of a Minor ring's stat if it took the whole ring: fractions (0.1 = +10 %).
class ItemStatAmounts {
 public:
  // 0 for TOTAL.
  static float StatAmounts(ItemStatTypes type);
};

// Display names of the stats ("Atk. Speed", "Armour", ...).
class NameConverter {
 public:
  // Empty for TOTAL.
  static std::string_view GetItemStatTypeName(ItemStatTypes type);
};
