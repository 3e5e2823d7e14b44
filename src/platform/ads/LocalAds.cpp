/*
 * Simulates rewarded ads: delayed replies imitate starting and loading, and a loaded ad drives its
 * AdScreen through a small state machine. Show goes from Loaded to Opening, OnOpened to Open, and
 * OnFailed or OnClosed ends in Shown, while Destroy can cut in at any point. The screen handlers
 * check the state first, so late or repeated events are ignored.
 */
#include "platform/ads/LocalAds.h"

#include "engine/log/Debug.h"

namespace platform {

void LocalAds::DoInitialize(Reply<> reply) {
  reply.Later(options_.delaySeconds, lifetime(), [this] {
    initialized_ = true;
    return Result<>::Success();
  });
}

void LocalAds::DoLoadRewardedAd(const std::string& adUnitId, Reply<std::shared_ptr<RewardedAd>> reply) {
  using R = Result<std::shared_ptr<RewardedAd>>;
  // The start flag is tested when the delay ends, not when the load is requested. With 0.2 s
  // delays, a load requested 0.1 s after the start is judged at 0.3 s, when the service is ready.
  reply.Later(options_.delaySeconds, lifetime(), [this, empty = adUnitId.empty()] {
    if (!initialized_) return R::Failure("the ads service has not been started");
    if (empty) return R::Failure("no ad unit id is set");
    return R::Success(std::make_shared<LocalRewardedAd>(screen_, options_.openTimeoutSeconds));
  });
}

LocalRewardedAd::~LocalRewardedAd() {
  if (openTimer_) ServiceLoop::Cancel(openTimer_);
}

void LocalRewardedAd::FailLater(std::string message) {
  // Show returns before any event, even when it cannot show.
  ServiceLoop::After(0, [weak = weak_from_this(), message = std::move(message)] {
    if (auto self = weak.lock()) self->fullScreenFailed.Invoke(CallError{0, message});
  });
}

void LocalRewardedAd::Show(std::function<void(const AdReward&)> onReward) {
  switch (state_) {
    case State::Loaded: break;
    case State::Destroyed: return FailLater("the ad was destroyed");
    default: return FailLater("the ad has already been shown");
  }
  state_ = State::Opening;
  onReward_ = std::move(onReward);
  std::weak_ptr<LocalRewardedAd> weak = weak_from_this();
  // Armed before Present, so a screen that reports back from inside that call finds the timer
  // there to cancel.
  openTimer_ = ServiceLoop::After(openTimeout_, [weak] {
    auto self = weak.lock();
    if (!self || self->state_ != State::Opening) return;
    // This timer has already fired; clearing its id keeps OnFailed from cancelling it.
    self->openTimer_ = 0;
    self->screen_->Abort();
    self->OnFailed(CallError{0, "the ad screen did not open in time"});
  });
  // Each handler keeps the ad alive while it runs: a subscriber may drop the last owner.
  AdScreen::Handlers h;
  h.opened = [weak] { if (auto s = weak.lock()) s->OnOpened(); };
  h.failed = [weak](const CallError& e) { if (auto s = weak.lock()) s->OnFailed(e); };
  h.rewardEarned = [weak] { if (auto s = weak.lock()) s->OnReward(); };
  h.closed = [weak] { if (auto s = weak.lock()) s->OnClosed(); };
  screen_->Present(std::move(h));
}

void LocalRewardedAd::OnOpened() {
  if (state_ != State::Opening) return;
  state_ = State::Open;
  if (openTimer_) ServiceLoop::Cancel(openTimer_);
  openTimer_ = 0;
  impressionRecorded.Invoke();
  fullScreenOpened.Invoke();
}

void LocalRewardedAd::OnFailed(const CallError& error) {
  if (state_ != State::Opening) return;
  // The state changes before the event is raised, so a subscriber that calls Show again gets a
  // failure, not a second showing.
  state_ = State::Shown;
  if (openTimer_) ServiceLoop::Cancel(openTimer_);
  openTimer_ = 0;
  onReward_ = nullptr;
  fullScreenFailed.Invoke(error);
}

void LocalRewardedAd::OnReward() {
  if (state_ != State::Open || !onReward_) return;
  // Taken out of the member before the call: a repeated reward event finds nothing to pay, and a
  // callback that destroys the ad does not clear the function while it runs.
  auto reward = std::move(onReward_);
  onReward_ = nullptr;
  reward(AdReward{"Reward", 1});
}

void LocalRewardedAd::OnClosed() {
  if (state_ != State::Open) return;
  state_ = State::Shown;
  onReward_ = nullptr;
  fullScreenClosed.Invoke();
}

void LocalRewardedAd::Destroy() {
  // The screen is shared by the ads of one service, so an ad that is not on it must not abort what
  // another is showing.
  if (state_ == State::Opening || state_ == State::Open) screen_->Abort();
  if (openTimer_) ServiceLoop::Cancel(openTimer_);
  openTimer_ = 0;
  state_ = State::Destroyed;
  onReward_ = nullptr;
}

void HeadlessAdScreen::Present(Handlers handlers) {
  const uint64_t serial = ++serial_;
  // Abort and a newer Present both raise serial_, which makes older timers stale: after
  // presentation 1 is aborted, serial_ is 2 and its callbacks do nothing. The life check comes
  // first because reading serial_ needs the screen to exist.
  auto live = [this, serial, alive = life_.watch()] { return !alive.expired() && serial == serial_; };
  // Copies the one handler it needs, since the next timer moves the whole struct away.
  ServiceLoop::After(0, [live, opened = handlers.opened] {
    if (live()) opened();
  });
  ServiceLoop::After(watchSeconds_, [live, h = std::move(handlers)] {
    if (!live()) return;
    engine::Debug::Log("rewarded ad (headless): watched to the end");
    h.rewardEarned();
    // Checked again because the reward handler may have aborted or destroyed the screen.
    if (live()) h.closed();
  });
}

}  // namespace platform
