/*
 * Prices a building's levels from one shared table: the building's tiers and level choose the row,
 * the kind's modifiers scale it and the workers' discount divides it. GetSellCost goes through
 * GetCosts and chooses the row by construction phase. Nothing is cached, so a price follows the
 * building's record as it stands at the call.
 */
#include "game/base/building/T_BuildingCostManager.h"

#include <algorithm>
#include <cmath>

#include "game/base/building/B_StaticData.h"
#include "game/base/building/T_Building.h"
#include "game/base/building/T_BuildingConstruction.h"
#include "game/base/resources/ResourceCost.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/research/MageTowerBaseDataHandler.h"
#include "game/base/research/ResearchKinds.h"

namespace Base {

int T_BuildingCostManager::RoundHalfEven(float cost) { return static_cast<int>(std::nearbyint(cost)); }

bool T_BuildingCostManager::GetCosts(int levelChange, ResourceAmounts& costs) const {
  costs = {};
  const B_StaticData& kind = *building->staticData;
  const B_SaveData& record = building->saveData;
  if (record.level >= kind.maxLevel) return false;
  const ResourceCost* table = ResourceManager::BuildingBaseCost();
  if (!table) return true;
  // Level -1, where a kind never built starts, counts as 0: start tier 2, levelChange 1, level -1
  // and no extra tier give row 3. The outer clamp repeats the last row once levels pass the
  // table's end.
  const int row = std::clamp(kind.startTier + levelChange + std::clamp(record.level, 0, 1000) + record.extraTier, 0,
                             table->Rows() - 1);
  const float discount = T_WorkersHeadquarters::GetBuildingDiscount();
  for (int i = 0; i < kResourceCount; ++i) {
    // The discount is a divisor: 1.25 turns a cost of 100 into 80.
    const float cost = kind.modifiers[static_cast<size_t>(i)] * static_cast<float>(table->Cost(static_cast<Resource>(i), row));
    costs[static_cast<size_t>(i)] = RoundHalfEven(cost / discount);
  }
  return true;
}

ResourceAmounts T_BuildingCostManager::GetSellCost() const {
  ResourceAmounts costs{};
  const B_SaveData& record = building->saveData;
  if (record.constructionPhase == B_SaveData::Done) {
    GetCosts(0, costs);
    // Whole-number division drops the half: 25 gives back 12.
    for (int& c : costs) c /= 2;
  } else if (record.startLevel < record.level) {
    GetCosts(1, costs);
  } else {
    GetCosts(0, costs);
  }
  return costs;
}

}  // namespace Base
