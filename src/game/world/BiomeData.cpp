/*
 * Loads a biome's bosses, level lines and colours from an asset and rejects bad data while reading
 * it, so later code can index and look up without checking again.
 */
#include "game/world/BiomeData.h"

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"

EMBER_REGISTER_ASSET(BiomeData, "BiomeData")

void BiomeData::Visit(engine::Archive& a) {
  a.Member("smallBosses", smallBosses)
      .Member("bigBosses", bigBosses)
      .Member("middleY", middleY)
      .Member("specialStats", specialStats)
      .Member("chunk", chunk)
      .Member("hitColor", hitColor)
      .Member("bossIndicatorColor", bossIndicatorColor);
  // Bosses index it by the level being played.
  a.Check(middleY.size() == kLevels, "middleY", "must hold one line per level (5)");
  for (const auto& kind : smallBosses) a.Check(!kind.empty(), "smallBosses", "entries must name a boss kind");
  for (const auto& kind : bigBosses) a.Check(!kind.empty(), "bigBosses", "entries must name a boss kind");
  for (const auto& kind : specialStats) a.Check(!kind.empty(), "specialStats", "entries must name an enemy kind");
}

// Entries that do not resolve are skipped and the rest keep their order, so a position here may
// differ from the one in `list`: three entries with an empty second give two. The pointers are
// borrowed, not owned.
std::vector<const BossStatsData*> BiomeData::Bosses(const std::vector<engine::AssetRef<BossStatsData>>& list) {
  std::vector<const BossStatsData*> out;
  for (const auto& entry : list) {
    if (const BossStatsData* data = entry.get()) out.push_back(data);
  }
  return out;
}
