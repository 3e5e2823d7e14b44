/*
 * Prices a building kind, reads and checks its asset, and tells the building registry when the
 * kind leaves or rejoins the shop. The price joins the shared cost table with the kind's own
 * factors, the highest level recorded in GlobalBuildingData and the building discount, so it rises
 * as the player completes levels.
 */
#include "game/base/building/B_StaticData.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"
#include "game/base/building/AllBuildingDataManager.h"
#include "game/base/building/BuildingTemplate.h"
#include "game/base/building/GlobalBuildingData.h"
#include "game/base/building/T_BuildingCostManager.h"
#include "game/base/resources/ResourceCost.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/research/MageTowerBaseDataHandler.h"
#include "game/base/research/ResearchKinds.h"

// The kind's own member "type" is its shop folder.
EMBER_REGISTER_ASSET_OWNING_TYPE_MEMBER(Base::B_StaticData, "B_StaticData")

namespace Base {

void B_StaticData::SetRemove(bool remove) const {
  if (removeOnPlay) AllBuildingDataManager::ChangeRemoveBuilding(name(), remove);
}

ResourceAmounts B_StaticData::BaseCost() const {
  ResourceAmounts costs{};
  const ResourceCost* table = ResourceManager::BuildingBaseCost();
  if (!table) return costs;
  // A kind with no completed level gives 0 here; the loop below then still adds one row, so the
  // first building has a price.
  const int highest = GlobalBuildingData::GetLevel(*this);
  const int extra = mageTower ? MageTowerBaseDataHandler::GetExtraLevel() : 0;
  const float discount = T_WorkersHeadquarters::GetBuildingDiscount();
  for (int i = 0; i < kResourceCount; ++i) {
    float sum = 0.0f;
    // With startTier 2, no extra tier and a highest level of 3, n runs 2, 1, 0 and rows 4, 3 and 2
    // are added.
    for (int n = std::clamp(highest - 1, 0, 1000); n >= 0; --n) {
      // Rows past kHighestLevel fall back to that last row, so a high start tier adds it more than
      // once.
      const int row = std::min(startTier + extra + n, kHighestLevel);
      sum += modifiers[static_cast<size_t>(i)] * static_cast<float>(table->Cost(static_cast<Resource>(i), row));
    }
    // The discount divides the whole sum and rounding comes last, once per resource, so fractions
    // of single rows are not lost.
    costs[static_cast<size_t>(i)] = T_BuildingCostManager::RoundHalfEven(sum / discount);
  }
  return costs;
}

// The known-class check on prefab needs the kind classes registered before an asset is read.
// Pictures are indexed from level 0, so a maxLevel of 3 needs at least four.
void B_StaticData::Visit(engine::Archive& a) {
  using namespace engine::rule;
  a.Required("prefab", prefab, Known(BuildingTemplate::IsKind, "building kind class"))
      .Member("removeOnPlay", removeOnPlay)
      .Member("canBeSold", canBeSold)
      .Required("maxLevel", maxLevel, Range(0, kHighestLevel))
      .Required("modifiers", modifiers, Each(AtLeast(0)))
      .Required("buildingSprites", buildingSprites)
      .Required("icon", icon)
      .Member("nameSprite", nameSprite)
      .Required("type", type)
      .Member("startTier", startTier, Range(0, kHighestLevel))
      .Member("description", description)
      .Member("infoText", infoText)
      .Member("mageTower", mageTower)
      .Member("isResource", isResource)
      .Member("resource", resource)
      .Member("resourceIcon", resourceIcon);
  // A level shows its picture by its index.
  a.Check(static_cast<int>(buildingSprites.size()) > maxLevel, "buildingSprites", "must hold a picture for every level");
  if (isResource) {
    a.Check(resource != Resource::Gem, "resource", "a producer yields one of the four building resources");
    a.Check(!resourceIcon.empty(), "resourceIcon", "a producer must name its resource's icon");
  }
}

}  // namespace Base
