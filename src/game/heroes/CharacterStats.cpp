/*
 * Holds the lookup of a base multiplier by stat kind and the reading of the multipliers from the
 * hero's asset. A new stat needs an entry in both.
 */
#include "game/heroes/CharacterStats.h"

#include <stdexcept>

#include "engine/serial/Archive.h"

float CharacterStats::GetStat(ItemStatTypes type) const {
  switch (type) {
    case ItemStatTypes::Health: return health;
    case ItemStatTypes::Damage: return damage;
    case ItemStatTypes::AttackSpeed: return attackSpeed;
    case ItemStatTypes::MoveSpeed: return moveSpeed;
    case ItemStatTypes::DamageReduction: return damageReduction;
    case ItemStatTypes::Size: return size;
    case ItemStatTypes::XpRate: return xpRate;
    case ItemStatTypes::Crit: return crit;
    case ItemStatTypes::CritDamage: return critDamage;
    case ItemStatTypes::TOTAL: break;
  }
  // TOTAL leaves the switch by its break, and a value cast from outside the enumeration matches no
  // case; both end here.
  throw std::out_of_range("CharacterStats: not a stat");
}

void CharacterStats::Visit(engine::Archive& a) {
  // Pairs the member's name with its address, so that reading and checking use the same name and
  // value.
  struct Field {
    const char* member;
    float* value;
  };
  const Field fields[] = {{"health", &health},     {"damage", &damage},       {"attackSpeed", &attackSpeed},
                          {"moveSpeed", &moveSpeed}, {"size", &size},           {"xpRate", &xpRate},
                          {"damageReduction", &damageReduction}, {"crit", &crit}, {"critDamage", &critDamage}};
  for (const Field& f : fields) {
    a.Member(f.member, *f.value);
    // Multipliers of health, damage, speed and size: a hero without any would break the run.
    a.Positive(f.member, *f.value);
  }
}
