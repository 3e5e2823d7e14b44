#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "game/shell/save/CloudSaveFile.h"
#include "game/shell/save/SaveCloud.h"
#include "platform/core/Secret.h"
#include "platform/database/DatabasePath.h"

// The game's side of the cloud services suite: it starts the suite, signs the player in with
// the platform's game services and then with the suite, reads the four remote values, keeps
// a copy of every save in the realtime database under the player's id and reads it back at
// start-up. Everything is optional: a failure sets a status of ApplicationStatus, writes a
// debug line, and the game goes on with the device's files. Answers apply on the main
// thread; a call that times out counts as failed, so no status stays NotCompleted.
class FirebaseManager {
 public:
  // The remote values, their defaults until a fetch has been activated.
  static inline std::string FeaturedHero;
  static inline double gameVersion = 0;
  static inline bool checkGameVersion = false;
  static inline double shopVersion = 0;
  // Cloud copies written in this process, and those sent that have not been answered yet
  // (what a process about to end waits for).
  static inline int cloudCopies = 0;
  static inline int copiesInFlight = 0;

  // Starts the suite, then (unless beta) the sign-in and the remote values.
  static void InitAll();
  static void Initialize() { InitAll(); }
  // The signed-in player's id; empty until sign-in succeeds.
  static const std::string& UserID() { return userId; }

  // Starts the cloud copy of a saved record and returns; the record is written to text before
  // it returns. Only when signed in and the device was online at start-up.
  static void SaveGame(const Base::SaveFile& saveData);
  // The newest cloud record, or none (not signed in, offline, nothing stored, a damaged or
  // unreadable record, a failed request: each with a debug line). Never an error.
  static void LoadData(SaveCloud::LoadDone done);
  // False only when the remote values demand a newer game than `versionText` (the
  // application's version by default), read as a decimal number with "." as its separator.
  static bool IsRightVersionOrNotInitialized();
  static bool IsRightVersionOrNotInitialized(std::string_view versionText);

  // The cloud record as read at start-up and extended by later copies; none before the first
  // read.
  static const std::optional<CloudSaveFile>& cloudSaveFile() { return cloudSaveFile_; }
  // Whether `day` (the record's stored time) falls on today's date in the device's time zone.
  // A day that does not read as a time is a new day.
  static bool IsSameDay(const std::optional<std::string>& day);

  // "" when a set of in-app defaults holds each of the four remote values with its kind (a
  // text, a number, a bool, a number), else what is wrong.
  static std::string RemoteDefaultsProblem(const nlohmann::json& values);

  // The save system's cloud side (SaveCloud::Get() answers it unless a test installs another).
  static SaveCloud& Cloud();

  // Tests: a process that has not started the suite.
  static void Reset();

 private:
  static void SignIn();
  static void SignInWithCode(const platform::Secret& code);
  // Signed in, the suite started, and the device online at start-up.
  static bool CloudReady();
  // "users" / the player's id.
  static platform::DatabasePath UserPath();
  static void FetchRemoteValues();
  static void ReadRemoteValues();

  static inline std::string userId;
  static inline std::optional<CloudSaveFile> cloudSaveFile_;
};
