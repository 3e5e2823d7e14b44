#pragma once
#include <string>
#include <vector>

#include "game/skills/standins/TalentStandIns.h"

class EnemyStats;

// Stand-ins for the family talents and the family set bonuses until they are built: the
// statics the family bases read, at their neutral values unless something switches them
// on. The talents are components of the player's talent object, so their picks land
// somewhere; each records the names it was given. Every run start puts the statics back
// (ResetStatics, on the run-start reset).

class ReboundTalent final : public StandInTalent {
 public:
  static inline bool snowball = false;
  static inline bool whiplash = false;
  static inline bool DualWield = false;
  static constexpr float kSnowballStep = 0.05f;
  static constexpr float kSnowballMax = 2.0f;

  static void ResetStatics() {
    snowball = false;
    whiplash = false;
    DualWield = false;
  }

  // Snowball: each hit grows the object by 0.05 of its size, to at most twice it.
  static void OnHit(float& sizeMod);
  // Whiplash: a returning object deals one more time its damage.
  static void OnReturn(float& damageMod) {
    if (whiplash) damageMod += 1.0f;
  }
  void SetData() override { Setup(SpellType::Rebound); }
};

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

class SetBonusRebound {
 public:
  // Names of the rebound skills whose levels the bonus was told about.
  static inline std::vector<std::string> levels;
  static void AddLevel(const std::string& skill) { levels.push_back(skill); }
  static void ResetStatics() { levels.clear(); }
};
