/*
 * Starts the outside services and tells the loading screen when to stop waiting. InitializeApp
 * fills the shared status table and the connection flag, services report later through
 * UpdateStatus, and ApplicationDoneInitializing is polled from frame to frame until the table has
 * settled.
 */
#include "game/shell/loading/ApplicationStatus.h"

#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/services/FirebaseManager.h"
#include "game/shell/services/PrivacyManager.h"
#include "platform/Services.h"

namespace {
constexpr ApplicationStatus::Type kAll[] = {ApplicationStatus::Type::Firebase, ApplicationStatus::Type::GDPR,
                                            ApplicationStatus::Type::Authentification};
}  // namespace

void ApplicationStatus::UpdateStatus(Type type, Status status) {
  SetStatus(type, status);
  DEBUGGER::UpdateStatus();
}

void ApplicationStatus::InitializeApp() {
  SaveFileCollector::Initialize();
  auto& services = platform::Services::Get();
  isConnected = services.reachability && services.reachability->connected();
  // Reset before the services start, so an early answer is not wiped and then waited for.
  for (Type t : kAll) SetStatus(t, Status::NotCompleted);
  DEBUGGER::UpdateStatus();
  FirebaseManager::InitAll();
  PrivacyManager::Initialize();
  if (services.engineServices) {
    services.engineServices->Initialize([](const platform::Result<>& r) {
      if (!r.ok()) DEBUGGER::Log("engine services did not start: " + r.error.message, false);
    });
  }
}

bool ApplicationStatus::ApplicationDoneInitializing(bool& connected) {
  connected = isConnected;
  if (!isConnected) return true;
  for (Type t : kAll) {
    // Failed counts as an answer, so a broken service does not hold up the start.
    if (GetStatus(t) == Status::NotCompleted) return false;
  }
  return true;
}
