#include "game/base/kinds/KindUpgrade.h"

#include "game/base/building/T_Building.h"
#include "game/base/building/T_BuildingConstruction.h"
#include "game/base/building/T_BuildingCostManager.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/page/BuildingPageManager.h"

namespace Base {

bool PayAndStartUpgrade(T_Building& building) {
  ResourceAmounts costs{};
  if (!building.costManager || !building.constructor) return false;
  // One construction at a time: a second ask (a sheet tapped twice as it slides away) would
  // pay again for the level already paid for.
  if (building.saveData.constructionPhase != B_SaveData::Done) return false;
  if (!building.costManager->GetCosts(1, costs) || !ResourceManager::TryToUseResource(costs)) return false;
  building.constructor->StartConstruction();
  BuildingPageManager::ShowConstruction(building, building.constructor->MinutesRemaining());
  return true;
}

}  // namespace Base
