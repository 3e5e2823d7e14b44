#pragma once

#include <vector>

#include "game/skills/SpellType.h"

class BaseSkill;
class SetBonus;

// Stand-in for set-bonus recognition until it is built: it counts the skills it is told
// about and grants nothing.
class SetBonusManager {
 public:
  static inline int skillValues = 0;
  static void ResetStatics() { skillValues = 0; }
  static void AddSkillValues(const BaseSkill&) { ++skillValues; }
  // The set points of a type: none yet.
  static int GetSetAmount(SpellType) { return 0; }
  // The set bonuses in effect, in order of granting: none yet.
  static std::vector<const SetBonus*> ActiveSetBonuses() { return {}; }
};
