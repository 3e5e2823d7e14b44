#pragma once
#include "engine/core/Ref.h"

namespace Base {

class T_Building;

// Stand-in for the building page until issue #46 ("A playable base camp") builds it and deletes
// this: it only remembers the last building
// whose construction view was asked for.
class BuildingPageManager {
 public:
  static inline engine::Ref<T_Building> lastShown;
  static inline int lastMinutesRemaining = 0;
  static void ShowConstruction(T_Building& building, int minutesRemaining);
};

}  // namespace Base
