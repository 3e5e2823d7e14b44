#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "game/shell/services/ProcessManager.h"

namespace platform {
class RewardedAd;
}

// Keeps one loaded rewarded video ad and shows it on request: game time stops while the ad
// covers the screen (time-scale key "Ad"), the earned reward is reported to analytics and
// paid through the caller's callback, and the next ad loads whenever one closes or fails.
// One per process, kept across scene loads; a second copy destroys itself.
class AdsManager final : public ProcessManager<AdsManager> {
 public:
  static constexpr const char* kObjectName = "AdsManager";
  // Seconds of game time between a delayed reward and its payment.
  static constexpr float kRewardDelay = 0.1f;

  std::string _adUnitId;
  std::shared_ptr<platform::RewardedAd> rewardedAd;

  // Starts the ads service; once it is ready the first ad loads. Called by the consent flow.
  static void Init();

  // Replaces the loaded ad by a newly requested one.
  void LoadRewardedAd();
  // Shows the loaded ad when it can be shown; otherwise nothing (no callback, no event).
  // `rewardedCallback` runs when the reward is earned: at once, or `kRewardDelay` seconds of
  // game time later with `timeDelay` (after the ad has closed, since game time stands still
  // while it shows).
  void ShowRewardedAd(std::function<void()> rewardedCallback, std::string rewardType, bool timeDelay);

  void Awake() override;
  void OnDestroy() override;

 private:
  void DropAd();
  engine::Routine Pay(std::function<void()> rewardedCallback, bool timeDelay);
};
