/*
 * Answers the cloud suite's calls on this device: a delayed dependency check, a sign-in that
 * redeems a game-services access code for a user id, and a crash log appended to a text file.
 * Sign-in redeems through the LocalGameServices object it was built with. The crash log listens to
 * engine messages only while fatal reporting is on.
 */
#include "platform/cloud/LocalCloud.h"

#include "engine/log/Debug.h"
#include "platform/core/Text.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/storage/DataFiles.h"

namespace platform {

void LocalCloudApp::DoCheckDependencies(Reply<> reply) {
  reply.Later(delay_, lifetime(), [] { return Result<>::Success(); });
}

void LocalCloudAuth::DoSignIn(Credential credential, Reply<CloudUser> reply) {
  // Runs after the delay and only if the call is still open, so a call that timed out first does
  // not redeem its code.
  reply.Later(delay_, lifetime(), [this, credential = std::move(credential)]() -> Result<CloudUser> {
    if (credential.provider != kGameServicesProvider) {
      return Result<CloudUser>::Failure("unsupported credential provider '" + Printable(credential.provider) + "'");
    }
    if (credential.accessCode.empty()) return Result<CloudUser>::Failure("the credential holds no access code");
    std::optional<std::string> id = games_.Redeem(credential.accessCode);
    if (!id) return Result<CloudUser>::Failure("the access code was not accepted");
    // Reached on success only; a failed sign-in leaves an earlier user in place.
    user_ = CloudUser{*id};
    return Result<CloudUser>::Success(*user_);
  });
}

// The subscribed handler holds `this`, so it must be removed before the object goes.
LocalCrashLog::~LocalCrashLog() { SetReportUncaughtAsFatal(false); }

void LocalCrashLog::Log(std::string_view line) { Write("log", line); }

void LocalCrashLog::SetReportUncaughtAsFatal(bool on) {
  // A nonzero token doubles as the "on" flag. Repeating a setting does nothing, so a second
  // subscription cannot write each fatal entry twice.
  if (on == (token_ != 0)) return;
  if (!on) {
    engine::Debug::logMessageReceived().Unsubscribe(token_);
    token_ = 0;
    return;
  }
  token_ = engine::Debug::logMessageReceived().Subscribe(
      [this](const std::string& message, const std::string& stack, engine::LogType type) {
        if (type == engine::LogType::Exception) Write("fatal", message + " | " + stack);
      });
}

void LocalCrashLog::Write(std::string_view kind, std::string_view line) {
  // One entry per line of the file: embedded line breaks would split an entry.
  std::string entry = UtcTimestamp() + " " + std::string(kind) + " " + Printable(line, 4000);
  std::string error = AppendLine(file_, entry);
  if (!error.empty() && !failed_) {
    failed_ = true;  // warn once; a warning per line would flood the log it depends on
    engine::Debug::LogWarning("crash log: " + error);
  }
}

}  // namespace platform
