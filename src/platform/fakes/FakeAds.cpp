/*
 * Plays consent, ad screens and ad loading from scripts. Service calls go through a FakeCall,
 * whose success callback applies the side effects. The screen instead schedules its own events on
 * ServiceLoop and reports them through the handlers of the latest Present, with a serial number to
 * silence events of earlier shows.
 */
#include "platform/fakes/FakeAds.h"

#include "platform/ads/LocalAds.h"
#include "platform/core/ServiceLoop.h"

namespace platform {

void FakeConsent::DoUpdate(Reply<> reply) {
  update.Answer(reply, lifetime(), [this] {
    status_ = statusAfterUpdate;
    return std::monostate{};
  });
}

void FakeConsent::DoShowFormIfRequired(Reply<> reply) {
  if (status_ != ConsentStatus::Required) {
    // No form is due, so the scripted `form` step is not used up and formsShown stays.
    reply.Succeed();
    return;
  }
  ++formsShown;
  form.Answer(reply, lifetime(), [this] {
    status_ = statusAfterForm;
    return std::monostate{};
  });
}

void FakeAdScreen::Present(Handlers handlers) {
  ++presented;
  const uint64_t serial = ++serial_;
  current_ = std::move(handlers);
  // Tests the life token first, because reading serial_ is only valid while the screen exists. A
  // later Present or Abort changes serial_, which turns pending events into no-ops.
  auto live = [this, serial, alive = life_.watch()] { return !alive.expired() && serial == serial_; };
  switch (outcome) {
    case Outcome::Manual:
    case Outcome::NeverOpens: return;
    case Outcome::FailToShow:
      ServiceLoop::After(0, [this, live] {
        if (live()) Fail("scripted failure to show");
      });
      return;
    case Outcome::Reward:
    case Outcome::CloseEarly:
      ServiceLoop::After(0, [this, live] {
        if (live()) Open();
      });
      ServiceLoop::After(watchSeconds, [this, live, reward = outcome == Outcome::Reward] {
        if (live() && reward) EarnReward();
        // Asked again because the reward handler may have aborted, presented anew or destroyed the
        // screen.
        if (live()) Close();
      });
      return;
  }
}

void FakeAdScreen::Abort() {
  ++aborted;
  ++serial_;
  current_ = {};
}

void FakeAdScreen::Open() {
  if (current_.opened) current_.opened();
}

void FakeAdScreen::EarnReward() {
  if (current_.rewardEarned) current_.rewardEarned();
}

void FakeAdScreen::Close() {
  // Emptied before the call, so a handler may present again without losing its new handlers, and a
  // second Close does nothing.
  Handlers h = std::move(current_);
  current_ = {};
  if (h.closed) h.closed();
}

void FakeAdScreen::Fail(std::string message) {
  Handlers h = std::move(current_);
  current_ = {};
  if (h.failed) h.failed(CallError{0, std::move(message)});
}

void FakeAds::DoInitialize(Reply<> reply) {
  initialize.Answer(reply, lifetime(), [] { return std::monostate{}; });
}

void FakeAds::DoLoadRewardedAd(const std::string& adUnitId, Reply<std::shared_ptr<RewardedAd>> reply) {
  requestedUnitIds.push_back(adUnitId);
  load.Answer(reply, lifetime(), [this] {
    std::shared_ptr<RewardedAd> ad = std::make_shared<LocalRewardedAd>(screen, openTimeoutSeconds);
    loaded.push_back(ad);
    return ad;
  });
}

}  // namespace platform
