#pragma once

namespace engine {
class Archive;
}  // namespace engine

class ZoneData;

// The player's position on the world map: the next level to win, the win streak and the
// prestige counters. Stored in the hero part of the save record.
class WorldProgressData {
 public:
  WorldProgressData() = default;
  WorldProgressData(int prestiegeLevel, int prestiegeIndex)
      : prestiegeLevel(prestiegeLevel), prestiegeIndex(prestiegeIndex) {}

  int prestiegeLevel = 0;
  int prestiegeIndex = 0;
  int winStreak = 0;
  int currentZone = 0;   // 0-based
  int currentLevel = 0;  // 0..4 inside currentZone

  static constexpr int kLevelsPerZone = 5;

  // A won level: the frontier moves on (after level 4 to the next zone's level 0) when it was
  // the frontier level; a replayed earlier level changes nothing. True when it moved.
  bool CompleteLevel(const ZoneData& zone, int level);
  // +1 on a win, 0 on a loss.
  void UpdateWinStreak(bool won) { winStreak = won ? winStreak + 1 : 0; }
  // The current zone, counting 100 zones per prestige when asked.
  int GetMaxCompletedZone(bool withPrestiegeNumber) const {
    return withPrestiegeNumber ? currentZone + 100 * prestiegeIndex : currentZone;
  }
  bool IsLevelCompleted(int zone, int level) const {
    return zone < currentZone || (zone == currentZone && level < currentLevel);
  }
  // 5 for a zone behind the player, the current level in the current zone, 0 ahead.
  int GetCurrentLevelOfZone(int zone) const {
    return zone < currentZone ? kLevelsPerZone : zone == currentZone ? currentLevel : 0;
  }

  void Visit(engine::Archive& a);
  bool operator==(const WorldProgressData&) const = default;
};
