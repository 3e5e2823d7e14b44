#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "game/run/helpers/Published.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/run/handoff/GameModeData.h"

// Stand-in for the arena mode's manager of the "Colosseum" scene until the arena is built:
// at its start it takes what the carrier hands it (if one exists) and does nothing more.
class ColosseumGameMode : public Published<ColosseumGameMode> {
 public:
  std::shared_ptr<WTG_HeroData> heroData;
  std::shared_ptr<WTG_LevelData> levelData;
  engine::Ref<engine::GameObject> pausMenu;
  engine::Ref<engine::GameObject> upgradeManager;

  virtual void Initialize(std::shared_ptr<WTG_HeroData> hero, std::shared_ptr<WTG_LevelData> level,
                          engine::Ref<engine::GameObject> pauseMenu, engine::Ref<engine::GameObject> upgrades) {
    heroData = std::move(hero);
    levelData = std::move(level);
    pausMenu = pauseMenu;
    upgradeManager = upgrades;
  }

  void Start() override;
};
