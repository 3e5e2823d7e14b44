#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/math/Vector2.h"
#include "game/world/WorldData.h"

// One level of a zone: where its flag stands in the zone view.
class LevelData {
 public:
  engine::Vector2 flagLocation;

  void Visit(engine::Archive& a);
};

// A zone of the world map with its five levels ("WorldData/Zones/Zone 01" ..).
class ZoneData : public engine::Asset {
 public:
  static constexpr int kLevels = 5;

  int zoneIndex = 0;  // 0-based, also its place on the map
  // Multiplies the level difficulty; the run's experience curve grows with it.
  float extraDifficultyMod = 1;
  std::string background;  // sprite names
  std::string defeatedMap;
  std::vector<LevelData> levelDatas;
  std::vector<engine::AssetRef<ZoneData>> borderingZones;
  engine::AssetRef<WorldData> worldData;

  void Visit(engine::Archive& a) override;
};
