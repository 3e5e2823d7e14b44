#pragma once

namespace Base {
class T_Building;
}

// Stand-in for the base camp guide's hooks until issue #50 ("Prestige, the endless entry and the
// guides") builds the guide and deletes this: constructions tell it
// nothing yet.
class BaseTutorialHooks {
 public:
  // A construction's time is up (or paid for).
  static void OnBuildingFinishBeforeClick() {}
  // A wood producer's first level completed.
  static void OnBuildingConstructionComplete() {}
  // A kind from the building shop dropped where it cannot stand (its price went back).
  static void OnFailedDrag() {}
  // A kind from the building shop placed on a tile.
  static void OnDragComplete(Base::T_Building&) {}
};
