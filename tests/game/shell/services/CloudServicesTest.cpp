/*
 * Runs the start-up of the cloud services against scripted fakes and checks the statuses, log
 * lines and values it leaves behind. InitAll takes the suite's dependency check, then the
 * connection, the game services, their access code and the cloud sign-in; a failure at one step
 * settles the statuses of what depends on it. Remote values arrive on a separate fetch and feed
 * the update check. The results live in static members, so the table tests that run the start-up
 * call Fresh before each case.
 */
#include <functional>
#include <string>

#include "ServicesFixture.h"
#include "game/shell/save/SaveCloud.h"

namespace {

using namespace services_testing;
using platform::FakeStep;

class Shell_CloudServices : public ServicesTest {};

TEST_F(Shell_CloudServices, EachSignInFailurePointEndsInItsStatusAndLine) {
  // Each script breaks one step and leaves the earlier ones working. Firebase is therefore Success
  // in all rows but the first, where the suite itself cannot run and takes the sign-in down with
  // it.
  const struct {
    const char* name;
    std::function<void(platform::FakeServices&)> script;
    Status firebase, auth;
    const char* line;
  } cases[] = {
      {"the suite cannot run", [](auto& f) { f.cloudApp->checkDependencies.Then(FakeStep<>::Failure("unavailable")); },
       Status::Failed, Status::Failed, "Could not resolve all Firebase dependencies"},
      {"offline", [](auto&) { ApplicationStatus::isConnected = false; }, Status::Success, Status::Failed,
       "Authentication failed: No internet"},
      {"game services", [](auto& f) { f.gameServices->authenticate.Then(FakeStep<>::Failure("no player")); },
       Status::Success, Status::Failed, "Authentication failed: Failed: no player"},
      {"access code", [](auto& f) { f.gameServices->serverAccess.Then(FakeStep<platform::Secret>::Failure("denied")); },
       Status::Success, Status::Failed, "Sing in failed at server side access"},
      {"canceled", [](auto& f) { f.cloudAuth->signIn.Then(FakeStep<platform::CloudUser>::Canceled()); }, Status::Success,
       Status::Failed, "Sing in canceled"},
      {"faulted", [](auto& f) { f.cloudAuth->signIn.Then(FakeStep<platform::CloudUser>::Failure("bad credential")); },
       Status::Success, Status::Failed, "Sing in faulted"},
      {"no answer", [](auto& f) { f.cloudAuth->signIn.Then(FakeStep<platform::CloudUser>::NoAnswer()); },
       Status::Success, Status::Failed, "Sing in faulted"},  // timed out
      {"signed in", [](auto&) {}, Status::Success, Status::Success, "Signed in with id: fake-player"},
  };
  for (const auto& c : cases) {
    Fresh();
    // The script has to follow Fresh, which installs new fakes and sets isConnected back to true;
    // the offline case would otherwise be undone.
    c.script(fakes);
    FirebaseManager::InitAll();
    // Steps one second past the default timeout, so that the call without an answer ends as a
    // failure too. It shares its status and line with the faulted case.
    SettleAll();
    EXPECT_EQ(Of(Type::Firebase), c.firebase) << c.name;
    EXPECT_EQ(Of(Type::Authentification), c.auth) << c.name;
    EXPECT_TRUE(log().Contains(c.line)) << c.name << ": " << c.line;
    EXPECT_EQ(FirebaseManager::UserID(), c.auth == Status::Success ? "fake-player" : "") << c.name;
    EXPECT_FALSE(log().Contains(fakes.gameServices->accessCode.Reveal())) << "the access code is never written";
  }
}

TEST_F(Shell_CloudServices, ABetaBuildSkipsSignInAndTheRemoteValues) {
  SaveFileCollector::isBeta = true;
  FirebaseManager::InitAll();
  SettleAll();
  EXPECT_EQ(Of(Type::Firebase), Status::Success);
  // Skipping ends as Failed, not as NotCompleted, although no sign-in call was made.
  EXPECT_EQ(Of(Type::Authentification), Status::Failed);
  EXPECT_EQ(fakes.gameServices->authenticate.calls(), 0);
  EXPECT_EQ(fakes.remoteConfig->fetch.calls(), 0);
}

TEST_F(Shell_CloudServices, RemoteValuesAreReadOnceActivatedAndKeepTheirDefaultsOtherwise) {
  const nlohmann::json all = {
      {"featured_hero", "Matilda"}, {"game_version_double", 1.3}, {"check_android", true}, {"shop_android", 4}};
  nlohmann::json noFlag = all;
  // Only this key is missing. The version read before it keeps 1.3, while the shop value after it
  // stays at 0 although the server has 4.
  noFlag.erase("check_android");
  const struct {
    const char* name;
    nlohmann::json server;
    bool fetchFails;
    std::string hero;
    double version;
    bool check;
    double shop;
  } cases[] = {
      {"fetched", all, false, "Matilda", 1.3, true, 4},
      {"fetch failed", all, true, "", 0, false, 0},
      // The reading stops at the missing value; those before it keep what they read.
      {"a key missing", noFlag, false, "Matilda", 1.3, false, 0},
  };
  for (const auto& c : cases) {
    // Fresh also resets the manager's static values. Without that, the failed fetch would still
    // show the hero and versions of the case before.
    Fresh();
    fakes.remoteConfig->serverValues = c.server;
    if (c.fetchFails) fakes.remoteConfig->fetch.Then(FakeStep<>::Failure("server down"));
    FirebaseManager::InitAll();
    SettleAll();
    EXPECT_EQ(FirebaseManager::FeaturedHero, c.hero) << c.name;
    EXPECT_DOUBLE_EQ(FirebaseManager::gameVersion, c.version) << c.name;
    EXPECT_EQ(FirebaseManager::checkGameVersion, c.check) << c.name;
    EXPECT_DOUBLE_EQ(FirebaseManager::shopVersion, c.shop) << c.name;
  }
  // Fresh clears the log before each case, so this line can only come from the last row. The case
  // with the missing key has to stay last.
  EXPECT_TRUE(log().Contains("remote config not read: no value \"check_android\""));
}

// An answer of false means that an update is needed. A remote version of 0, the value kept when
// nothing was fetched, lets any of these games through. Text after the leading number is ignored,
// so "0.1.0" counts as 0.1, and "one" fails against 1.0.
TEST_F(Shell_CloudServices, TheUpdateCheckAsksForANewerGameOnlyWhenTold) {
  const struct {
    bool check;
    double remote;
    const char* app;
    bool right;
  } cases[] = {
      {true, 1.3, "1.2", false}, {true, 1.3, "1.3", true}, {true, 0, "1.2", true},   {false, 1.3, "1.2", true},
      {true, 1.3, "1.10", false},  // decimal, not a release number: 1.10 is 1.1
      {true, 0.1, "0.1.0", true},  {true, 0.2, "0.1.0", false}, {true, 1.0, "one", false},
  };
  for (const auto& c : cases) {
    FirebaseManager::checkGameVersion = c.check;
    FirebaseManager::gameVersion = c.remote;
    EXPECT_EQ(FirebaseManager::IsRightVersionOrNotInitialized(c.app), c.right) << c.remote << " vs " << c.app;
  }
}

TEST_F(Shell_CloudServices, TheSaveSystemsCloudSideIsTheManagerUnlessATestInstallsOne) {
  // Compares addresses: with no other cloud side installed, both calls have to give the very same
  // object, so ids and crash lines pass straight through the manager.
  EXPECT_EQ(&SaveCloud::Get(), &FirebaseManager::Cloud());
  SignIn();
  EXPECT_EQ(SaveCloud::Get().PlayerId(), "fake-player");
  SaveCloud::Get().LogCrash("Parse error: x");
  EXPECT_EQ(fakes.crashLog->lines, std::vector<std::string>{"Parse error: x"});
  EXPECT_TRUE(fakes.crashLog->reportUncaughtAsFatal);
}

}  // namespace
