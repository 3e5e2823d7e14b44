#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/run/handoff/GameModeData.h"

class ColosseumGameMode;

// The carrier from a won level into the arena: the level's hero and level parts, and the
// run's pause menu and level-up screen, which live in "Game" and carry on into the arena.
class ColosseumData final : public engine::Component {
 public:
  static inline engine::Ref<ColosseumData> inst;

  std::shared_ptr<WTG_HeroData> heroData;
  std::shared_ptr<WTG_LevelData> levelData;
  engine::Ref<engine::GameObject> pausMenu;
  engine::Ref<engine::GameObject> upgradeManager;

  // Publishes the carrier, stores the four references and keeps its object across loads.
  void Init(std::shared_ptr<WTG_HeroData> hero, std::shared_ptr<WTG_LevelData> level,
            engine::Ref<engine::GameObject> pauseMenu, engine::Ref<engine::GameObject> upgrades);
  // Hands the stored values to the arena and removes the carrier; false without one.
  static bool GetData(ColosseumGameMode& gameMode);

  void OnDestroy() override;
};
