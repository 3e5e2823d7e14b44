#pragma once
#include <map>
#include <string>

class SkillData;

// Stand-in for the damage meter until it is built: it sums what it is told, in all and per
// skill (by the skill data's asset name; "" for a hit without one).
class DPSManager {
 public:
  static inline float total = 0.0f;
  static inline int updates = 0;
  static inline std::map<std::string, float> perSkill;
  static void UpdateDps(const SkillData* data, float damage);
  static void Reset() {
    total = 0.0f;
    updates = 0;
    perSkill.clear();
  }
};
