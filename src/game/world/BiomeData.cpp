#include "game/world/BiomeData.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"

EMBER_REGISTER_ASSET(BiomeData, "BiomeData")

void BiomeData::Read(engine::AssetReader& reader) {
  reader.Read("middleY", middleY)
      .Read("specialStats", specialStats)
      .Read("chunk", chunk)
      .Read("hitColor", hitColor)
      .Read("bossIndicatorColor", bossIndicatorColor);
  // Bosses index it by the level being played.
  reader.Check(middleY.size() == kLevels, "middleY", "must hold one line per level (5)");
  for (const auto& kind : specialStats) reader.Check(!kind.empty(), "specialStats", "entries must name an enemy kind");
}
