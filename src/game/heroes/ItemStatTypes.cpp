/*
 * Maps each stat to its base strength and to the label players read.
 */
#include "game/heroes/ItemStatTypes.h"

float ItemStatAmounts::StatAmounts(ItemStatTypes type) {
  switch (type) {
    case ItemStatTypes::Damage: return 0.1f;
    case ItemStatTypes::Health: return 0.2f;
    case ItemStatTypes::AttackSpeed: return 0.1f;
    case ItemStatTypes::MoveSpeed: return 0.08f;
    case ItemStatTypes::DamageReduction: return 0.1f;
    case ItemStatTypes::Size: return 0.05f;
    case ItemStatTypes::XpRate: return 0.05f;
    case ItemStatTypes::Crit: return 0.05f;
    case ItemStatTypes::CritDamage: return 0.2f;
    // TOTAL leaves the switch for the zero below, which is why a ring without a registered type
    // adds nothing in Item::GetStats.
    case ItemStatTypes::TOTAL: break;
  }
  return 0.0f;
}

// These labels are separate from the enum names registered in the header: DamageReduction reads
// "Armour" here, so a label can change without touching the registered name.
std::string_view NameConverter::GetItemStatTypeName(ItemStatTypes type) {
  switch (type) {
    case ItemStatTypes::Damage: return "Damage";
    case ItemStatTypes::Health: return "Health";
    case ItemStatTypes::AttackSpeed: return "Atk. Speed";
    case ItemStatTypes::MoveSpeed: return "Move Speed";
    case ItemStatTypes::DamageReduction: return "Armour";
    case ItemStatTypes::Size: return "Size";
    case ItemStatTypes::XpRate: return "Exp. Rate";
    case ItemStatTypes::Crit: return "Crit";
    case ItemStatTypes::CritDamage: return "Crit Dmg.";
    case ItemStatTypes::TOTAL: break;
  }
  return {};
}
