#pragma once
#include <functional>

#include "engine/math/Vector3.h"

class Radial;

// Stand-in for the radial set bonuses until they are built. The doomsayer repeat is a plain
// switch, and so is the biologist bonus (off unless a test sets it): with it on, each radial
// hit object that places an ally asks the run's BiologistSpawner for it and is reported to
// `onBiologistSpawn` (tests count the calls there). Every run start switches both off.
class SetBonusRadial {
 public:
  static inline bool Doomsayer = false;
  static inline bool biologist = false;
  static inline std::function<void(Radial* radial, engine::Vector3 position)> onBiologistSpawn;

  static void ResetStatics() {
    Doomsayer = false;
    biologist = false;
    onBiologistSpawn = nullptr;
  }

  // Called by every radial hit object that would place an ally, at the point it names.
  static void BiologistSpawn(Radial* radial, engine::Vector3 position);
};
