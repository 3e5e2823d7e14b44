#include "game/world/WorldData.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"

EMBER_REGISTER_ASSET(WorldData, "WorldData")

void WorldData::Read(engine::AssetReader& reader) {
  reader.Require("biomeData", biomeData)
      .Require("startZoneIndex", startZoneIndex)
      .Require("endZoneIndex", endZoneIndex)
      .Read("effectTitel", effectTitel)
      .Read("effectDescription", effectDescription)
      .Read("specialUnit", specialUnit)
      .Read("flagController", flagController)
      .Require("worldNumber", worldNumber)
      .Read("ambientClip", ambientClip)
      .Read("setBonusDifficultyMod", setBonusDifficultyMod);
  reader.Check(!biomeData.empty(), "biomeData", "must name the world's biome");
  reader.Min("startZoneIndex", startZoneIndex, 0);
  reader.Min("endZoneIndex", endZoneIndex, startZoneIndex);
  reader.Min("worldNumber", worldNumber, 0);
  reader.Positive("setBonusDifficultyMod", setBonusDifficultyMod);
}
