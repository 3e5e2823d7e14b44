#pragma once
#include <memory>

#include "platform/ads/Ads.h"
#include "platform/core/LifeToken.h"
#include "platform/core/ServiceLoop.h"

namespace platform {

struct LocalAdsOptions {
  double delaySeconds = 0.2;        // simulated start and load, real seconds
  double openTimeoutSeconds = 10.0;  // an ad screen that has not opened by then fails to show
};

// Rewarded ads on this device: nothing is fetched from anywhere; a loaded ad plays on the
// AdScreen it was given. Loading fails before Initialize has answered and for an empty unit
// id.
class LocalAds final : public AdsService {
 public:
  LocalAds(LocalAdsOptions options, std::shared_ptr<AdScreen> screen) : options_(options), screen_(std::move(screen)) {}

 protected:
  void DoInitialize(Reply<> reply) override;
  void DoLoadRewardedAd(const std::string& adUnitId, Reply<std::shared_ptr<RewardedAd>> reply) override;

 private:
  LocalAdsOptions options_;
  std::shared_ptr<AdScreen> screen_;
  bool initialized_ = false;
};

// An ad played on an AdScreen, with the reward "Reward" x 1. Owned by a shared_ptr (its
// delayed events hold a weak one).
class LocalRewardedAd final : public RewardedAd, public std::enable_shared_from_this<LocalRewardedAd> {
 public:
  LocalRewardedAd(std::shared_ptr<AdScreen> screen, double openTimeoutSeconds)
      : screen_(std::move(screen)), openTimeout_(openTimeoutSeconds) {}
  ~LocalRewardedAd() override;

  bool CanShowAd() const override { return state_ == State::Loaded; }
  void Show(std::function<void(const AdReward&)> onReward) override;
  void Destroy() override;

 private:
  enum class State { Loaded, Opening, Open, Shown, Destroyed };
  void FailLater(std::string message);
  void OnOpened();
  void OnFailed(const CallError& error);
  void OnReward();
  void OnClosed();

  std::shared_ptr<AdScreen> screen_;
  double openTimeout_;
  State state_ = State::Loaded;
  std::function<void(const AdReward&)> onReward_;
  ServiceLoop::TimerId openTimer_ = 0;
};

// The headless ad screen: opens in the next frame, earns the reward after `watchSeconds`
// of real time and closes at once after it.
class HeadlessAdScreen final : public AdScreen {
 public:
  explicit HeadlessAdScreen(double watchSeconds) : watchSeconds_(watchSeconds) {}
  void Present(Handlers handlers) override;
  void Abort() override { ++serial_; }

 private:
  double watchSeconds_;
  uint64_t serial_ = 0;
  LifeToken life_;
};

}  // namespace platform
