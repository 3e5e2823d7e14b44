/*
 * Runs the consent flow as a chain: a coroutine checks the connection and asks for the consent
 * information, its answer leads to the form, and the form's answer settles the GDPR status and may
 * start the ads. Errors along the way settle it as Failed. The analytics consent is separate and
 * depends on the Firebase status instead.
 */
#include "game/shell/services/PrivacyManager.h"

#include "game/shell/analytics/AnalyticsCollection.h"
#include "game/shell/analytics/FirebaseEventLogger.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/loading/ApplicationStatus.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/services/AdsManager.h"
#include "platform/Services.h"

namespace {

using Status = ApplicationStatus::Status;

void Log(const std::string& text) { DEBUGGER::Log(text, false); }

void SetGdpr(Status status) { ApplicationStatus::UpdateStatus(ApplicationStatus::Type::GDPR, status); }

std::string ErrorText(const platform::CallError& e) { return std::to_string(e.code) + "\n" + e.message; }

}  // namespace

void PrivacyManager::Awake() {
  ProcessManager::Awake();
  // A duplicate is already being destroyed and must not install the hook. The hook goes through
  // the static method, so it still answers false once the manager is gone.
  if (duplicate()) return;
  // The end-of-run burst asks this manager.
  FirebaseEventLogger::AnalyticsConsent = [] { return AnalyticsConsent(); };
}

void PrivacyManager::Initialize() {
  if (SaveFileCollector::isBeta) {
    SetGdpr(Status::Failed);
    return;
  }
  PrivacyManager& m = Ensure();
  m.StartCoroutine(m.ConsentFlow());
}

engine::Routine PrivacyManager::ConsentFlow() {
  // The connection is therefore looked at one frame after Initialize, not during it.
  co_await engine::NextFrame();
  if (!ApplicationStatus::isConnected) {
    Log("Consent Error: no connection");
    SetGdpr(Status::Failed);
    co_return;
  }
  auto& consent = platform::Services::Get().consent;
  if (!consent) {
    Log("Consent Error: no consent service on this device");
    SetGdpr(Status::Failed);
    co_return;
  }
  consent->Update([](const platform::Result<>& r) {
    if (!r.ok()) {
      Log("Consent Error 1\n" + ErrorText(r.error));
      SetGdpr(Status::Failed);
      return;
    }
    // The manager may have been destroyed before the answer came, hence the lookup through `inst`.
    if (PrivacyManager* m = inst.get()) m->OnConsentInformation();
  });
}

void PrivacyManager::OnConsentInformation() {
  auto& consent = platform::Services::Get().consent;
  if (!consent) {
    SetGdpr(Status::Failed);
    return;
  }
  consent->LoadAndShowFormIfRequired([](const platform::Result<>& r) {
    if (!r.ok()) {
      Log("Consent Error 2\n" + ErrorText(r.error));
      SetGdpr(Status::Failed);
      return;
    }
    // Success means that the form step ended without error. Whether ads may be requested is a
    // separate question, asked next.
    SetGdpr(Status::Success);
    auto& info = platform::Services::Get().consent;
    if (info && info->CanRequestAds()) AdsManager::Init();
  });
}

void PrivacyManager::SetAnalyticsConsent(bool canShow) {
  if (ApplicationStatus::GetStatus(ApplicationStatus::Type::Firebase) != Status::Success) return;
  Ensure().analyticsConsent = canShow;
  if (canShow) {
    if (auto& engineServices = platform::Services::Get().engineServices) engineServices->StartDataCollection();
  }
  AnalyticsCollection::Switch(canShow);
}
