#pragma once
#include "game/heroes/ItemStatTypes.h"

namespace engine {
class Archive;
}

// A hero's base multipliers, each 1 unless the hero's asset sets it.
class CharacterStats {
 public:
  float health = 1;
  float damage = 1;
  float attackSpeed = 1;
  float moveSpeed = 1;
  float size = 1;
  float xpRate = 1;
  float damageReduction = 1;
  float crit = 1;
  float critDamage = 1;

  // Throws std::out_of_range for TOTAL, which is not a stat.
  float GetStat(ItemStatTypes type) const;

  void Visit(engine::Archive& a);
};
