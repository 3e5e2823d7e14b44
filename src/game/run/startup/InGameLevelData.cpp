/*
 * Holds the level's look and scale on one published instance and answers with neutral values (no
 * biome, world 0, not hard) when there is none. Setters without an instance change nothing and
 * raise no event.
 */
#include "game/run/startup/InGameLevelData.h"

#include "game/run/handoff/GameModeData.h"
#include "game/run/startup/RunReset.h"
#include "game/world/WorldData.h"

const BiomeData* InGameLevelData::BiomeData() { return inst ? inst->biomeData : nullptr; }
int InGameLevelData::WorldNumber() { return inst ? inst->worldNumber : 0; }
bool InGameLevelData::IsHardMode() { return inst && inst->hardMode; }

void InGameLevelData::UpdateBiomeData(const ::BiomeData* data) {
  if (!inst) return;
  inst->biomeData = data;
  // Raised after the fields are written, so a handler that reads them back gets the new biome.
  OnUpdateData.Invoke();
}

void InGameLevelData::SetDataEndless(const WorldData* world) {
  if (!inst) return;
  // A plain pointer that does not own the biome.
  inst->biomeData = world ? world->biomeData.get() : nullptr;
  inst->worldNumber = world ? world->worldNumber : 0;
  inst->hardMode = false;
  OnUpdateData.Invoke();
}

void InGameLevelData::SetDataBaseGameMode(const WTG_LevelData& levelData) {
  if (!inst) return;
  const WorldData* world = levelData.World();
  inst->biomeData = levelData.Biome();
  inst->worldNumber = world ? world->worldNumber : 0;
  inst->hardMode = levelData.isHardMode;
}

EMBER_RUN_RESET([] { InGameLevelData::OnUpdateData.Clear(); })
