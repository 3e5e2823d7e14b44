#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"

class BoomerangBase;

// Stand-in for the rebound set bonuses until they are built: the Electrician's count and
// damage factors (neutral unless set), the boomerang caster its grant would wake, and the
// levels the bender bonus is told about. Every run start puts them back.
class SetBonusRebound {
 public:
  static inline int electrician = 1;                 // 2 with the Electrician set bonus
  static inline float electricianDamageMod = 1.0f;   // 0.8 with it
  // The run's Boomerang caster, set when it is taken; the grant throws its doubled volley.
  static inline engine::Ref<BoomerangBase> boomerangBase;
  // Names of the rebound skills whose levels the bonus was told about.
  static inline std::vector<std::string> levels;

  static int Electrician() { return electrician; }
  static float ElectricianDamageMod() { return electricianDamageMod; }
  static void AddLevel(const std::string& skill) { levels.push_back(skill); }
  static void ResetStatics() {
    electrician = 1;
    electricianDamageMod = 1.0f;
    boomerangBase.reset();
    levels.clear();
  }
};
