/*
 * Hands the level's world, biome and number, with the scene references in the data record, to the
 * managers of the mode scene. World and biome are both checked before any manager is touched, so a
 * level lacking either sets up none of them.
 */
#include "game/run/startup/BaseGameModeManager.h"

#include <memory>

#include "engine/log/Debug.h"
#include "game/run/handoff/GameModeData.h"
#include "game/run/bosses/BossSpawner.h"
#include "game/run/chunks/ChunkManager.h"
#include "game/run/endscreen/EndscreenBaseGame.h"
#include "game/run/spawner/SpawnManager.h"

void BaseGameModeManager::InitBaseGameMode(const std::shared_ptr<WTG_LevelData>& levelData,
                                           const std::shared_ptr<WTG_HeroData>& heroData, BaseGameModeData data) {
  BaseGameModeManager* m = inst.get();
  if (!m) {
    engine::Debug::LogError("a normal level started without its \"BaseGame\" scene");
    return;
  }
  const WorldData* world = levelData ? levelData->World() : nullptr;
  const BiomeData* biome = levelData ? levelData->Biome() : nullptr;
  if (!world || !biome) {
    engine::Debug::LogError("the level's zone names no world or biome; the level runs without ground and spawns");
    return;
  }
  const int level = levelData->level;
  // Each manager is optional: one that is not set is passed over and the others are still set up.
  if (m->chunkManager) m->chunkManager->Initialize(biome, level);
  if (m->spawnManager) m->spawnManager->Initialize(world);
  if (m->bossSpawner) {
    // The record comes from outside the run: a level past the layout's lines gets line 0.
    const bool known = level >= 0 && level < static_cast<int>(biome->middleY.size());
    // With three entries in middleY, level 2 reads the last one, while level 3 or -1 passes 0.
    m->bossSpawner->SetStartData(BiomeData::Bosses(biome->smallBosses), BiomeData::Bosses(biome->bigBosses), level, known ? biome->middleY[static_cast<size_t>(level)] : 0, data.bossIcons);
  }
  if (m->endscreen) m->endscreen->Initialize(heroData, levelData, data.pauseMenu, data.upgradeManager);
}
