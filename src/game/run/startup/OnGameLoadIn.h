#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/run/endless/EndlessGameModeManager.h"
#include "game/run/startup/BaseGameModeManager.h"

namespace engine {
class Camera;
}
class GameModeDataBase;
class InGameTempleBonus;
class UpgradeButton;
class WTG_EnemyData;
class WTG_HeroData;
class WTG_LevelData;

// The run scene's start-up. At creation it takes the game-mode record out of its carrier
// (once); at start, when every component of the run scene and the mode scene exists, it
// applies what every mode shares (research, hero talents, quests, the camera of the in-view
// tests) and sets the mode up. The first spell choice follows when the mode's opening
// screen closes (StartGame).
class OnGameLoadIn final : public engine::Component {
 public:
  static constexpr float kBaseLinearXp = 8.0f;
  static constexpr float kLinearXpPerDifficulty = 11.0f;
  static constexpr float kEndlessLinearXp = 19.0f;

  static inline engine::Ref<OnGameLoadIn> Instance;
  static inline engine::Ref<engine::Camera> MainCamera;

  std::shared_ptr<GameModeDataBase> gameModeData;
  engine::Ref<InGameTempleBonus> templeBonus;
  BaseGameModeManager::BaseGameModeData baseGameModeData;
  EndlessGameModeManager::EndlessGameModeReferenceData endlessReferenceData;
  std::vector<engine::Ref<UpgradeButton>> upgradeButtons;
  engine::Ref<engine::GameObject> damageText;
  engine::Ref<engine::GameObject> particle;

  // The linear term of a zone's experience curve: 8 + 11 x its extra difficulty.
  static float LinearXp(float extraDifficultyMod) { return kBaseLinearXp + kLinearXpPerDifficulty * extraDifficultyMod; }

  // The first choice of the run: the hero's start spell and start choices.
  void StartGame();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void NormalLevelSetUp(const WTG_EnemyData& e, const std::shared_ptr<WTG_HeroData>& h,
                        const std::shared_ptr<WTG_LevelData>& l);
};
