#include "game/world/WorldProgressData.h"

void WorldProgressData::Read(savejson::Reader& r) {
  r.Read("prestiegeLevel", prestiegeLevel)
      .Read("prestiegeIndex", prestiegeIndex)
      .Read("winStreak", winStreak)
      .Read("currentZone", currentZone)
      .Read("currentLevel", currentLevel);
  // Zone and level index the map's zone buttons and level flags.
  r.Min("currentZone", currentZone, 0);
  r.Range("currentLevel", currentLevel, 0, kLevelsPerZone - 1);
}

void WorldProgressData::Write(savejson::Writer& w) const {
  w.Write("prestiegeLevel", prestiegeLevel)
      .Write("prestiegeIndex", prestiegeIndex)
      .Write("winStreak", winStreak)
      .Write("currentZone", currentZone)
      .Write("currentLevel", currentLevel);
}
