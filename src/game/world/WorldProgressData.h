#pragma once
#include "game/shell/save/SaveJson.h"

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

  void Read(savejson::Reader& r);
  void Write(savejson::Writer& w) const;
  bool operator==(const WorldProgressData&) const = default;
};
