#pragma once
#include <functional>

namespace engine {
class GameObject;
}

// Stand-in for the summon set bonuses until they are built. Neutral unless a test switches
// them: god king off (counts unchanged), and the overload blast and the general's cavalry
// doing nothing (a test may listen to their calls).
class SetBonusSummon {
 public:
  static inline bool godKing = false;
  static inline std::function<void(engine::GameObject& summon, float damage)> onOverloadDead;
  static inline std::function<void(float damage, float spawnRate)> onGeneralUpdate;

  // With god king: 1.5 x n, an odd n rounded down plus a random 0 or 1. Else n.
  static int GodKingAmount(int n);
  // A unit's final death (the overload blast).
  static void OverloadDead(engine::GameObject& summon, float damage) {
    if (onOverloadDead) onOverloadDead(summon, damage);
  }
  // Each frame of the summon talent (the general's cavalry).
  static void GeneralUpdate(float damage, float spawnRate) {
    if (onGeneralUpdate) onGeneralUpdate(damage, spawnRate);
  }
  static void ResetStatics() {
    godKing = false;
    onOverloadDead = nullptr;
    onGeneralUpdate = nullptr;
  }
};
