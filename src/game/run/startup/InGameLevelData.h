#pragma once
#include "engine/core/Component.h"
#include "game/run/helpers/Published.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

class BiomeData;
class WorldData;
class WTG_LevelData;

// The run's biome, world number and hard-mode flag, for everything that looks like or
// scales with the level. One per run scene.
class InGameLevelData final : public Published<InGameLevelData> {
 public:
  // Run when the biome changes; emptied at every run start, so no handler of an earlier run
  // survives.
  static inline engine::Event<> OnUpdateData;

  const ::BiomeData* biomeData = nullptr;
  int worldNumber = 0;
  bool hardMode = false;

  static const ::BiomeData* BiomeData();
  static int WorldNumber();
  static bool IsHardMode();
  // A new biome (the arena's); tells every subscriber.
  static void UpdateBiomeData(const ::BiomeData* data);
  // The endless run's world; clears hard mode and tells every subscriber.
  static void SetDataEndless(const WorldData* world);
  // The level's world and hard-mode flag, at start-up, telling nobody (nobody listens yet).
  static void SetDataBaseGameMode(const WTG_LevelData& levelData);
};
