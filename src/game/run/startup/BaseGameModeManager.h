#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/run/helpers/Published.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class BossSpawner;
class ChunkManager;
class EndscreenBaseGame;
class SpawnManager;
class WTG_HeroData;
class WTG_LevelData;

// The managers of the "BaseGame" scene (a normal level and the tutorial run), set up at run
// start from the level's record.
class BaseGameModeManager final : public Published<BaseGameModeManager> {
 public:
  // What the run scene hands to the mode's managers (copied when passed).
  struct BaseGameModeData {
    engine::Ref<engine::GameObject> upgradeManager;  // the level-up screen
    engine::Ref<engine::GameObject> pauseMenu;
    std::vector<engine::Ref<engine::GameObject>> bossIcons;  // markers on the progress bar
  };

  engine::Ref<ChunkManager> chunkManager;
  engine::Ref<BossSpawner> bossSpawner;
  engine::Ref<SpawnManager> spawnManager;
  engine::Ref<EndscreenBaseGame> endscreen;

  // Ground, spawning, bosses and end screen for the level, in that order. Logs an error and
  // does nothing without a "BaseGame" scene, or for a level whose zone has no world.
  static void InitBaseGameMode(const std::shared_ptr<WTG_LevelData>& levelData,
                               const std::shared_ptr<WTG_HeroData>& heroData, BaseGameModeData data);

};
