/*
 * Checks how the local remote config moves values from its source file to the game. Defaults come
 * from an asset, a fetch reads the override file in the test's folder, and only an activation
 * makes the fetched values visible to GetValue. The tests therefore write the file, fetch,
 * activate and then read, in that order. Damaged sources, time-outs, reuse of a recent fetch and
 * the conversions of a single value are covered as well.
 */
#include <gtest/gtest.h>

#include "PlatformTest.h"
#include "engine/assets/Resources.h"
#include "platform/remoteconfig/LocalRemoteConfig.h"

namespace platform::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class Platform_RemoteConfig : public PlatformTest {
 protected:
  fs::path overrideFile() const { return dir() / "remote_config.json"; }
  // The asset name can be replaced so that a test can supply broken defaults.
  std::unique_ptr<LocalRemoteConfig> Make(std::string asset = "Config/RemoteConfigDefaults") {
    LocalRemoteConfigOptions o;
    o.overrideFile = overrideFile();
    o.defaultsAsset = std::move(asset);
    return std::make_unique<LocalRemoteConfig>(o);
  }
  // A maximum age of 0 asks for a new read of the source, which is what most tests here need after
  // rewriting the file.
  Result<> Fetch(RemoteConfig& rc, double maxAge = 0) {
    std::optional<Result<>> r;
    rc.Fetch(maxAge, Into(r));
    StepUntil(r);
    return *r;
  }
  // The answer's value tells whether newly fetched values became active, apart from whether the
  // call succeeded.
  Result<bool> Activate(RemoteConfig& rc) {
    std::optional<Result<bool>> r;
    rc.Activate(Into(r));
    StepUntil(r);
    return *r;
  }
};

TEST_F(Platform_RemoteConfig, DefaultsComeFromTheAssetUntilFetchedValuesAreActivated) {
  auto rc = Make();
  EXPECT_EQ(rc->GetValue("featured_hero")->AsString(), "Lysander");
  EXPECT_EQ(rc->GetValue("check_android")->AsBool(), false);
  EXPECT_EQ(rc->GetValue("game_version_double")->AsDouble(), 0.0);
  EXPECT_FALSE(rc->GetValue("missing_key"));

  WriteFile(overrideFile(), R"({"game_version_double": 1.3, "check_android": true})");
  std::optional<Result<>> fetched;
  // Called directly, because the Fetch helper steps until the answer is in and the pending status
  // could no longer be seen.
  rc->Fetch(0, Into(fetched));
  EXPECT_EQ(rc->lastFetch().lastFetchStatus, FetchStatus::Pending);
  // The two steps bracket the simulated delay: no answer after 0.45 s, an answer by 0.55 s.
  StepSeconds(0.45);
  EXPECT_FALSE(fetched) << "the fetch takes its simulated delay";
  StepSeconds(0.1);
  ASSERT_TRUE(fetched && fetched->ok());
  EXPECT_EQ(rc->lastFetch().lastFetchStatus, FetchStatus::Success);
  EXPECT_EQ(rc->GetValue("game_version_double")->AsDouble(), 0.0) << "fetched is not active yet";

  EXPECT_TRUE(Activate(*rc).value);
  EXPECT_EQ(rc->GetValue("game_version_double")->AsDouble(), 1.3);
  EXPECT_EQ(rc->GetValue("check_android")->AsBool(), true);
  EXPECT_EQ(rc->GetValue("featured_hero")->AsString(), "Lysander") << "keys the source lacks keep their default";
  EXPECT_FALSE(Activate(*rc).value) << "nothing new to activate";
}

TEST_F(Platform_RemoteConfig, DamagedSourceFailsTheFetchAndKeepsTheActiveValues) {
  auto rc = Make();
  // Puts a good value of 4 in force first, so that each damaged source below has something it
  // could wrongly replace.
  WriteFile(overrideFile(), R"({"shop_android": 4})");
  ASSERT_TRUE(Fetch(*rc).ok());
  ASSERT_TRUE(Activate(*rc).ok());
  struct Case {
    std::string text;
    std::string reason;
  } cases[] = {
      {"{oops", "remote_config.json: malformed JSON"},
      {R"({"shop_android": [1]})", "remote_config.json: shop_android: must be a text, number or bool"},
      {"[1, 2]", "remote_config.json: must be an object of keys and values"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    WriteFile(overrideFile(), c.text);
    Result<> r = Fetch(*rc);
    EXPECT_EQ(r.status, CallStatus::Failed);
    EXPECT_EQ(rc->lastFetch().lastFetchStatus, FetchStatus::Failure);
    EXPECT_EQ(rc->lastFetch().failureReason, c.reason);
    // A failed fetch leaves nothing waiting, so this activation changes nothing and the value
    // stays 4.
    EXPECT_FALSE(Activate(*rc).value);
    EXPECT_EQ(rc->GetValue("shop_android")->AsDouble(), 4.0);
  }
}

TEST_F(Platform_RemoteConfig, TimedOutFetchIsTheLastFetchStatus) {
  LocalRemoteConfigOptions o;
  o.overrideFile = overrideFile();
  // The delay of 5 s outlasts the time-out of 1 s, so the call ends before the source answers.
  o.fetchDelaySeconds = 5;
  LocalRemoteConfig rc(o);
  rc.SetTimeout(1);
  Result<> r = Fetch(rc);
  EXPECT_EQ(r.status, CallStatus::TimedOut);
  EXPECT_EQ(rc.lastFetch().lastFetchStatus, FetchStatus::Failure);
  EXPECT_NE(rc.lastFetch().failureReason.find("timed out"), std::string::npos);
}

TEST_F(Platform_RemoteConfig, CacheAgeZeroAlwaysReadsTheSource) {
  auto rc = Make();
  WriteFile(overrideFile(), R"({"shop_android": 1})");
  ASSERT_TRUE(Fetch(*rc).ok());
  WriteFile(overrideFile(), R"({"shop_android": 2})");
  // The fetch just made is far younger than 3600 s, so this one succeeds without reading the 2 now
  // in the file. The later fetch with age 0 does read it.
  ASSERT_TRUE(Fetch(*rc, 3600).ok());
  Activate(*rc);
  EXPECT_EQ(rc->GetValue("shop_android")->AsDouble(), 1.0) << "a fresh enough fetch is reused";
  ASSERT_TRUE(Fetch(*rc, 0).ok());
  Activate(*rc);
  EXPECT_EQ(rc->GetValue("shop_android")->AsDouble(), 2.0);
}

TEST_F(Platform_RemoteConfig, ValueConversions) {
  // An empty optional means the value has no such reading. The text "0" reads as both the number 0
  // and false, "true" only as a flag, and "1.3x" as neither, since a number has to take up the
  // whole text.
  struct Case {
    json raw;
    std::string text;
    std::optional<double> number;
    std::optional<bool> flag;
  } cases[] = {
      {"1.3", "1.3", 1.3, std::nullopt}, {1.5, "1.5", 1.5, std::nullopt}, {true, "true", std::nullopt, true},
      {"true", "true", std::nullopt, true}, {"0", "0", 0.0, false},     {"1.3x", "1.3x", std::nullopt, std::nullopt},
      {"", "", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw.dump());
    ConfigValue v(c.raw);
    EXPECT_EQ(v.AsString(), c.text);
    EXPECT_EQ(v.AsDouble(), c.number);
    EXPECT_EQ(v.AsBool(), c.flag);
  }
}

TEST_F(Platform_RemoteConfig, BrokenDefaultsAssetIsAContentError) {
  const fs::path assets = dir() / "assets";
  WriteFile(assets / "Config" / "Bad.json", R"({"values": {"featured_hero": {"nested": 1}}})");
  // Set before Make, which loads the defaults. The echo is off only while the expected error is
  // logged, and both settings are put back before the checks because they are shared by the whole
  // process.
  engine::Resources::SetRoot(assets.string());
  engine::Debug::SetEcho(false);
  auto rc = Make("Config/Bad");
  engine::Debug::SetEcho(true);
  engine::Resources::SetRoot({});
  EXPECT_TRUE(log().Contains("Config/Bad.json: values: featured_hero: must be a text, number or bool",
                             engine::LogType::Error));
  EXPECT_FALSE(rc->GetValue("featured_hero"));
}

}  // namespace
}  // namespace platform::testing
