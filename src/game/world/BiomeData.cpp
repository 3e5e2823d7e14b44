#include "game/world/BiomeData.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"

EMBER_REGISTER_ASSET(BiomeData, "BiomeData")

void BiomeData::Read(engine::AssetReader& reader) {
  reader.Read("smallBosses", smallBosses)
      .Read("bigBosses", bigBosses)
      .Read("middleY", middleY)
      .Read("specialStats", specialStats)
      .Read("chunk", chunk)
      .Read("hitColor", hitColor)
      .Read("bossIndicatorColor", bossIndicatorColor);
  // Bosses index it by the level being played.
  reader.Check(middleY.size() == kLevels, "middleY", "must hold one line per level (5)");
  for (const auto& kind : smallBosses) reader.Check(!kind.empty(), "smallBosses", "entries must name a boss kind");
  for (const auto& kind : bigBosses) reader.Check(!kind.empty(), "bigBosses", "entries must name a boss kind");
  for (const auto& kind : specialStats) reader.Check(!kind.empty(), "specialStats", "entries must name an enemy kind");
}

std::vector<const BossStatsData*> BiomeData::Bosses(const std::vector<engine::AssetRef<BossStatsData>>& list) {
  std::vector<const BossStatsData*> out;
  for (const auto& entry : list) {
    if (const BossStatsData* data = entry.get()) out.push_back(data);
  }
  return out;
}
