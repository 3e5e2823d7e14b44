#pragma once

class EnemyStats;

// Stand-in for the storm set bonuses until they are built: the fire-storm factors on fire
// hits (on stunned enemies) and storm hits (on burning ones), neutral unless set.
class SetBonusStorm {
 public:
  static inline float fireStormFireMod = 1.0f;
  static inline float fireStormStormMod = 1.0f;
  static float FireStormFireDamageMod(const EnemyStats*) { return fireStormFireMod; }
  static float FireStormStormDamageMod(const EnemyStats*) { return fireStormStormMod; }
  static void ResetStatics() {
    fireStormFireMod = 1.0f;
    fireStormStormMod = 1.0f;
  }
};
