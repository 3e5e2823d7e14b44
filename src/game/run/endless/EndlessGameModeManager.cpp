/*
 * Sets up an endless run and moves it on to further worlds. InitEndless stores the world list,
 * draws a world and hands it to the scene's managers; OnFinalBossDead draws from that same stored
 * list, so it does nothing before a list is set. Managers missing from the scene are skipped one
 * by one.
 */
#include "game/run/endless/EndlessGameModeManager.h"

#include "engine/log/Debug.h"
#include "game/enemies/EnemyGlobalStatManager.h"
#include "game/run/bosses/BossSpawner.h"
#include "game/run/chunks/ChunkManager.h"
#include "game/run/endless/EndlessChoice.h"
#include "game/run/endscreen/EndlessEndscreenManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/spawner/SpawnManager.h"
#include "game/run/startup/InGameLevelData.h"
#include "game/world/WorldData.h"

void EndlessGameModeManager::InitEndless(const EndlessGameModeReferenceData& referenceData,
                                         std::function<void()> startGame, float difficulty,
                                         const std::vector<const WorldData*>& worldDatas) {
  EndlessGameModeManager* m = inst.get();
  if (!m) {
    engine::Debug::LogError("an endless run started without its \"Endless\" scene");
    return;
  }
  m->worldData = worldDatas;
  // Null entries are dropped first, so the draws here and in OnFinalBossDead pick only real
  // worlds.
  std::erase(m->worldData, nullptr);
  m->world = ExtentionMethods::GetRandom(m->worldData);
  const BiomeData* biome = m->world ? m->world->biomeData.get() : nullptr;
  // Covers both a missing world and a world without a biome. Returning here leaves the managers
  // untouched and `startGame` uncalled.
  if (!biome) {
    engine::Debug::LogError("an endless run without a world (or its biome) to play on");
    return;
  }
  if (m->spawnManager) m->spawnManager->Initialize(m->world);
  if (m->chunkManager) m->chunkManager->Initialize(biome, 0);
  if (m->bossSpawner) {
    m->bossSpawner->SetStartData(BiomeData::Bosses(biome->smallBosses), BiomeData::Bosses(biome->bigBosses), 0,
                                 biome->middleY.empty() ? 0 : biome->middleY[0], referenceData.bossIcons);
  }
  EnemyGlobalStatManager::SetMod(EnemyGlobalStatManager::StatType::Damage, difficulty);
  EnemyGlobalStatManager::SetMod(EnemyGlobalStatManager::StatType::Health, difficulty);
  InGameLevelData::SetDataEndless(m->world);
  // The chooser takes over `startGame` and runs it after the choice; without a chooser it runs
  // here, so the run still begins. With nothing on offer, Show runs it at once, before the end
  // screen below is set up.
  if (EndlessAugmentChoose* chooser = m->augmentChooser.get()) {
    chooser->Show(std::move(startGame));
  } else if (startGame) {
    startGame();
  }
  if (EndlessEndscreenManager* end = m->endscreen.get()) {
    end->Initialize(referenceData.heroData, referenceData.pauseMenu, referenceData.upgradeManager);
  }
}

void EndlessGameModeManager::OnFinalBossDead() {
  EndlessGameModeManager* m = inst.get();
  if (!m || m->worldData.empty()) return;
  m->world = ExtentionMethods::GetRandom(m->worldData);
  if (m->chunkManager) m->chunkManager->LoadNewChunkData(*m->world);
  InGameLevelData::SetDataEndless(m->world);
  // The callback is empty because nothing waits for this choice; closing the panel already lets
  // time run again.
  if (CurseChooser* chooser = m->curseChooser.get()) chooser->Show([] {});
}
