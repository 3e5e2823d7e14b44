#pragma once
#include <filesystem>
#include <optional>

#include "engine/events/Event.h"
#include "platform/cloud/CloudApp.h"
#include "platform/cloud/CloudAuth.h"
#include "platform/cloud/CrashLog.h"

namespace platform {

class LocalGameServices;

// The suite on this device is always available, after a simulated delay.
class LocalCloudApp final : public CloudApp {
 public:
  explicit LocalCloudApp(double delaySeconds = 0.1) : delay_(delaySeconds) {}

 protected:
  void DoCheckDependencies(Reply<> reply) override;

 private:
  double delay_;
};

// Signs in with a code the local game services issued; the user id is the player id.
// `games` must outlive it.
class LocalCloudAuth final : public CloudAuth {
 public:
  LocalCloudAuth(LocalGameServices& games, double delaySeconds = 0.1) : games_(games), delay_(delaySeconds) {}
  std::optional<CloudUser> currentUser() const override { return user_; }

 protected:
  void DoSignIn(Credential credential, Reply<CloudUser> reply) override;

 private:
  LocalGameServices& games_;
  double delay_;
  std::optional<CloudUser> user_;
};

// Crash-report lines appended to a text file, each stamped with the UTC time.
class LocalCrashLog final : public CrashLog {
 public:
  explicit LocalCrashLog(std::filesystem::path file) : file_(std::move(file)) {}
  ~LocalCrashLog() override;
  void Log(std::string_view line) override;
  void SetReportUncaughtAsFatal(bool on) override;

 private:
  void Write(std::string_view kind, std::string_view line);
  std::filesystem::path file_;
  engine::EventToken token_ = 0;
  bool failed_ = false;
};

}  // namespace platform
