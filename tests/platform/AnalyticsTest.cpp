/*
 * Checks the two local logs: analytics events, written as one JSON object per line, and the crash
 * log, written as plain text lines. Both are gated by a switch that starts off, and what arrives
 * while it is off is dropped, not kept for later. The tests read the files back from the fixture's
 * directory to see what was really written.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "PlatformTest.h"
#include "engine/log/Debug.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/cloud/LocalCloud.h"

namespace platform::testing {
namespace {

namespace fs = std::filesystem;

class Platform_Analytics : public PlatformTest {
 protected:
  fs::path file() const { return dir() / "analytics.jsonl"; }
  std::vector<nlohmann::ordered_json> Lines() const {
    std::vector<nlohmann::ordered_json> out;
    std::istringstream in(ReadFile(file()));
    // Parsing throws on a broken line, so a partly written event fails the test. The ordered JSON
    // type keeps members as written instead of sorting them.
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
    return out;
  }
};

TEST_F(Platform_Analytics, EventsAreWrittenOnlyWhileCollectionIsOn) {
  LocalAnalytics analytics(file());
  EXPECT_FALSE(analytics.collectionEnabled()) << "off until consent";
  analytics.LogEvent("BossSpawn", {{"boss_name", std::string("Bodel")}});
  // Not even an empty file may appear before collection is switched on.
  EXPECT_FALSE(fs::exists(file()));

  analytics.SetCollectionEnabled(true);
  analytics.LogEvent("StartOfGame", {{"level", int64_t{3}},
                                     {"zone", std::string("Dark_Forest")},
                                     {"threatLevel", int64_t{2}},
                                     {"frame_rate", 59.5}});
  analytics.SetCollectionEnabled(false);
  analytics.LogEvent("watched_ad", {{"reward_type", std::string("gems")}});

  auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["event"], "StartOfGame");
  // Comparing the dumped text shows both order and kind: 3 stays an integer, 59.5 a fraction, and
  // zone stays ahead of threatLevel.
  EXPECT_EQ(lines[0]["params"].dump(), R"({"level":3,"zone":"Dark_Forest","threatLevel":2,"frame_rate":59.5})")
      << "parameters keep their order and kinds";
  EXPECT_TRUE(lines[0]["time"].is_string());
  EXPECT_EQ(analytics.collectedEvents(), 1) << "the dropped events do not count";
}

TEST_F(Platform_Analytics, TextThatIsNotUtf8IsWrittenEscapedNotThrown) {
  LocalAnalytics analytics(file());
  analytics.SetCollectionEnabled(true);
  analytics.LogEvent("GotSetBonus", {{"name", std::string("Holy\xFFKnight")}});
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  // The single byte 0xFF becomes four visible characters, a backslash followed by xFF, which
  // leaves the line valid JSON.
  EXPECT_EQ(lines[0]["params"]["name"], "Holy\\xFFKnight");
}

TEST_F(Platform_Analytics, CrashLogKeepsLinesAndUncaughtErrorsOnlyWhileReportingIsOn) {
  const fs::path crash = dir() / "crash.log";
  {
    LocalCrashLog crashLog(crash);
    // Plain log lines are written although fatal reporting is still off; the switch below concerns
    // uncaught exceptions.
    crashLog.Log("Parse error: abc, Id: p1\nsecond line");
    engine::Debug::LogException("before reporting");
    crashLog.SetReportUncaughtAsFatal(true);
    engine::Debug::LogException("uncaught boom");
    engine::Debug::LogError("a plain error is not a crash");
  }
  // The inner block has destroyed the crash log, so this exception must no longer reach the file.
  engine::Debug::LogException("after the log is gone");
  const std::string text = ReadFile(crash);
  // The line break is written as \x0A, so one entry stays on one line.
  EXPECT_NE(text.find(" log Parse error: abc, Id: p1\\x0Asecond line\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" fatal uncaught boom"), std::string::npos) << text;
  for (const char* absent : {"before reporting", "plain error", "after the log"}) {
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
  }
}

}  // namespace
}  // namespace platform::testing
