#pragma once

// Stand-in for the orbital set bonuses until they are built: the two factors the orbital
// casters read, neutral unless set. The scientist's factor multiplies every orbital count,
// the Voltarch's the orbital speed factor and every charge count.
class SetBonusOrbital {
 public:
  static inline int scientist = 1;
  static inline int voltarch = 1;
  static void ResetStatics() {
    scientist = 1;
    voltarch = 1;
  }
  static int Scientist() { return scientist; }
  static int Voltarch() { return voltarch; }
};
