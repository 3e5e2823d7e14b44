#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/run/helpers/Published.h"

class BossSpawner;
class ChunkManagerEndless;
class CurseChooser;
class EndlessAugmentChoose;
class EndlessEndscreenManager;
class SpawnManager;
class WTG_HeroData;
class WorldData;

// The managers of the "Endless" scene: a run on a world drawn from the record's list, its
// enemies stronger by the record's difficulty, which begins once an augment is chosen. When
// the run moves on to a new world the ground steps up and a curse is chosen.
class EndlessGameModeManager final : public Published<EndlessGameModeManager> {
 public:
  // What the run scene hands to the mode (copied when passed).
  struct EndlessGameModeReferenceData {
    engine::Ref<engine::GameObject> bossPositionArrow;
    std::vector<engine::Ref<engine::GameObject>> bossIcons;  // markers on the progress bar
    std::shared_ptr<WTG_HeroData> heroData;                  // the hero the end screen pays
    engine::Ref<engine::GameObject> pauseMenu;
    engine::Ref<engine::GameObject> upgradeManager;  // the level-up screen
  };

  engine::Ref<ChunkManagerEndless> chunkManager;
  engine::Ref<BossSpawner> bossSpawner;
  engine::Ref<SpawnManager> spawnManager;
  engine::Ref<EndlessAugmentChoose> augmentChooser;
  engine::Ref<CurseChooser> curseChooser;
  engine::Ref<EndlessEndscreenManager> endscreen;
  std::vector<const WorldData*> worldData;
  const WorldData* world = nullptr;  // the world played now

  // Spawning, ground (layout level 0), bosses, the enemy factors, the level data, the augment
  // choice (which runs `startGame` once it closes) and the end screen, in that order. Logs an
  // error and does nothing without an "Endless" scene or without worlds.
  static void InitEndless(const EndlessGameModeReferenceData& referenceData, std::function<void()> startGame,
                          float difficulty, const std::vector<const WorldData*>& worldDatas);
  // The run moves to a world drawn again (maybe the same): new ground one layout step further
  // closed, the level data, then the curse choice.
  static void OnFinalBossDead();
};
