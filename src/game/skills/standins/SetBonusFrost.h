#pragma once

// Stand-in for the frost set bonuses until they are built: the ice slinger's factor on the
// Icicle's fan, neutral unless something switches it.
class SetBonusFrost {
 public:
  static inline int iceSlingerMod = 1;  // 2 with the ice-slinger set bonus
  static int IceSlingerMod() { return iceSlingerMod; }
  static void ResetStatics() { iceSlingerMod = 1; }
};
