/*
 * Moves the player's frontier one level at a time and describes the progress counters to the
 * archive.
 */
#include "game/world/WorldProgressData.h"

#include "engine/serial/Archive.h"
#include "game/world/ZoneData.h"

bool WorldProgressData::CompleteLevel(const ZoneData& zone, int level) {
  if (zone.zoneIndex != currentZone || level != currentLevel) return false;
  // Winning level 4 of zone 2 gives zone 3, level 0; winning level 3 there gives zone 2, level 4.
  if (level == kLevelsPerZone - 1) {
    ++currentZone;
    currentLevel = 0;
  } else {
    ++currentLevel;
  }
  return true;
}

void WorldProgressData::Visit(engine::Archive& a) {
  using namespace engine::rule;
  // Zone and level index the map's zone buttons and level flags.
  a.Member("prestiegeLevel", prestiegeLevel, AtLeast(0))
      .Member("prestiegeIndex", prestiegeIndex, AtLeast(0))
      .Member("winStreak", winStreak, AtLeast(0))
      .Member("currentZone", currentZone, IndexFrom(0))
      .Member("currentLevel", currentLevel, Index(0, kLevelsPerZone - 1));
}
