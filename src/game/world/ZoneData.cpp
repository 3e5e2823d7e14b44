/*
 * Registers the zone asset and describes zones and their levels to the archive, with checks after
 * the members have been visited.
 */
#include "game/world/ZoneData.h"

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"

EMBER_REGISTER_ASSET(ZoneData, "ZoneData")

void LevelData::Visit(engine::Archive& a) { a.Required("flagLocation", flagLocation); }

void ZoneData::Visit(engine::Archive& a) {
  a.Required("zoneIndex", zoneIndex)
      .Member("extraDifficultyMod", extraDifficultyMod)
      .Member("background", background)
      .Member("defeatedMap", defeatedMap)
      .Required("levelDatas", levelDatas)
      .Member("borderingZones", borderingZones)
      .Required("worldData", worldData);
  a.Min("zoneIndex", zoneIndex, 0);
  // A factor on every difficulty of the zone: 0 would make its enemies harmless.
  a.Positive("extraDifficultyMod", extraDifficultyMod);
  // The list itself can have any length, so its size is checked here: four or six entries fail
  // just as none does.
  a.Check(levelDatas.size() == kLevels, "levelDatas", "must hold five levels");
  a.Check(!worldData.empty(), "worldData", "must name the zone's world");
}
