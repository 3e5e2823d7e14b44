#pragma once

// Stand-in for the arcane set bonuses until they are built: the quasar's factor on the
// black hole's damage, neutral unless set.
class SetBonusArcane {
 public:
  static inline float quasarDamageMod = 1.0f;
  static void ResetStatics() { quasarDamageMod = 1.0f; }
  static float QuasarDamageMod() { return quasarDamageMod; }
  static inline float alchemistDamageMod = 1.0f; static float AlchemistDamageMod() { return alchemistDamageMod; }
};
