/*
 * Runs the device's own local services together, from the dependency check through both sign-ins
 * to a database write and read. Each call waits for the one before it, since the access code needs
 * the game-services sign-in and the cloud sign-in needs the code. A second test shapes the set
 * through a settings file.
 */
#include <gtest/gtest.h>

#include "PlatformTest.h"
#include "platform/Services.h"

namespace platform::testing {
namespace {

namespace fs = std::filesystem;

class Platform_Services : public PlatformTest {};

// The start-up the game performs, on the services of this device.
TEST_F(Platform_Services, LocalSetSignsInAndKeepsTheCloudCopyUnderThePlayersId) {
  // No set was installed by this test, so Get supplies the local one, which keeps its files in the
  // services folder.
  ServiceSet& s = Services::Get();
  const fs::path folder = dir() / "services";
  EXPECT_TRUE(s.reachability->connected());
  // The answer type is spelled out because Await cannot deduce it from the lambda.
  ASSERT_TRUE(Await<std::monostate>([&](Callback<> cb) { s.cloudApp->CheckAndFixDependencies(cb); }).ok());
  ASSERT_TRUE(Await<std::monostate>([&](Callback<> cb) { s.gameServices->Authenticate(cb); }).ok());
  Result<Secret> code = Await<Secret>([&](Callback<Secret> cb) { s.gameServices->RequestServerSideAccess(true, cb); });
  ASSERT_TRUE(code.ok());
  Result<CloudUser> user =
      Await<CloudUser>([&](Callback<CloudUser> cb) { s.cloudAuth->SignInWithCredential(GameServicesCredential(code.value), cb); });
  ASSERT_TRUE(user.ok()) << user.error.message;

  const DatabasePath mine = DatabasePath().Child("users").Child(user.value.userId);
  ASSERT_TRUE(Await<std::monostate>([&](Callback<> cb) {
                s.database->SetRawJsonValue(mine, R"({"day":"d","allSaves":[{"saveVersion":1}]})", cb);
              }).ok());
  // A path reaches into the stored JSON, and "0" picks the first element of the allSaves array.
  Result<DataSnapshot> back =
      Await<DataSnapshot>([&](Callback<DataSnapshot> cb) { s.database->GetValue(mine.Child("allSaves").Child("0"), cb); });
  EXPECT_EQ(back.value.rawJson, R"({"saveVersion":1})");

  EXPECT_TRUE(fs::exists(folder / "player.json"));
  EXPECT_TRUE(fs::exists(folder / "database.json"));
  EXPECT_FALSE(fs::exists(folder / "analytics.jsonl")) << "collection is off until consent";
  EXPECT_EQ(AllFileBytes().find(code.value.Reveal()), std::string::npos);
}

TEST_F(Platform_Services, SettingsFileShapesTheLocalSet) {
  // Written before the set is made, so that the set starts out with these settings.
  WriteFile(dir() / "services" / "settings.json", R"({"reachable": false, "consentAnswer": "decline"})");
  ServiceSet s = MakeLocalServices();
  EXPECT_FALSE(s.reachability->connected());
  ASSERT_TRUE(Await<std::monostate>([&](Callback<> cb) { s.consent->Update(cb); }).ok());
  // The form is answered with the configured "decline", after which ads may not be requested.
  ASSERT_TRUE(Await<std::monostate>([&](Callback<> cb) { s.consent->LoadAndShowFormIfRequired(cb); }).ok());
  EXPECT_FALSE(s.consent->CanRequestAds());
}

}  // namespace
}  // namespace platform::testing
