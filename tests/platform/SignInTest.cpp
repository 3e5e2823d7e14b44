/*
 * Follows the sign-in chain on the local services: the game-services sign-in opens the player
 * file, an access code is requested, and the cloud sign-in exchanges that code for a user. The
 * tests check that the player id survives a restart, that the code leaves no trace in the log or
 * on disk, that a code works once, and that a damaged player file is refused without being
 * changed.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "PlatformTest.h"
#include "platform/cloud/LocalCloud.h"
#include "platform/gameservices/LocalGameServices.h"

namespace platform::testing {
namespace {

namespace fs = std::filesystem;

class Platform_SignIn : public PlatformTest {
 protected:
  fs::path playerFile() const { return dir() / "player.json"; }
  // Each call builds a new service over the same player file, so calling it again stands for a
  // restart of the game.
  std::unique_ptr<LocalGameServices> Games() {
    LocalGameServicesOptions o;
    o.playerFile = playerFile();
    return std::make_unique<LocalGameServices>(o);
  }
  Result<> Authenticate(GameServices& g) {
    return Await<std::monostate>([&](Callback<> cb) { g.Authenticate(std::move(cb)); });
  }
  Result<Secret> Code(GameServices& g, bool refresh) {
    return Await<Secret>([&](Callback<Secret> cb) { g.RequestServerSideAccess(refresh, std::move(cb)); });
  }
  Result<CloudUser> SignIn(CloudAuth& auth, Secret code) {
    return Await<CloudUser>(
        [&](Callback<CloudUser> cb) { auth.SignInWithCredential(GameServicesCredential(code), std::move(cb)); });
  }
};

TEST_F(Platform_SignIn, WholeChainSignsInWithTheStablePlayerId) {
  // Kept outside the block, whose end destroys the first pair of services; the second pair can
  // then know the id only from the file.
  std::string firstId;
  {
    auto games = Games();
    LocalCloudAuth auth(*games);
    ASSERT_TRUE(Authenticate(*games).ok());
    Result<Secret> code = Code(*games, true);
    ASSERT_TRUE(code.ok());
    Result<CloudUser> user = SignIn(auth, code.value);
    ASSERT_TRUE(user.ok()) << user.error.message;
    firstId = user.value.userId;
    EXPECT_EQ(firstId.size(), 32u);
    EXPECT_EQ(auth.currentUser()->userId, firstId);
  }
  auto again = Games();
  LocalCloudAuth auth(*again);
  ASSERT_TRUE(Authenticate(*again).ok());
  EXPECT_EQ(SignIn(auth, Code(*again, true).value).value.userId, firstId) << "the id is created once and kept";
}

TEST_F(Platform_SignIn, AccessCodeIsNeverLoggedNorStored) {
  auto games = Games();
  LocalCloudAuth auth(*games);
  ASSERT_TRUE(Authenticate(*games).ok());
  Result<Secret> code = Code(*games, true);
  ASSERT_TRUE(code.ok());
  const std::string revealed = code.value.Reveal();
  // The searches below mean something only for a long text: an empty one would be found in every
  // message.
  ASSERT_GE(revealed.size(), 32u);
  ASSERT_TRUE(SignIn(auth, code.value).ok());

  std::ostringstream printed;
  printed << code.value;
  EXPECT_EQ(printed.str(), "[secret]");
  // Covers all that was logged during the test, the sign-in included.
  for (const auto& e : log().entries()) EXPECT_EQ(e.message.find(revealed), std::string::npos) << e.message;
  EXPECT_EQ(AllFileBytes().find(revealed), std::string::npos);
}

TEST_F(Platform_SignIn, CodesAreSingleUseAndRefreshedOnRequest) {
  auto games = Games();
  LocalCloudAuth auth(*games);
  EXPECT_EQ(Code(*games, true).status, CallStatus::Failed) << "no code before the game-services sign-in";
  ASSERT_TRUE(Authenticate(*games).ok());
  // Without refresh the same code comes back; with refresh a new one replaces it, and the first is
  // refused from then on.
  Secret first = Code(*games, false).value;
  EXPECT_TRUE(Code(*games, false).value == first) << "without refresh the outstanding code is kept";
  Secret fresh = Code(*games, true).value;
  EXPECT_FALSE(fresh == first);

  Result<CloudUser> stale = SignIn(auth, first);
  EXPECT_EQ(stale.status, CallStatus::Failed);
  EXPECT_EQ(stale.error.message, "the access code was not accepted");
  // The refused code must leave no user behind, which is checked before the fresh code signs one
  // in.
  EXPECT_FALSE(auth.currentUser());
  EXPECT_TRUE(SignIn(auth, fresh).ok());
  EXPECT_EQ(SignIn(auth, fresh).status, CallStatus::Failed) << "a code is used up by its sign-in";
  // An empty secret is told apart from a code that is wrong or used up by its own message.
  EXPECT_EQ(SignIn(auth, Secret()).error.message, "the credential holds no access code");
}

TEST_F(Platform_SignIn, DamagedOrUnsafePlayerFileFailsSignInAndIsKept) {
  // The problem is only a part of the expected message, which is why it is searched for and not
  // compared whole.
  struct Case {
    std::string text;
    std::string problem;
  } cases[] = {
      {"{\"playerId\": ", "not a JSON object"},
      {R"({"playerId": 12})", "playerId: must be a text"},
      {R"({"playerId": "../other"})", "may not hold '/'"},
      {R"({"playerId": ""})", "may not be empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    WriteFile(playerFile(), c.text);
    // A new service for each row, so that no id or state from the row before can hide a failure to
    // read the file.
    auto games = Games();
    Result<> r = Authenticate(*games);
    EXPECT_EQ(r.status, CallStatus::Failed);
    EXPECT_NE(r.error.message.find(c.problem), std::string::npos) << r.error.message;
    // Compares the file byte for byte with what was written, so even a repair or reformatting
    // would be noticed.
    EXPECT_EQ(ReadFile(playerFile()), c.text) << "an id that may own cloud data is never replaced";
    EXPECT_TRUE(games->playerId().empty());
  }
}

}  // namespace
}  // namespace platform::testing
