#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "platform/core/AsyncService.h"

namespace platform {

struct AdReward {
  std::string type;
  double amount = 0;
};

// One loaded rewarded video ad. It is shown at most once. Events are raised on the main
// thread during a frame; a subscriber may destroy the ad from inside one.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;

  // Loaded, not yet shown, not destroyed.
  virtual bool CanShowAd() const = 0;
  // Returns at once. Then exactly one of fullScreenOpened or fullScreenFailed (also when the
  // ad cannot be shown: not loaded, already shown, destroyed, timed out); after Opened,
  // `onReward` when the viewer earned the reward (possibly while the ad still covers the
  // screen) and finally fullScreenClosed, with no reward when the viewer left early.
  virtual void Show(std::function<void(const AdReward&)> onReward) = 0;
  // Releases the ad; later calls do nothing, Show fails.
  virtual void Destroy() = 0;

  engine::Event<> paid;
  engine::Event<> impressionRecorded;
  engine::Event<> clicked;
  engine::Event<> fullScreenOpened;
  engine::Event<> fullScreenClosed;
  engine::Event<const CallError&> fullScreenFailed;
};

// What covers the screen while an ad plays: the window shows an ad screen for a few
// seconds with a close button; headless runs "watch" it on the real-time clock. Main
// thread; handlers run on the main thread during a frame, `opened` or `failed` once, then
// (after opened) `rewardEarned` at most once and `closed` once.
class AdScreen {
 public:
  struct Handlers {
    std::function<void()> opened;
    std::function<void(const CallError&)> failed;
    std::function<void()> rewardEarned;
    std::function<void()> closed;
  };
  virtual ~AdScreen() = default;
  virtual void Present(Handlers handlers) = 0;
  // The screen did not open in time: drop it; its handlers are no longer wanted.
  virtual void Abort() = 0;
};

// The rewarded video ads service.
class AdsService : public AsyncService {
 public:
  // Answers once the service is ready.
  void Initialize(Callback<> done) { DoInitialize(Begin("ads start", std::move(done))); }
  // Requests an ad for the unit id (default request). Answers the loaded ad, or Failed.
  void LoadRewardedAd(const std::string& adUnitId, Callback<std::shared_ptr<RewardedAd>> done) {
    DoLoadRewardedAd(adUnitId, Begin("rewarded ad load", std::move(done)));
  }

 protected:
  virtual void DoInitialize(Reply<> reply) = 0;
  virtual void DoLoadRewardedAd(const std::string& adUnitId, Reply<std::shared_ptr<RewardedAd>> reply) = 0;
};

}  // namespace platform
