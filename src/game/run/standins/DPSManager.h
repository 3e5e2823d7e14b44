#pragma once

class SkillData;

// Stand-in for the damage meter until it is built: it sums what it is told.
class DPSManager {
 public:
  static inline float total = 0.0f;
  static inline int updates = 0;
  static void UpdateDps(const SkillData* data, float damage) {
    total += damage;
    ++updates;
  }
  static void Reset() {
    total = 0.0f;
    updates = 0;
  }
};
