/*
 * Checks how experience is banked, drained into the current level and turned into level-ups. A
 * grant lands in a bank, each frame moves whole points from it toward the next level, and reaching
 * the need raises the level and opens an upgrade offer. The tests set the component's fields
 * directly or grant points through PlayerManager, then step frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/run/mods/Mod.h"
#include "RunFixture.h"
#include "game/skills/levelup/UpgradeManagerUI.h"

namespace {

class Run_Experience : public run_testing::PlayerTest {};

// Up to level 25 the need is 9 * 1.29^level plus the second argument times the level: level 2 with
// 8 gives 14.98 + 16 = 30.98.
TEST_F(Run_Experience, TheCurveGrowsByPowersThenByTenPercent) {
  const float at25 = 9.0f * std::pow(1.29f, 25.0f);
  EXPECT_NEAR(at25, PlayerExperience::kCurveAt25, 0.05f) << "the constant joins the two pieces";
  EXPECT_NEAR(PlayerExperience::Need(2, 8), 9.0f * 1.29f * 1.29f + 16.0f, 1e-3f);
  EXPECT_NEAR(PlayerExperience::Need(2, 8), 30.98f, 0.01f);
  EXPECT_NEAR(PlayerExperience::Need(25, 8), at25 + 200.0f, 0.05f);
  EXPECT_NEAR(PlayerExperience::Need(26, 8), 1.1f * (200.0f + 5235.8232f), 0.05f);
  // Past level 25 the linear part stays at 25 times the argument, and the whole sum grows by 1.1
  // per level: level 30 has five such factors.
  EXPECT_NEAR(PlayerExperience::Need(30, 19), std::pow(1.1f, 5.0f) * (25 * 19 + 5235.8232f), 0.05f);
  EXPECT_EQ(experience->level, 1);
  EXPECT_EQ(experience->experienceToLevelUp, 5.0f) << "level 1 needs 5, not the curve's value";
}

TEST_F(Run_Experience, TheBankDrainsWholePointsAndNeverBelowOne) {
  struct Case {
    float bank;
    float need;
    double frame;
    float taken;  // after one frame
  };
  const Case cases[] = {
      {0.5f, 40, 0.02, 0.0f},   // below 1: never drains
      {1.5f, 40, 0.02, 1.0f},   // keeps the half
      {10.0f, 40, 0.02, 1.0f},  // a step of 0.8 rounds down to 0: one a frame
      {10.0f, 32, 0.25, 8.0f},  // a level's need per second: 8 in a quarter second
      {3.5f, 32, 0.25, 3.0f},   // never more than the whole bank
  };
  // The drain is need times frame time, rounded down, then held between one point and the bank's
  // whole points. The bank must lose exactly what the level gains, so no fraction is lost.
  for (const Case& c : cases) {
    experience->experience = 0;
    experience->experienceToLevelUp = c.need;
    experience->experienceBank = c.bank;
    Step(1, c.frame);
    EXPECT_FLOAT_EQ(experience->experience, c.taken) << c.bank << " of " << c.need;
    EXPECT_FLOAT_EQ(experience->experienceBank, c.bank - c.taken);
  }
}

TEST_F(Run_Experience, ABigGrantLevelsUpOncePerFrameAndWaitsWhilePaused) {
  TimeScaleManager::SetTimeScale(0.0f, "Pause Menu");
  PlayerManager::GetExperience(1000.0f);
  Step(10);
  EXPECT_EQ(experience->level, 1);
  EXPECT_FLOAT_EQ(experience->experienceBank, 1000.0f);
  TimeScaleManager::SetTimeScale(1.0f, "Pause Menu");

  int level = experience->level;
  int offers = 0;
  // The frame limit ends the loop if the bank stops draining. An offer left open would cause that,
  // since the drain waits while the run is paused.
  for (int frame = 0; frame < 5000 && experience->experienceBank >= 1.0f; ++frame) {
    Step(1);
    EXPECT_LE(experience->level - level, 1);
    level = experience->level;
    // Each offer pauses the run until it is closed.
    if (UpgradeManager::IsActive()) {
      ++offers;
      UpgradeManager::CloseUpgradeManager();
    }
  }
  EXPECT_GT(experience->level, 5);
  // The run starts at level 1, so reaching level n takes n - 1 level-ups, each with its own offer.
  EXPECT_EQ(offers, experience->level - 1);
  EXPECT_FLOAT_EQ(experience->totalXp, 1000.0f);
  EXPECT_NEAR(experience->experienceToLevelUp, PlayerExperience::Need(experience->level, 8), 1e-3f);
}

TEST_F(Run_Experience, LevelUpClearsEnemyProjectilesAndOffersTheHealFromLevelEleven) {
  auto& arrow = engine::GameObject::Create("Enemy Arrow");
  GlobalEntitiesManager::AddProjectile(arrow);
  engine::Ref<engine::GameObject> shot(&arrow);
  experience->level = 10;
  experience->LevelUp();
  EXPECT_EQ(experience->level, 11);
  ASSERT_TRUE(UpgradeManager::IsActive());
  EXPECT_TRUE(UpgradeManagerUI::inst->healButton->gameObject().activeSelf());
  EXPECT_EQ(GlobalEntitiesManager::ProjectileCount(), 0u);
  // The projectile leaves the registry at once, but its object is only checked as gone after a
  // step.
  Step(1);
  EXPECT_FALSE(shot) << "destroyed";
  experience->level = 5;
  experience->LevelUp();
  EXPECT_FALSE(UpgradeManagerUI::inst->healButton->gameObject().activeSelf());
}

TEST_F(Run_Experience, TheBarSlidesInFromTheLeft) {
  auto& bar = engine::GameObject::Create("Fill");
  experience->experienceBar = &engine::RectTransform::Of(bar);
  experience->experience = 1.25f;
  experience->UpdateExperienceBar();
  // 1.25 of the 5 points needed fills a quarter, so the bar sits the missing 0.75 of 330 to the
  // left, at -247.5.
  EXPECT_NEAR(experience->experienceBar->anchoredPosition().x, 0.75f * -330.0f, 1e-3f);
  EXPECT_NEAR(experience->experienceBar->anchoredPosition().y, -0.3f, 1e-5f);
}

}  // namespace
