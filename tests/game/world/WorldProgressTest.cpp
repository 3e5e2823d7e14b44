/*
 * Checks plain world data without an engine fixture: how a finished level moves the saved
 * position, how wins are counted, which levels count as won, and how prestige points turn into
 * stat fractions. Positions are zero-based pairs of zone and level, and the frontier is the next
 * level to be won.
 */
#include <gtest/gtest.h>

#include "game/world/PrestiegeData.h"
#include "game/world/WorldProgressData.h"
#include "game/world/ZoneData.h"

namespace {

TEST(World_Progress, OnlyTheFrontierLevelMovesThePosition) {
  const struct {
    const char* what;
    int zone, level, currentZone, currentLevel;
    bool moved;
    int expectZone, expectLevel;
  } cases[] = {
      {"the last level of a zone opens the next zone", 2, 4, 2, 4, true, 3, 0},
      {"a level inside a zone", 1, 2, 1, 2, true, 1, 3},
      {"the very first level", 0, 0, 0, 0, true, 0, 1},
      {"a replayed earlier zone", 0, 1, 2, 3, false, 2, 3},
      {"a replayed earlier level of the zone", 2, 1, 2, 3, false, 2, 3},
  };
  // Level 4 is the last of a zone, so winning (2, 4) at that frontier gives (3, 0), while (1, 2)
  // gives (1, 3). A replay behind the frontier returns false and must leave both fields alone.
  for (const auto& c : cases) {
    WorldProgressData progress(5, 1);
    progress.currentZone = c.currentZone;
    progress.currentLevel = c.currentLevel;
    ZoneData zone;
    zone.zoneIndex = c.zone;
    EXPECT_EQ(progress.CompleteLevel(zone, c.level), c.moved) << c.what;
    EXPECT_EQ(progress.currentZone, c.expectZone) << c.what;
    EXPECT_EQ(progress.currentLevel, c.expectLevel) << c.what;
    EXPECT_EQ(progress.prestiegeLevel, 5) << c.what;
  }
}

TEST(World_Progress, TheWinStreakCountsWinsInARow) {
  WorldProgressData progress;
  progress.UpdateWinStreak(true);
  progress.UpdateWinStreak(true);
  EXPECT_EQ(progress.winStreak, 2);
  progress.UpdateWinStreak(false);
  // One loss clears the whole streak rather than taking one off.
  EXPECT_EQ(progress.winStreak, 0);
  progress.UpdateWinStreak(true);
  EXPECT_EQ(progress.winStreak, 1);
}

TEST(World_Progress, LevelsBehindTheFrontierAreWon) {
  WorldProgressData progress(0, 2);
  progress.currentZone = 3;
  progress.currentLevel = 2;
  EXPECT_EQ(progress.GetMaxCompletedZone(false), 3);
  // With true the result is 203, which fits 2 * 100 + 3 for the 2 passed to the constructor.
  EXPECT_EQ(progress.GetMaxCompletedZone(true), 203);
  EXPECT_TRUE(progress.IsLevelCompleted(2, 4));
  EXPECT_TRUE(progress.IsLevelCompleted(3, 1));
  // The frontier level itself is not yet won, so the comparison within a zone is strict.
  EXPECT_FALSE(progress.IsLevelCompleted(3, 2));
  EXPECT_FALSE(progress.IsLevelCompleted(4, 0));
  // A zone behind the frontier reports 5, one past its last index 4; a zone ahead reports 0.
  EXPECT_EQ(progress.GetCurrentLevelOfZone(1), 5);
  EXPECT_EQ(progress.GetCurrentLevelOfZone(3), 2);
  EXPECT_EQ(progress.GetCurrentLevelOfZone(7), 0);
}

TEST(World_Prestige, PointsBecomeFractionsOfTheirStat) {
  PrestiegeData p;
  p.damagePoints = 21;
  p.healthPoints = 21;
  p.heroPointPoints = 21;
  p.xpRatePoints = 100;
  p.damageReductionPoints = 50;
  p.attackSpeedPoints = 1;
  p.moveSpeedPoints = 10;
  p.sizePoints = 25;
  p.critPoints = 100;
  EXPECT_FLOAT_EQ(p.DAMAGE_AMOUNT(), 0.21f);
  EXPECT_FLOAT_EQ(p.HEALTH_AMOUNT(), 0.21f);
  // Hero points are worth 0.005 each (21 * 0.005 = 0.105), damage and health 0.01, and the other
  // stats 0.002, such as 50 * 0.002 = 0.1.
  EXPECT_FLOAT_EQ(p.HEROPOINT_AMOUNT(), 0.105f);
  EXPECT_FLOAT_EQ(p.XPRATE_AMOUNT(), 0.2f);
  EXPECT_FLOAT_EQ(p.DAMAGEREDUCTION_AMOUNT(), 0.1f);
  EXPECT_FLOAT_EQ(p.ATTACKSPEED_AMOUNT(), 0.002f);
  EXPECT_FLOAT_EQ(p.MOVESPEED_AMOUNT(), 0.02f);
  EXPECT_FLOAT_EQ(p.SIZE_AMOUNT(), 0.05f);
  EXPECT_FLOAT_EQ(p.CRIT_AMOUNT(), 0.2f);
  EXPECT_EQ(PrestiegeData().DAMAGE_AMOUNT(), 0.0f);
}

}  // namespace
