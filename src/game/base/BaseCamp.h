#pragma once

namespace engine {
class Transform;
}

namespace Base {

class AllBuildingDataManager;
class BuildingShop;
class GridManager;
class PopUpTextManager;
class ResourceManager;

// The base camp's objects in the "Base" scene: the wallet with its cost table, the
// construction table, the building registry, the field with its castle, the pop-up texts
// and the time keeper of the saves. Each is a single object published by its class.
namespace BaseCamp {

struct World {
  ResourceManager* wallet = nullptr;
  GridManager* grid = nullptr;
  AllBuildingDataManager* registry = nullptr;
  PopUpTextManager* popUps = nullptr;
  BuildingShop* shop = nullptr;  // with the building drag on its object
};

inline constexpr const char* kField = "Base/Field";
inline constexpr const char* kBuildingCost = "Base/BuildingCost";
inline constexpr const char* kTokenIcon = "UI/Coin";

// Throws engine::AssetError when the field or the cost table is missing or wrong.
World BuildWorld();
// The icon sprite of each resource, in resource order.
const char* ResourceIcon(int resource);

}  // namespace BaseCamp

}  // namespace Base
