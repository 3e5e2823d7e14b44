/*
 * Starts the online services in one go and lets the caller poll for the end. Begin marks three
 * statuses NotCompleted and Done reads the same three, so Begin has to run first.
 */
#include "game/shell/standins/ServicesStartup.h"

#include "game/shell/analytics/AnalyticsCollection.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/loading/ApplicationStatus.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/services/FirebaseManager.h"
#include "game/shell/services/PrivacyManager.h"
#include "platform/Services.h"

namespace ServicesStartup {

void Begin() {
  using Type = ApplicationStatus::Type;
  SaveFileCollector::Initialize();
  auto& services = platform::Services::Get();
  // Without a reachability service the device counts as offline.
  ApplicationStatus::isConnected = services.reachability && services.reachability->connected();
  // Set before the starters below, so a status that one of them reports at once is not
  // overwritten.
  for (Type t : {Type::Firebase, Type::GDPR, Type::Authentification}) {
    ApplicationStatus::SetStatus(t, ApplicationStatus::Status::NotCompleted);
  }
  DEBUGGER::UpdateStatus();
  FirebaseManager::InitAll();
  PrivacyManager::Initialize();
  if (services.engineServices) {
    // The result is only logged; Done does not depend on it.
    services.engineServices->Initialize([](const platform::Result<>& r) {
      if (!r.ok()) DEBUGGER::Log("engine services did not start: " + r.error.message, false);
    });
  }
}

bool Done() {
  using Type = ApplicationStatus::Type;
  // Offline, the statuses are not looked at, even if all three are still NotCompleted.
  if (!ApplicationStatus::isConnected) return true;
  for (Type t : {Type::Firebase, Type::GDPR, Type::Authentification}) {
    if (ApplicationStatus::GetStatus(t) == ApplicationStatus::Status::NotCompleted) return false;
  }
  return true;
}

void ApplyAnalyticsConsent(std::optional<bool> consent) {
  PrivacyManager::SetAnalyticsConsent(consent ? *consent : AnalyticsCollection::StoredConsent());
}

}  // namespace ServicesStartup
