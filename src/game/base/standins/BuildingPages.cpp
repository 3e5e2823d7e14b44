/*
 * Keeps only the latest request: each call overwrites the building and minutes stored before it.
 */
#include "game/base/standins/BuildingPages.h"

#include "game/base/building/T_Building.h"

namespace Base {

void BuildingPageManager::ShowConstruction(T_Building& building, int minutesRemaining) {
  lastShown = engine::Ref<T_Building>(&building);
  lastMinutesRemaining = minutesRemaining;
}

}  // namespace Base
