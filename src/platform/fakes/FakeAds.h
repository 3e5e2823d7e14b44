#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/Ads.h"
#include "platform/ads/Consent.h"
#include "platform/core/LifeToken.h"
#include "platform/fakes/FakeCall.h"

namespace platform {

// Consent with scripted answers: a successful update sets `statusAfterUpdate`, a successful
// form (shown only while the status is Required) sets `statusAfterForm`.
class FakeConsent final : public ConsentInformation {
 public:
  FakeCall<> update;
  FakeCall<> form;
  ConsentStatus statusAfterUpdate = ConsentStatus::Required;
  ConsentStatus statusAfterForm = ConsentStatus::Obtained;
  bool canRequestAds = true;
  int formsShown = 0;

  ConsentStatus status() const override { return status_; }
  bool CanRequestAds() const override { return canRequestAds; }
  void SetStatus(ConsentStatus s) { status_ = s; }

 protected:
  void DoUpdate(Reply<> reply) override;
  void DoShowFormIfRequired(Reply<> reply) override;

 private:
  ConsentStatus status_ = ConsentStatus::Unknown;
};

// An ad screen played by script, or driven by hand (Manual: Open, EarnReward, Close, Fail
// act on the screen presented last).
class FakeAdScreen final : public AdScreen {
 public:
  enum class Outcome {
    Reward,      // opens, earns the reward after `watchSeconds`, closes
    CloseEarly,  // opens, closes after `watchSeconds` without a reward
    FailToShow,  // fails to open
    NeverOpens,  // nothing happens: the ad's open time-out ends the show
    Manual,
  };
  Outcome outcome = Outcome::Reward;
  double watchSeconds = 0;
  int presented = 0;
  int aborted = 0;

  void Present(Handlers handlers) override;
  void Abort() override;

  void Open();
  void EarnReward();
  void Close();
  void Fail(std::string message);

 private:
  Handlers current_;
  uint64_t serial_ = 0;
  LifeToken life_;
};

// Loads LocalRewardedAds that play on `screen` (so the show rules, the open time-out
// included, are those of the real state machine) and keeps a handle to each.
class FakeAds final : public AdsService {
 public:
  FakeCall<> initialize;
  FakeCall<std::shared_ptr<RewardedAd>> load;
  std::shared_ptr<FakeAdScreen> screen = std::make_shared<FakeAdScreen>();
  double openTimeoutSeconds = 10.0;
  std::vector<std::string> requestedUnitIds;
  std::vector<std::weak_ptr<RewardedAd>> loaded;

 protected:
  void DoInitialize(Reply<> reply) override;
  void DoLoadRewardedAd(const std::string& adUnitId, Reply<std::shared_ptr<RewardedAd>> reply) override;
};

}  // namespace platform
