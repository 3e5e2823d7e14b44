#pragma once
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "game/world/BiomeData.h"

// A world of the map, an asset of "WorldData": a run of consecutive zones sharing a biome.
class WorldData : public engine::Asset {
 public:
  static constexpr const char* kFolder = "WorldData";

  engine::AssetRef<BiomeData> biomeData;
  int startZoneIndex = 0;  // its zones, both ends included
  int endZoneIndex = 0;
  // Texts of the world pop-up.
  std::string effectTitel;
  std::string effectDescription;
  std::string specialUnit;
  std::string flagController;  // animator controller of its zones' level flags
  int worldNumber = 0;  // 0 is the first world
  std::string ambientClip;
  float setBonusDifficultyMod = 1;

  void Visit(engine::Archive& a) override;
};
