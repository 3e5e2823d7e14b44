#pragma once
#include <gtest/gtest.h>

#include <optional>

#include "game/shell/analytics/FirebaseEventLogger.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/loading/ApplicationStatus.h"
#include "game/shell/save/SaveClock.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/services/FirebaseManager.h"
#include "platform/fakes/FakeServices.h"
#include "support/EngineTest.h"

namespace services_testing {

using Status = ApplicationStatus::Status;
using Type = ApplicationStatus::Type;

// The game's service managers on the platform fakes: a process that has not started its
// services, online, with the debug overlay (so debug lines reach the log) and a fixed clock.
class ServicesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    fakes = platform::FakeServices::Install();
    ApplicationStatus::Reset();
    ApplicationStatus::isConnected = true;
    FirebaseManager::Reset();
    FirebaseEventLogger::Reset();
    SaveFileCollector::isBeta = false;
    SaveClock::SetNow(kNow);
    DEBUGGER::Create();
  }
  void TearDown() override {
    EngineTest::TearDown();
    SaveClock::SetNow(std::nullopt);
    SaveFileCollector::isBeta = false;
    FirebaseEventLogger::Reset();
    FirebaseManager::Reset();
    ApplicationStatus::Reset();
    platform::Services::Uninstall();
  }

 public:
  // A process that has not started its services, with new fakes.
  void Fresh() {
    fakes = platform::FakeServices::Install();
    ApplicationStatus::Reset();
    ApplicationStatus::isConnected = true;
    FirebaseManager::Reset();
    log().Clear();
  }
  static Status Of(Type t) { return ApplicationStatus::GetStatus(t); }
  // Long enough for every fake answer, and for a call that never answers to time out.
  void SettleAll() { StepSeconds(platform::AsyncService::kDefaultTimeoutSeconds + 1.0); }
  // The suite started and the player signed in, with nothing read from the cloud yet.
  void SignIn() {
    FirebaseManager::InitAll();
    StepSeconds(0.5);
    ASSERT_EQ(Of(Type::Authentification), Status::Success);
  }

  static inline const SaveClock::TimePoint kNow = SaveClock::Utc(2024, 5, 2, 12, 0, 0);
  platform::FakeServices fakes;
};

}  // namespace services_testing
