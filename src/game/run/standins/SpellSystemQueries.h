#pragma once
#include "engine/math/Vector3.h"

// Stand-ins for the talent operations that the player's
// health asks, until those talents exist. Each answers as a run
// without those talents would.

// The holy shield of the hero Bosse: takes a hit in the player's place.
class HolyShield {
 public:
  static bool CanBlock() { return false; }
};
