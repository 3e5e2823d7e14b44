/*
 * Keeps two base-wide facts, the highest completed level of each kind and the list of storages;
 * without a published instance, updates do nothing and queries give 0.
 */
#include "game/base/building/GlobalBuildingData.h"

#include <algorithm>

#include "game/base/kinds/T_BuildingOther.h"

namespace Base {

void GlobalBuildingData::UpdateLevelData(int level, const B_StaticData& kind) {
  GlobalBuildingData* g = inst.get();
  if (!g) return;
  // Inserts a first level or raises the stored one: 3 followed by 2 stays 3.
  auto [it, added] = g->buildingMaxLevel.try_emplace(&kind, level);
  if (!added) it->second = std::max(it->second, level);
}

int GlobalBuildingData::GetLevel(const B_StaticData& kind) {
  const GlobalBuildingData* g = inst.get();
  if (!g) return 0;
  auto it = g->buildingMaxLevel.find(&kind);
  return it == g->buildingMaxLevel.end() ? 0 : it->second;
}

void GlobalBuildingData::AddRemoveBuildingData(T_Storage& building, bool remove) {
  GlobalBuildingData* g = inst.get();
  if (!g) return;
  if (remove) {
    // Entries whose storage no longer exists are swept out along with the one asked for.
    std::erase_if(g->storage, [&](const auto& s) { return !s || s.get() == &building; });
  } else {
    g->storage.emplace_back(&building);
  }
}

float GlobalBuildingData::GetStorageAmount() {
  const GlobalBuildingData* g = inst.get();
  if (!g) return 0;
  float total = 0;
  for (const auto& s : g->storage) {
    if (s) total += s->GetAmount(0);
  }
  return total;
}

}  // namespace Base
