#pragma once
#include <array>

#include "engine/util/EnumNames.h"

// The start-up statuses of the outside services and what the start-up learnt once. The
// loading scene starts the services through it and waits on it; the debug overlay, the
// cloud glue and the save orchestrator read it. Main thread.
class ApplicationStatus {
 public:
  enum class Type { Firebase = 0, GDPR = 1, Authentification = 2 };
  enum class Status { NotCompleted = 0, Success = 1, Failed = 2 };

  static Status GetStatus(Type type) { return statuses_[static_cast<size_t>(type)]; }
  // The status alone (tests); the services report through UpdateStatus.
  static void SetStatus(Type type, Status status) { statuses_[static_cast<size_t>(type)] = status; }
  // Sets the status of one service and refreshes the overlay's status text.
  static void UpdateStatus(Type type, Status status);

  // Once per process, from the loading scene: points the save files at the data folder,
  // takes the connection flag, sets the three statuses to NotCompleted, refreshes the
  // overlay, then starts the cloud suite with its sign-in, the consent flow and the engine's
  // own services, waiting for none of them.
  static void InitializeApp();
  // `isConnected` = the connection flag. True offline (nothing is waited for then), else
  // once none of the three statuses is NotCompleted.
  static bool ApplicationDoneInitializing(bool& isConnected);
  // The first base visit of this process has its record: later visits load the local save
  // themselves.
  static void SetFirstLoadIn() { FirstLoadIn = true; }

  // The network was reachable when the game started; not updated later.
  static inline bool isConnected = false;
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
