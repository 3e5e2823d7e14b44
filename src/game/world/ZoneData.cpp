#include "game/world/ZoneData.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"

EMBER_REGISTER_ASSET(ZoneData, "ZoneData")

void LevelData::Read(engine::AssetReader& reader) { reader.Require("flagLocation", flagLocation); }

void ZoneData::Read(engine::AssetReader& reader) {
  reader.Require("zoneIndex", zoneIndex)
      .Read("extraDifficultyMod", extraDifficultyMod)
      .Read("background", background)
      .Read("defeatedMap", defeatedMap)
      .Require("levelDatas", levelDatas)
      .Read("borderingZones", borderingZones)
      .Require("worldData", worldData);
  reader.Min("zoneIndex", zoneIndex, 0);
  // A factor on every difficulty of the zone: 0 would make its enemies harmless.
  reader.Positive("extraDifficultyMod", extraDifficultyMod);
  reader.Check(levelDatas.size() == kLevels, "levelDatas", "must hold five levels");
  reader.Check(!worldData.empty(), "worldData", "must name the zone's world");
}
