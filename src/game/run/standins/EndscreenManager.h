#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/run/helpers/Published.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/run/handoff/GameModeData.h"

// Stand-in for the end of a run until the end screens are built: it records that the run
// is over and how, and pauses the run under "EndScreen". No rewards, no result record.
class EndscreenManager : public Published<EndscreenManager> {
 public:
  bool isGameOver = false;
  std::optional<bool> won;  // set once the run ended

  static bool IsGameOver() { return inst && inst->isGameOver; }
  // The run's end: true on a win. Ignored once the run is over.
  static void OnGameEnd(bool hasWon);

};

// Stand-in for the normal level's end screen in "BaseGame": keeps the run's records.
class EndscreenBaseGame final : public EndscreenManager {
 public:
  std::shared_ptr<WTG_HeroData> heroData;
  std::shared_ptr<WTG_LevelData> levelData;
  engine::Ref<engine::GameObject> pauseMenu;
  engine::Ref<engine::GameObject> upgradeManager;
  float startSize = 0.0f;  // the main camera's orthographic size at the start

  void Initialize(std::shared_ptr<WTG_HeroData> hero, std::shared_ptr<WTG_LevelData> level,
                  engine::Ref<engine::GameObject> pause, engine::Ref<engine::GameObject> upgrades);
};
