#pragma once
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/run/helpers/Published.h"

namespace Base {

class B_StaticData;
class T_Storage;

// Base-wide building facts: the highest level each kind has completed since the scene loaded
// (selling never lowers it), and the enabled storages.
class GlobalBuildingData final : public Published<GlobalBuildingData> {
 public:
  std::map<const B_StaticData*, int> buildingMaxLevel;
  std::vector<engine::Ref<T_Storage>> storage;  // the enabled storages

  static void UpdateLevelData(int level, const B_StaticData& kind);
  // 0 when the kind has none.
  static int GetLevel(const B_StaticData& kind);
  static void AddRemoveBuildingData(T_Storage& building, bool remove);
  // Every listed storage's amount at its level.
  static float GetStorageAmount();
};

}  // namespace Base
