#pragma once
#include <array>

#include "engine/util/EnumNames.h"

// The start-up statuses of the outside services and what the start-up learnt once. Filled
// by the loading scene; read by the debug overlay and the save orchestrator.
class ApplicationStatus {
 public:
  enum class Type { Firebase = 0, GDPR = 1, Authentification = 2 };
  enum class Status { NotCompleted = 0, Success = 1, Failed = 2 };

  static Status GetStatus(Type type) { return statuses_[static_cast<size_t>(type)]; }
  static void SetStatus(Type type, Status status) { statuses_[static_cast<size_t>(type)] = status; }

  // The network was reachable when the game started.
  static inline bool isConnected = false;
  // Set once the first base visit of this process has begun: later visits load the local save
  // themselves.
  static inline bool FirstLoadIn = false;

  // Tests: back to a process that has not started up.
  static void Reset() {
    statuses_ = {};
    isConnected = false;
    FirstLoadIn = false;
  }

 private:
  static inline std::array<Status, 3> statuses_{};
};

EMBER_ENUM_NAMES(ApplicationStatus::Type, {ApplicationStatus::Type::Firebase, "Firebase"},
                 {ApplicationStatus::Type::GDPR, "GDPR"},
                 {ApplicationStatus::Type::Authentification, "Authentification"})
EMBER_ENUM_NAMES(ApplicationStatus::Status, {ApplicationStatus::Status::NotCompleted, "NotCompleted"},
                 {ApplicationStatus::Status::Success, "Success"}, {ApplicationStatus::Status::Failed, "Failed"})
