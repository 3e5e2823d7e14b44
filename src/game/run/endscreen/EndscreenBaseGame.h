#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/heroes/ItemChest.h"
#include "game/run/endscreen/EndscreenManager.h"
#include "game/shell/analytics/FirebaseEventLogger.h"

namespace engine {
class Image;
}
namespace EndscreenComponents {
class UIBaseGame;
}

// The end of a normal level (and of the arena): tokens, the ring chest, the level's
// experience factors, the win streak and the hand-off record for the base camp.
class EndscreenBaseGame final : public EndscreenManager {
 public:
  engine::Ref<engine::Image> whiteFade;
  float firstWinMod = 1.0f;
  float heroBountyMod = 1.0f;
  float winStreakMod = 1.0f;
  std::shared_ptr<WTG_LevelData> levelData;
  engine::Ref<EndscreenComponents::UIBaseGame> uiBase;
  float startSize = 0.0f;  // the main camera's orthographic size when the run was set up
  bool entered = false;

  void Initialize(std::shared_ptr<WTG_HeroData> hero, std::shared_ptr<WTG_LevelData> level,
                  engine::Ref<engine::GameObject> pause, engine::Ref<engine::GameObject> upgrades);
  void AcceptColosseum();
  void DeclineColosseum();

  float GetXpGained() override;
  void OnZoomInComplete() override;
  // The chest a won level gives (kind by bounty, hard mode and level index).
  ItemChest GetChestRewardType() const;

 protected:
  void SetSpecificData(int& runCoins) override;
  void UpdateGameToBaseData(int runCoins, const std::vector<Item>& gainedItems) override;
  void ShowMods() override;

 private:
  void SetDataOnWin(int& runCoins);
  // What the end-of-run analytics hear of this run: skills, final upgrades and set bonuses
  // as the run holds them now.
  FirebaseEventLogger::OnGameEndEventData AnalyticsRecord() const;
  void SendAnalytics();
  bool LevelBounty() const { return levelData && levelData->hasBounty; }
  bool HardMode() const { return levelData && levelData->isHardMode; }
};
