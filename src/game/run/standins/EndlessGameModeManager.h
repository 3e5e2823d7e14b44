#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/run/helpers/Published.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class BossSpawner;
class ChunkManager;
class SpawnManager;
class WorldData;

// Stand-in for the endless mode's manager (of the "Endless" scene) until endless runs are
// built: it draws one of the record's worlds, sets the run's level data and its own ground,
// spawning and boss start data from it, and starts the first choice at once (no augment
// choice, no world changes).
class EndlessGameModeManager final : public Published<EndlessGameModeManager> {
 public:
  // What the run scene configures for the endless mode.
  struct EndlessGameModeReferenceData {
    engine::Ref<engine::GameObject> bossArrow;
    std::vector<engine::Ref<engine::GameObject>> bossIcons;
    engine::Ref<engine::GameObject> heroRecordSlot;
    engine::Ref<engine::GameObject> pauseMenu;
    engine::Ref<engine::GameObject> upgradeManager;
  };

  engine::Ref<ChunkManager> chunkManager;
  engine::Ref<SpawnManager> spawnManager;
  engine::Ref<BossSpawner> bossSpawner;
  float difficulty = 1.0f;
  const WorldData* world = nullptr;

  static void InitEndless(const EndlessGameModeReferenceData& data, const std::function<void()>& startGame,
                          float difficulty, const std::vector<const WorldData*>& worldDatas);

};
