#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "game/run/handoff/GameModeData.h"
#include "game/run/helpers/Published.h"

class BiomeData;
class EndscreenBaseGame;

// The arena's manager. When its scene is created it sets the arena up: the player to the
// middle, the arena's biome, the clock to kill counting, the level's orbs forgotten, the won
// level's records taken over (its own end screen pays the same hero and level at the arena's
// end) and the respawn offered once more. Then the intro: over 5 real seconds the camera
// closes in from a size of 40 to the run's own while the white fade clears (by 3.33 s); half
// a real second later the run goes on (the pause the invitation placed under "Colosseum" is
// lifted; others stay) with the arena's music.
class ColosseumGameMode : public Published<ColosseumGameMode> {
 public:
  static constexpr float kIntroSeconds = 5.0f;  // real seconds
  static constexpr float kIntroSize = 40.0f;
  static constexpr float kFadeSpeed = 1.5f;
  static constexpr float kHold = 0.5f;

  engine::Ref<EndscreenBaseGame> endscreen;
  const BiomeData* biomeData = nullptr;  // assets outlive the scene
  engine::Ref<engine::Image> whiteFade;
  // What the carrier handed over.
  std::shared_ptr<WTG_HeroData> heroData;
  std::shared_ptr<WTG_LevelData> levelData;
  engine::Ref<engine::GameObject> pausMenu;
  engine::Ref<engine::GameObject> upgradeManager;

  // From ColosseumData::GetData: keeps the records and hands them to the end screen.
  void Initialize(std::shared_ptr<WTG_HeroData> hero, std::shared_ptr<WTG_LevelData> level,
                  engine::Ref<engine::GameObject> pauseMenu, engine::Ref<engine::GameObject> upgrades);

  void Awake() override;
  void Start() override;

 private:
  void SetUp();
  float introTarget_ = kIntroSize;  // the run's own camera size
  engine::Routine StartCameraMovement();
};
