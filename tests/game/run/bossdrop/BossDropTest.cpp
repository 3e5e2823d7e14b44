/*
 * Plays the boss reward roll through BossDropScreen, from the number of reels drawn to the upgrade
 * taken. A roll goes through fixed stages: Show pauses the game, the reels appear, scroll and put
 * their wins into the queue, a tap shows a won card, and the next tap takes it. A normal spell
 * passes through the level-up lines before the roll goes on, while a final form is taken at once.
 * The tests share static state such as FinalUpgradeManager's candidates and the random generator,
 * so they set the candidates and the seed wherever the outcome depends on them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "BossDropFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/random/Random.h"
#include "engine/render/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/skills/FinalUpgradeSkill.h"

namespace {

using bossdrop_testing::BossDropTest;

class Run_BossDrop : public BossDropTest {};

TEST_F(Run_BossDrop, TheReelCountIsOnePlusTheChancesButNeverMoreThanTheCandidates) {
  struct Case {
    int candidates;
    float extraChance;
    std::set<int> counts;  // every count seen over many draws, and no other
  };
  // The second reel comes with the research chance and a further one with a fixed chance of about
  // 0.1. With three candidates and no research, that fixed chance alone gives 1 or 2 reels; with
  // research at 1 it gives 2 or 3. One or two candidates cap the count.
  const Case cases[] = {
      {1, 1.0f, {1}},
      {2, 1.0f, {2}},
      {3, 0.0f, {1, 2}},
      {3, 1.0f, {2, 3}},
  };
  for (const Case& c : cases) {
    SetCandidates(c.candidates);
    research->extraBossDropChance = c.extraChance;
    std::set<int> seen;
    int secondReels = 0;
    const int draws = 400;
    for (int seed = 1; seed <= draws; ++seed) {
      // Seeding each draw makes the 400 results the same on every run, so the set of counts and
      // the share cannot vary by luck.
      engine::Random::InitState(static_cast<uint64_t>(seed));
      const int n = BossDropScreen::GetNumberOfRollers();
      seen.insert(n);
      if (n == 3) ++secondReels;
    }
    EXPECT_EQ(seen, c.counts) << c.candidates << " candidates, chance " << c.extraChance;
    if (c.candidates == 3 && c.extraChance == 1.0f) {
      // About 40 of the 400 draws should have three reels; the tolerance accepts a share from 0.05
      // to 0.15.
      EXPECT_NEAR(secondReels / static_cast<double>(draws), 0.1, 0.05) << "the second reel's own chance";
    }
  }
}

TEST_F(Run_BossDrop, NothingLeftToUpgradeOpensNoRoll) {
  FinalUpgradeManager::inst->normalSkills.clear();
  BossDropScreen::Show();
  EXPECT_FALSE(BossDropScreen::InBossDrop());
  EXPECT_FALSE(ScreenShown());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(BossDropScreen::CheckQueue()) << "no roll: the level-up screen goes on with the run";
}

TEST_F(Run_BossDrop, AnUpgradeDetoursThroughTheLevelUpLinesAndThenTheRunGoesOn) {
  research->extraBossDropChance = 1.0f;  // one candidate: one reel all the same
  BossDropScreen::Show();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(ScreenShown());
  // The queue fills when a reel has settled its win, which may come before the reel has stopped;
  // the wait for the stop follows separately.
  ASSERT_TRUE(StepUntil([&] { return !screen->queue.empty(); }));
  EXPECT_FALSE(Shown(1));
  EXPECT_FALSE(Shown(2));
  EXPECT_EQ(screen->queue, SkillList{arrow});
  EXPECT_EQ(Reel(0).selected->sprite, arrow->Data().Icon());
  StepUntil([&] { return Stopped(0); });

  // The first tap only turns up the card and moves the state to 1. Nothing is taken yet: the level
  // still reads 1 of 7.
  screen->ClickAnyWhere();
  EXPECT_EQ(screen->state, 1);
  EXPECT_TRUE(screen->upgradeCard->activeSelf());
  EXPECT_FALSE(screen->legendaryCard->activeSelf());
  EXPECT_EQ(screen->titel->text, "Arrow");
  EXPECT_EQ(screen->level->text, "1/7");

  screen->ClickAnyWhere();
  EXPECT_FALSE(ScreenShown());
  ASSERT_TRUE(UpgradeManager::IsActive()) << "the spell's lines";
  EXPECT_FALSE(ui->upgradeGoBackButton->activeSelf());
  EXPECT_TRUE(BossDropScreen::InBossDrop());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the lines keep the run paused";

  PickFirstLine();
  EXPECT_FALSE(UpgradeManager::IsActive());
  EXPECT_FALSE(BossDropScreen::InBossDrop());
  EXPECT_FALSE(ScreenShown());
  EXPECT_EQ(arrow->level, 2);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(Run_BossDrop, TheSecondCardFollowsTheFirstPickInPlace) {
  RollUntilStopped();
  // Queued by hand because a single candidate gives a single reel, so the same spell could not be
  // won twice otherwise.
  BossDropScreen::AddToQueue(*arrow);  // a second reel stopping on the same spell
  screen->ClickAnyWhere();
  EXPECT_EQ(screen->level->text, "1/7");
  // The first card must have finished sliding in; only then does a position of 0 further down
  // prove that the second card did not slide again.
  StepSeconds(BossDropScreen::kCardTime + 0.1);
  screen->ClickAnyWhere();
  PickFirstLine();

  EXPECT_TRUE(BossDropScreen::InBossDrop());
  EXPECT_TRUE(ScreenShown()) << "the closing lines show the next card";
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(screen->level->text, "2/7");
  EXPECT_NEAR(screen->chosenSkillRT->anchoredPosition().y, 0.0f, 1e-3f) << "no second slide-in";
  screen->ClickAnyWhere();
  PickFirstLine();
  EXPECT_FALSE(BossDropScreen::InBossDrop());
  EXPECT_EQ(arrow->level, 3);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(Run_BossDrop, AFinalFormAsTheLastCardClosesTheRollAndIsTaken) {
  // Six picks take the spell from level 1 to level 7, alternating between its two lines, and that
  // unlocks the final form. The final form then replaces the spell as the one candidate.
  for (int i = 0; i < 6; ++i) arrow->PickUpgrade(i % 2);
  const FinalUpgradeSkill* final = arrow->finalUpgrade.get();
  ASSERT_TRUE(final);
  ASSERT_EQ(FinalUpgradeManager::inst->finalSkills, SkillList{final});
  ASSERT_EQ(FinalUpgradeManager::UniqueSpells(), 1);
  RollUntilStopped();
  EXPECT_EQ(Reel(0).selected->sprite, final->icon);
  screen->ClickAnyWhere();
  EXPECT_TRUE(screen->legendaryCard->activeSelf());
  EXPECT_FALSE(screen->upgradeCard->activeSelf());
  EXPECT_EQ(screen->legendaryTitel->text, final->skillName);

  // No line is picked here: this tap alone takes the final form and ends the roll.
  screen->ClickAnyWhere();
  EXPECT_FALSE(ScreenShown());
  EXPECT_FALSE(BossDropScreen::InBossDrop());
  EXPECT_EQ(UpgradeManager::GetAllFinalSkills(), std::vector<const FinalUpgradeSkill*>{final});
  EXPECT_EQ(FinalUpgradeManager::UniqueSpells(), 0) << "nothing is left for the next boss";
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(Run_BossDrop, EarlyTapsHurryEveryReelAndPlayTheCymbalOnce) {
  SetCandidates(2);
  research->extraBossDropChance = 1.0f;
  BossDropScreen::Show();
  ASSERT_TRUE(StepUntil([&] { return Reel(0).Scrolling() && Reel(1).Scrolling(); }));
  // A precondition: the tap is expected to make a reel jump ahead only while it is still in the
  // early part of its scroll.
  ASSERT_LE(Reel(0).scrollIndex, BossDropRoller::kHurryFrom);
  screen->ClickAnyWhere();
  for (int i : {0, 1}) EXPECT_EQ(Reel(i).scrollIndex, BossDropRoller::ScrollAmount - 1) << "reel " << i;
  ASSERT_TRUE(screen->cymbal->isPlaying());
  const engine::AudioSource& music = *screen->rollerMusic;
  EXPECT_NEAR(music.time(), music.clip()->duration() * BossDropScreen::kHurriedMusicAt, 0.01);
  // Stopped by hand so that a second playing, if the next tap caused one, would show.
  screen->cymbal->Stop();
  screen->ClickAnyWhere();
  EXPECT_FALSE(screen->cymbal->isPlaying()) << "the cymbal plays once per roll";
  EXPECT_EQ(screen->state, 0);
}

TEST_F(Run_BossDrop, ATapBeforeTheReelsShowKeepsTheRollOpen) {
  BossDropScreen::Show();
  ASSERT_FALSE(Shown(0)) << "the reel waits for its beam";
  // With no reel shown yet, there is no unfinished reel to hold the taps back, so this guards
  // against an empty roll passing for a finished one.
  screen->ClickAnyWhere();
  Step(1);
  screen->ClickAnyWhere();
  EXPECT_TRUE(BossDropScreen::InBossDrop());
  EXPECT_EQ(screen->state, 0);
  EXPECT_TRUE(ScreenShown());
  ASSERT_TRUE(StepUntil([&] { return !screen->queue.empty(); })) << "the reel still wins its reward";
}

TEST_F(Run_BossDrop, TapsWaitUntilEveryShownReelHasStopped) {
  SetCandidates(2);
  research->extraBossDropChance = 1.0f;
  BossDropScreen::Show();
  ASSERT_TRUE(StepUntil([&] { return Stopped(0); }));
  // The reels must stop at different times, or the tap below would not meet a roll that is half
  // finished.
  ASSERT_FALSE(Stopped(1));
  screen->ClickAnyWhere();
  EXPECT_EQ(screen->state, 0);
  EXPECT_FALSE(screen->chosenCard->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return Stopped(1); }));
  screen->ClickAnyWhere();
  EXPECT_EQ(screen->state, 1);
  EXPECT_TRUE(screen->chosenCard->activeSelf());
}

TEST_F(Run_BossDrop, ASpellWonAtLevelSixCannotBeWonAgainInTheSameRoll) {
  // Five picks from level 1 reach level 6. A win there uses up the spell's place among the
  // candidates, so the second reel has only the other spell left.
  for (int i = 0; i < 5; ++i) arrow->PickUpgrade(i % 2);
  ASSERT_EQ(arrow->level, FinalUpgradeManager::kLevelBeforeLast);
  others[0].level = FinalUpgradeManager::kLevelBeforeLast;  // both reels must win apart
  research->extraBossDropChance = 1.0f;
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    // Refilled for each seed, because the roll before it emptied the candidates.
    SetCandidates(2);
    engine::Random::InitState(seed);
    RollUntilStopped();
    EXPECT_EQ(std::set<const BaseSkill*>(screen->queue.begin(), screen->queue.end()),
              (std::set<const BaseSkill*>{arrow, &others[0]}))
        << "seed " << seed;
    EXPECT_EQ(screen->queue.size(), 2u);
    EXPECT_TRUE(FinalUpgradeManager::inst->normalSkills.empty()) << "both leave the candidates";
    // The roll is ended by hand rather than with taps, so no upgrade is taken and both spells stay
    // at level 6 for the next seed.
    screen->queue.clear();
    screen->inBossDrop = false;
  }
}

TEST_F(Run_BossDrop, TheThirdReelStartsASecondLaterAndScrollsSlower) {
  SetCandidates(3);
  research->extraBossDropChance = 1.0f;
  uint64_t seed = 1;
  // Three reels come up in about one draw in ten, so a seed that gives them is searched for, with
  // a bound that stops an endless loop.
  for (;; ++seed) {
    engine::Random::InitState(seed);
    if (BossDropScreen::GetNumberOfRollers() == 3) break;
    ASSERT_LT(seed, 1000u);
  }
  // The search has used up the draw, so the same seed is set again for Show to draw the same
  // count.
  engine::Random::InitState(seed);
  BossDropScreen::Show();
  // A negative time marks a reel not yet seen scrolling, so only its first scrolling frame is
  // recorded.
  double started[3] = {-1.0, -1.0, -1.0};
  ASSERT_TRUE(StepUntil([&] {
    for (int i = 0; i < 3; ++i) {
      if (started[i] < 0.0 && Reel(i).Scrolling()) started[i] = engine::Time::unscaledTimeAsDouble();
    }
    return started[2] >= 0.0;
  }));
  EXPECT_NEAR(started[2] - started[0], 1.0, 2 * kFrame);
  EXPECT_NEAR(Reel(0).ar->speed(), 1.0f, 1e-5f);
  EXPECT_NEAR(Reel(2).ar->speed(), 0.8f, 1e-5f);
  ASSERT_TRUE(StepUntil([&] { return screen->queue.size() == 3; }));
}

}  // namespace
