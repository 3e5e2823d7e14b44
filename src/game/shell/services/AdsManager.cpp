/*
 * Takes a rewarded ad from service start through loading, showing and payment, and requests the
 * next one when it closes or fails to open. Service callbacks hold an engine::Ref instead of a raw
 * pointer and check it before touching the manager, which may be gone when they run.
 */
#include "game/shell/services/AdsManager.h"

#include "engine/core/GameObject.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/shell/analytics/FirebaseEventLogger.h"
#include "game/shell/debug/DEBUGGER.h"
#include "platform/Services.h"

#ifndef EMBER_AD_UNIT_ID
#define EMBER_AD_UNIT_ID "local-rewarded"
#endif

namespace {
constexpr const char* kAdKey = "Ad";
}

void AdsManager::Awake() {
  ProcessManager::Awake();
  if (duplicate()) return;
  _adUnitId = EMBER_AD_UNIT_ID;
}

void AdsManager::OnDestroy() {
  if (inst.get() == this) DropAd();
  ProcessManager::OnDestroy();
}

void AdsManager::Init() {
  auto& ads = platform::Services::Get().ads;
  if (!ads) return DEBUGGER::Log("ads: no ads service on this device", false);
  engine::Ref<AdsManager> self(&Ensure());
  ads->Initialize([self](const platform::Result<>& r) {
    if (!r.ok()) return DEBUGGER::Log("ads: the service did not start (" + r.error.message + ")", false);
    if (AdsManager* m = self.get()) m->LoadRewardedAd();
  });
}

void AdsManager::DropAd() {
  if (rewardedAd) rewardedAd->Destroy();
  rewardedAd.reset();
}

void AdsManager::LoadRewardedAd() {
  // The old ad goes before the request is made, so until the callback stores a new one
  // ShowRewardedAd does nothing.
  DropAd();
  auto& ads = platform::Services::Get().ads;
  if (!ads) return;
  engine::Ref<AdsManager> self(this);
  ads->LoadRewardedAd(_adUnitId, [self](const platform::Result<std::shared_ptr<platform::RewardedAd>>& r) {
    AdsManager* m = self.get();
    // A failed load leaves no ad until the next one closes or fails, or the next start.
    if (!m || !r.ok() || !r.value) return;
    m->rewardedAd = r.value;
    platform::RewardedAd& ad = *r.value;
    ad.fullScreenOpened.Subscribe([] { TimeScaleManager::SetTimeScale(0.0f, kAdKey); });
    ad.fullScreenClosed.Subscribe([self] {
      // Time is restored before the manager is checked, so the game resumes even when the manager
      // was destroyed while the ad was open.
      TimeScaleManager::SetTimeScale(1.0f, kAdKey);
      if (AdsManager* a = self.get()) a->LoadRewardedAd();
    });
    ad.fullScreenFailed.Subscribe([self](const platform::CallError& e) {
      DEBUGGER::Log("Rewarded ad failed to open full screen content with error : " + e.message, false);
      // The opened event may have stopped time under this key, so a failure restores it just as a
      // close does.
      TimeScaleManager::SetTimeScale(1.0f, kAdKey);
      if (AdsManager* a = self.get()) a->LoadRewardedAd();
    });
  });
}

void AdsManager::ShowRewardedAd(std::function<void()> rewardedCallback, std::string rewardType, bool timeDelay) {
  if (!rewardedAd || !rewardedAd->CanShowAd()) return;
  engine::Ref<AdsManager> self(this);
  rewardedAd->Show([self, rewardedCallback = std::move(rewardedCallback), rewardType = std::move(rewardType),
                    timeDelay](const platform::AdReward&) {
    FirebaseEventLogger::OnWatchAd(rewardType);
    // The event above is logged in any case, but payment needs a living manager because its
    // coroutine runs there.
    if (AdsManager* m = self.get()) m->StartCoroutine(m->Pay(rewardedCallback, timeDelay));
  });
}

engine::Routine AdsManager::Pay(std::function<void()> rewardedCallback, bool timeDelay) {
  if (timeDelay) co_await engine::WaitForSeconds(kRewardDelay);
  if (rewardedCallback) rewardedCallback();
}
