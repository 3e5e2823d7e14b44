#pragma once
#include <string>
#include <vector>

#include "game/skills/standins/TalentStandIns.h"

class EnemyStats;

// Stand-ins for the family set bonuses until they are built: the statics the family
// spells read, at their neutral values unless something switches them on. Every run start
// puts the statics back (ResetStatics, on the run-start reset).

class SetBonusMissile {
 public:
  static inline bool astronomer = false;
  static inline float archerMod = 1.0f;  // 1.4 with the archer set bonus
  static void ResetStatics() {
    astronomer = false;
    archerMod = 1.0f;
  }
  static bool AstronomerSetBonus() { return astronomer; }
  static float ArcherMod() { return archerMod; }
};
