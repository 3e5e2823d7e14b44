#pragma once
#include "game/base/resources/Resource.h"

namespace Base {

class T_Building;

// The prices of one building's levels, from the shared cost table and its kind's modifiers.
class T_BuildingCostManager {
 public:
  explicit T_BuildingCostManager(T_Building& building) : building(&building) {}

  T_Building* building;

  // The price of the level `levelChange` above the current one (1: the next upgrade, 0: the
  // current level's row); false, with all zeros, at or above the kind's highest level.
  bool GetCosts(int levelChange, ResourceAmounts& costs) const;
  // What the sell or cancel sheet shows: half the current row (whole numbers, rounded down)
  // for a finished building, the upgrade's price while one is under way, the current row
  // during a first construction.
  ResourceAmounts GetSellCost() const;

  // Prices round to the nearest whole number, halves to the even one.
  static int RoundHalfEven(float cost);
};

}  // namespace Base
