/*
 * Checks how a save record turns its stored last login into time away and a new-day answer, and
 * which date texts SaveClock reads and writes. The expected seconds count from the fixture's
 * clock, which stands at 00:10 UTC on 2024-05-02. WithLogin fills in just the login text, and the
 * record then parses it against that clock when asked.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "game/shell/save/SaveClock.h"
#include "game/shell/save/SaveFile.h"
#include "game/shell/save/SaveFixture.h"

namespace {

class Save_Time : public savetest::SaveTest {};

Base::SaveFile WithLogin(const std::string& text) {
  Base::SaveFile s;
  s.miscSaveFile.lastLogin = text;
  return s;
}

TEST_F(Save_Time, TimeAwayAndNewDayAreUtcWhateverTheDeviceZone) {
  for (const char* zone : {"UTC0", "EST5EDT", "JST-9", "NZST-12"}) {
    SCOPED_TRACE(zone);
    ::setenv("TZ", zone, 1);
    ::tzset();
    // From 23:30 to 00:10 is 40 minutes, or 2400 seconds, across UTC midnight. In EST5EDT both
    // moments fall on May 1 and in JST-9 both on May 2, so a local date would miss the new day.
    const Base::SaveFile s = WithLogin("2024-05-01T23:30:00.0000000Z");
    EXPECT_TRUE(s.IsNewDay());
    EXPECT_FLOAT_EQ(s.SecondsSinceLastOnline(), 2400.0f);
  }
  ::unsetenv("TZ");
  ::tzset();
  EXPECT_FALSE(WithLogin("2024-05-02T00:00:00.0000000Z").IsNewDay());
}

TEST_F(Save_Time, TimeAwayIsComputedOncePerRecord) {
  const Base::SaveFile s = WithLogin("2024-05-02T00:00:00.0000000Z");
  EXPECT_FLOAT_EQ(s.SecondsSinceLastOnline(), 600.0f);
  // The record keeps its first answer, so the moved clock changes nothing for s. A new record with
  // the same login gets 5 h + 10 min = 18600 s.
  SaveClock::SetNow(kNow + std::chrono::hours(5));
  EXPECT_FLOAT_EQ(s.SecondsSinceLastOnline(), 600.0f);
  EXPECT_FLOAT_EQ(WithLogin("2024-05-02T00:00:00.0000000Z").SecondsSinceLastOnline(), 5 * 3600.0f + 600.0f);
}

TEST_F(Save_Time, AClockSetBackCreditsNoTime) {
  // This login lies 23 h 50 min ahead of the clock; the result stops at zero instead of going
  // negative.
  const Base::SaveFile s = WithLogin("2024-05-03T00:00:00.0000000Z");
  EXPECT_EQ(s.SecondsSinceLastOnline(), 0.0f);
}

TEST_F(Save_Time, AnUnreadableLoginCountsAsNoTimeAndIsReported) {
  const Base::SaveFile s = WithLogin("5/1/2024 11:30:00 PM");
  EXPECT_EQ(s.SecondsSinceLastOnline(), 0.0f);
  ASSERT_EQ(cloud.crashLog.size(), 1u);
  EXPECT_EQ(cloud.crashLog[0], "Parse error: 5/1/2024 11:30:00 PM, Id: player-7");
  // Nothing was kept, so the next call tries again.
  EXPECT_EQ(s.SecondsSinceLastOnline(), 0.0f);
  EXPECT_EQ(cloud.crashLog.size(), 2u);
  // The time away falls back to zero on bad text, but the new-day question has no fallback and
  // throws.
  try {
    (void)s.IsNewDay();
    ADD_FAILURE() << "IsNewDay must raise the parse error";
  } catch (const Base::LastLoginError& e) {
    EXPECT_STREQ(e.what(), "Parse error: 5/1/2024 11:30:00 PM, Id: player-7");
  }
}

TEST_F(Save_Time, DatesUseOneInvariantForm) {
  EXPECT_EQ(SaveClock::Format(SaveClock::Utc(2024, 5, 1, 10, 20, 30)), "2024-05-01T10:20:30.0000000Z");
  EXPECT_EQ(SaveClock::Format(SaveClock::Utc(2024, 5, 1, 10, 20, 30) + SaveClock::Ticks(1234567)),
            "2024-05-01T10:20:30.1234567Z");

  struct Case {
    const char* text;
    std::optional<SaveClock::TimePoint> expected;
  };
  const auto t = SaveClock::Utc(2024, 5, 1, 10, 20, 30);
  // Offsets are subtracted: 12:20:30+02:00 and 05:20:30-05:00 both give 10:20:30 UTC. Digits past
  // the seventh are cut, not rounded, so .123456789 becomes 1234567 ticks.
  const Case cases[] = {
      {"2024-05-01T10:20:30.0000000Z", t},
      {"2024-05-01T10:20:30Z", t},
      {"2024-05-01T10:20:30", t},  // no zone: UTC, never the device's zone
      {"2024-05-01T12:20:30.0000000+02:00", t},
      {"2024-05-01T05:20:30-05:00", t},
      {"2024-05-01T10:20:30.5Z", t + std::chrono::milliseconds(500)},
      {"2024-05-01T10:20:30.123456789Z", t + SaveClock::Ticks(1234567)},
      {"0001-01-01T00:00:00Z", SaveClock::Utc(1, 1, 1)},
      {"9999-12-31T23:59:59Z", SaveClock::Utc(9999, 12, 31, 23, 59, 59)},
      {"2024-02-30T10:20:30Z", std::nullopt},
      {"2024-05-01T24:00:00Z", std::nullopt},
      {"2024-05-01 10:20:30Z", std::nullopt},
      {"2024-05-01T10:20:30.Z", std::nullopt},
      {"2024-05-01T10:20:30+2:00", std::nullopt},
      {"2024-05-01T10:20:30Zjunk", std::nullopt},
      {"05/01/2024 10:20:30", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SaveClock::Parse(c.text), c.expected);
  }
}

}  // namespace
