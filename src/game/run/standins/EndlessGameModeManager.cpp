/*
 * Starts an endless run from one randomly drawn world. The level data is set first, then the
 * managers that are present get their start data, and the start callback runs last. Without a
 * manager or a world it logs an error and the callback never runs.
 */
#include "game/run/standins/EndlessGameModeManager.h"

#include "engine/log/Debug.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/bosses/BossSpawner.h"
#include "game/run/chunks/ChunkManager.h"
#include "game/run/spawner/SpawnManager.h"
#include "game/run/startup/InGameLevelData.h"
#include "game/world/WorldData.h"

void EndlessGameModeManager::InitEndless(const EndlessGameModeReferenceData& data,
                                         const std::function<void()>& startGame, float difficulty,
                                         const std::vector<const WorldData*>& worldDatas) {
  EndlessGameModeManager* m = inst.get();
  if (!m) {
    engine::Debug::LogError("an endless run started without its \"Endless\" scene");
    return;
  }
  m->difficulty = difficulty;
  m->world = ExtentionMethods::GetRandom(worldDatas);
  if (!m->world) {
    engine::Debug::LogError("an endless run without worlds to draw from");
    return;
  }
  InGameLevelData::SetDataEndless(m->world);
  const BiomeData* biome = m->world->biomeData.get();
  if (m->spawnManager) m->spawnManager->Initialize(m->world);
  if (m->chunkManager) m->chunkManager->Initialize(biome, 0);
  // An empty middleY list gives 0 in place of its first entry.
  if (m->bossSpawner && biome) m->bossSpawner->SetStartData(BiomeData::Bosses(biome->smallBosses), BiomeData::Bosses(biome->bigBosses), 0, biome->middleY.empty() ? 0 : biome->middleY[0], data.bossIcons);
  // Calling an empty std::function would throw, hence the test.
  if (startGame) startGame();
}
