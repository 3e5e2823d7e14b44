#include "game/world/WorldProgressData.h"

#include "game/world/ZoneData.h"

bool WorldProgressData::CompleteLevel(const ZoneData& zone, int level) {
  if (zone.zoneIndex != currentZone || level != currentLevel) return false;
  if (level == kLevelsPerZone - 1) {
    ++currentZone;
    currentLevel = 0;
  } else {
    ++currentLevel;
  }
  return true;
}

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
