/*
 * Cloud and game services that live in memory, so a test can script their answers and inspect what
 * they were asked. The asynchronous requests whose code is here go through a FakeCall, which gets
 * the reply, the service's lifetime() and a function that makes the success value. Synchronous
 * calls such as LogEvent or SetReportUncaughtAsFatal change the fake's own state at once. Tests
 * reach the scripts and records as public fields; what the service interface itself switches, such
 * as analytics collection, is private and changes through its methods.
 */
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/Analytics.h"
#include "platform/analytics/EngineServices.h"
#include "platform/cloud/CloudApp.h"
#include "platform/cloud/CloudAuth.h"
#include "platform/cloud/CrashLog.h"
#include "platform/database/JsonTree.h"
#include "platform/database/RealtimeDatabase.h"
#include "platform/fakes/FakeCall.h"
#include "platform/gameservices/GameServices.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace platform {

class FakeCloudApp final : public CloudApp {
 public:
  FakeCall<> checkDependencies;

 protected:
  void DoCheckDependencies(Reply<> reply) override {
    // A Reply<> carries no value, so the success function returns an empty std::monostate.
    checkDependencies.Answer(reply, lifetime(), [] { return std::monostate{}; });
  }
};

// Signs in as `userId` on success; keeps every credential it was given.
class FakeCloudAuth final : public CloudAuth {
 public:
  FakeCall<CloudUser> signIn;
  std::string userId = "fake-player";
  std::vector<Credential> credentials;

  std::optional<CloudUser> currentUser() const override { return user_; }
  // Changes the current user directly, without a sign-in request: nothing is added to
  // `credentials` and `signIn` is not used. SetSignedIn("p1") makes currentUser() return the user
  // p1, and nullopt signs out.
  void SetSignedIn(std::optional<std::string> id) {
    user_ = id ? std::optional<CloudUser>(CloudUser{*id}) : std::nullopt;
  }

 protected:
  void DoSignIn(Credential credential, Reply<CloudUser> reply) override;

 private:
  // Empty while nobody is signed in, which is how a new fake starts.
  std::optional<CloudUser> user_;
};

// A tree in memory: successful writes change `tree` and are listed in `writes`. Keys are
// checked as in every database; access rules are not applied.
class FakeDatabase final : public RealtimeDatabase {
 public:
  FakeCall<> set;
  FakeCall<DataSnapshot> get;
  JsonTree tree;
  std::vector<std::pair<DatabasePath, nlohmann::json>> writes;

 protected:
  void DoSet(const DatabasePath& path, nlohmann::json value, Reply<> reply) override;
  void DoGet(const DatabasePath& path, Reply<DataSnapshot> reply) override;
};

// Keeps the events logged while collection is on; counts the ones dropped while it is off.
class FakeAnalytics final : public Analytics {
 public:
  struct Event {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
  };
  std::vector<Event> events;
  int dropped = 0;

  void SetCollectionEnabled(bool on) override { enabled_ = on; }
  bool collectionEnabled() const override { return enabled_; }
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
  // Taken from `events`, so dropped events are not counted, and a test that clears the vector also
  // sets this back to 0.
  int64_t collectedEvents() const override { return static_cast<int64_t>(events.size()); }

 private:
  // Collection starts off: a test that expects events must first call SetCollectionEnabled(true).
  bool enabled_ = false;
};

// A successful fetch takes `serverValues`; activation makes the fetched values active.
class FakeRemoteConfig final : public RemoteConfig {
 public:
  FakeCall<> fetch;
  FakeCall<bool> activate;
  nlohmann::json defaults = nlohmann::json::object();
  nlohmann::json serverValues = nlohmann::json::object();
  nlohmann::json active = nlohmann::json::object();

  std::optional<ConfigValue> GetValue(std::string_view key) const override;

 protected:
  void DoFetch(double maxCacheAgeSeconds, Reply<> reply) override;
  void DoActivate(Reply<bool> reply) override;

 private:
  // Optional, so that having nothing fetched can be told from a fetched set that is empty.
  std::optional<nlohmann::json> fetched_;
};

class FakeCrashLog final : public CrashLog {
 public:
  std::vector<std::string> lines;
  bool reportUncaughtAsFatal = false;
  // Stores a copy, because the viewed text need not outlive the call.
  void Log(std::string_view line) override { lines.emplace_back(line); }
  void SetReportUncaughtAsFatal(bool on) override { reportUncaughtAsFatal = on; }
};

// Answers `accessCode` to every successful code request; records the refresh flags.
class FakeGameServices final : public GameServices {
 public:
  FakeCall<> authenticate;
  FakeCall<Secret> serverAccess;
  Secret accessCode{"fake-access-code"};
  std::vector<bool> forceRefreshFlags;

 protected:
  void DoAuthenticate(Reply<> reply) override {
    authenticate.Answer(reply, lifetime(), [] { return std::monostate{}; });
  }
  void DoRequestServerSideAccess(bool forceRefresh, Reply<Secret> reply) override {
    // Recorded before the request is answered, so requests that go on to fail are listed too.
    forceRefreshFlags.push_back(forceRefresh);
    // The member is read when the function runs, so a test that changes `accessCode` affects later
    // answers.
    serverAccess.Answer(reply, lifetime(), [this] { return accessCode; });
  }
};

class FakeEngineServices final : public EngineServices {
 public:
  FakeCall<> initialize;
  // Takes effect whether or not `initialize` was answered, and nothing sets it back: a test that
  // needs the unstarted state needs a new fake.
  void StartDataCollection() override { started_ = true; }
  bool dataCollectionStarted() const override { return started_; }

 protected:
  void DoInitialize(Reply<> reply) override {
    initialize.Answer(reply, lifetime(), [] { return std::monostate{}; });
  }

 private:
  bool started_ = false;
};

}  // namespace platform
