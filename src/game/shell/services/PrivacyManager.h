#pragma once
#include "engine/routine/Routine.h"
#include "game/shell/services/ProcessManager.h"

// Asks for the privacy consent the ads service needs (its consent information and form),
// reports it as the GDPR status, starts the ads once they may be requested, and keeps the
// player's separate analytics consent. One per process, kept across scene loads; a second
// copy destroys itself.
class PrivacyManager final : public ProcessManager<PrivacyManager> {
 public:
  static constexpr const char* kObjectName = "PrivacyManager";

  bool analyticsConsent = false;

  // The player allows analytics events; false without a manager.
  static bool AnalyticsConsent() { return inst && inst->analyticsConsent; }
  // Starts the consent flow (once per process), on the manager it creates when there is none.
  static void Initialize();
  // Stores and applies the analytics consent, only once the cloud suite has started:
  // analytics collection follows it, and consent starts the engine's data collection.
  static void SetAnalyticsConsent(bool canShow);

  void Awake() override;

 private:
  engine::Routine ConsentFlow();
  void OnConsentInformation();
};
