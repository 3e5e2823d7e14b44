#pragma once

// Stand-in for the fire set bonuses until they are built: the two factors that burns and
// chills read, neutral unless something switches them on.
class SetBonusFire {
 public:
  static inline bool pyromancer = false;
  static inline int armageddon = 1;
  static void ResetStatics() {
    pyromancer = false;
    armageddon = 1;
  }
  // Burns never decay while it holds.
  static bool Pyromancer() { return pyromancer; }
  // The factor on every burn and chill application.
  static int Armageddon() { return armageddon; }
};
