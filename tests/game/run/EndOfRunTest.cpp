/*
 * Checks what happens between the end of a run and the return to the base: reward formulas, chests
 * and rings, the end screen's experience count-up, the hand-over to the base, analytics and the
 * respawn offer. The formulas are static functions tested with tables of inputs. The flow tests go
 * through EndscreenManager::OnGameEnd, which fills the current controller, and then through
 * ContinueToChest, which first hurries the count-up and later moves on. The managers are reached
 * through static instances, so tests that loop over cases call Fresh, then Level, and only then
 * end the run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/heroes/AllItems.h"
#include "game/heroes/ui/InventorySlot.h"
#include "game/run/chests/InGameChestManager.h"
#include "game/run/endscreen/EndscreenBaseGame.h"
#include "game/run/endscreen/EndscreenRewards.h"
#include "game/run/endscreen/EndscreenUI.h"
#include "game/run/endscreen/InGameArchiveManager.h"
#include "game/run/endscreen/QuestChecker.h"
#include "game/run/handoff/GameToBaseData.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/popups/RespawnScreen.h"
#include "game/shell/analytics/FirebaseEventLogger.h"
#include "game/skills/FinalUpgradeSkill.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/TalentSkill.h"
#include "RunFixture.h"

namespace {

using ChestType = ItemChest::ChestType;
namespace R = EndscreenRewards;

// The factor grows by 0.1 per win and is held between 1 and 2. A streak of 3 gives 1.3, 10 reaches
// the cap, 25 stays on it, and a negative streak counts as none.
TEST(Run_Rewards, WinStreakFactorRunsFromOneToTwo) {
  const struct {
    int streak;
    float mod;
  } cases[] = {{-3, 1.0f}, {0, 1.0f}, {3, 1.3f}, {10, 2.0f}, {25, 2.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(R::WinStreakMod(c.streak), c.mod) << "streak " << c.streak;
}

// Bounty and hard mode together give the epic chest at level 0 as well as at level 4. One of them
// alone, or level 4 without either, gives the superior chest. A plain level 3 is still minor.
TEST(Run_Rewards, ChestTypeByBountyHardModeAndLevel) {
  const struct {
    bool bounty, hard;
    int level;
    ChestType type;
  } cases[] = {
      {true, true, 0, ChestType::GameEpic},       {true, true, 4, ChestType::GameEpic},
      {true, false, 2, ChestType::GameSuperior},  {false, true, 1, ChestType::GameSuperior},
      {false, false, 4, ChestType::GameSuperior}, {false, false, 3, ChestType::GameMinior},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(R::GetChestRewardType(c.bounty, c.hard, c.level), c.type) << c.bounty << c.hard << c.level;
  }
}

// The results are compared with EXPECT_EQ, not with a tolerance, so the expected values are built
// one float product at a time in the same order as the formula. Regrouping the factors in the
// formula can change the last bit and fail here.
TEST(Run_Rewards, ExperienceFactorsMultiplyInSinglePrecision) {
  const float base = R::BaseXp(1.1f, 137, 0.015f);
  float expectBase = 1.1f * 137.0f;
  expectBase = expectBase * (1.0f + 0.015f);
  EXPECT_EQ(base, expectBase);
  R::LevelXpFactors f;
  f.levelMod = 1.3f;
  f.heroBountyMod = 1.5f;
  f.winStreakMod = 1.3f;
  f.firstWinMod = 2.0f;  // the percentages add: 1.3 + 2 - 1
  f.levelBounty = true;
  f.hardMode = true;
  float e = base * 1.3f;
  e = e * 1.5f;
  // Streak and first win share one factor: 1.3 + 2.0 - 1.0 = 2.3, where multiplying them would
  // give 2.6.
  e = e * (1.3f + 2.0f - 1.0f);
  // The last two doublings stand for the levelBounty and hardMode flags.
  e = e * 2.0f;
  e = e * 2.0f;
  EXPECT_EQ(R::LevelXp(base, f), e);
  EXPECT_EQ(R::LevelXp(100.0f, {}), 100.0f) << "no factor changes nothing";
}

// The step is a hundredth of the gain, rounded up, so a count-up takes about a hundred steps at
// most: 151 gives 1.51 and so 2. A gain of 0.5 still moves by 1, while zero and NaN give 0.
TEST(Run_Rewards, CountUpStepIsOnePercentRoundedUp) {
  const struct {
    float gained;
    int step;
  } cases[] = {{0.0f, 0}, {0.5f, 1}, {100.0f, 1}, {151.0f, 2}, {1000.0f, 10}, {NAN, 0}};
  for (const auto& c : cases) EXPECT_EQ(R::CountUpStep(c.gained), c.step) << c.gained;
}

// Three chests are shown out of the five won. Both epics come first in the order won, and then the
// earliest minor chest, even though a later minor chest holds a tier 2 ring. Opening counts the
// rings of all five, 1 + 2 + 2 + 1 + 1 = 7, sorted from the highest tier down.
TEST(Run_Chests, TopChestsPutTheBestFirstAndRingsGatherByTier) {
  auto chest = [](ChestType type, std::vector<int> tiers) {
    ItemChest c(type, 1.0f);
    // Cleared first, so that the chest holds exactly the listed tiers whatever its constructor put
    // in.
    c.itemsContained.clear();
    for (int t : tiers) c.itemsContained.push_back(Item("ring_oak", t, {0.5f, 0.5f}));
    return c;
  };
  const std::vector<ItemChest> won = {chest(ChestType::GameMinior, {0}), chest(ChestType::GameEpic, {2, 2}),
                                      chest(ChestType::GameMinior, {1, 0}), chest(ChestType::GameEpic, {2}),
                                      chest(ChestType::GameMinior, {2})};
  const auto top = InGameChestManager::GetTopChests(won);
  ASSERT_EQ(top.size(), 3u);
  EXPECT_EQ(top[0].Type(), ChestType::GameEpic);
  EXPECT_EQ(top[0].itemsContained.size(), 2u) << "the first epic won stays first";
  EXPECT_EQ(top[1].Type(), ChestType::GameEpic);
  EXPECT_EQ(top[2].itemsContained.front().tier, 0) << "then the first minor chest won";
  const auto rings = InGameChestManager::OpenAllChests(won);
  ASSERT_EQ(rings.size(), 7u) << "the rings of unshown chests count too";
  const int tiers[] = {2, 2, 2, 2, 1, 0, 0};
  for (size_t i = 0; i < rings.size(); ++i) EXPECT_EQ(rings[i].tier, tiers[i]) << i;
  // The pause between reveals gets shorter when there are many rings: 0.3 for 8 rings, 0.1 for
  // 100.
  EXPECT_FLOAT_EQ(InGameChestManager::RevealInterval(8), 0.3f);
  EXPECT_FLOAT_EQ(InGameChestManager::RevealInterval(100), 0.1f);
}

// In percent form the text shows the gain over 1, so a factor of 2.0 reads +100%, and the suffix
// is appended as given. In factor form 1.1 keeps one decimal, while 1.25 and a whole 2 are written
// with two.
TEST(Run_EndScreenText, FactorLinesReadAsPercentOrFactor) {
  using EndscreenComponents::UI;
  EXPECT_EQ(UI::ModText(2.0f, "Win Streak", true, " (max)"), "Win Streak: +100% (max)");
  EXPECT_EQ(UI::ModText(1.1f, "Prestige", false, ""), "Prestige: x1.1");
  EXPECT_EQ(UI::ModText(1.25f, "Castle Bonus", false, ""), "Castle Bonus: x1.25");
  EXPECT_EQ(UI::ModText(2.0f, "Hard Mode", false, ""), "Hard Mode: x2.00");
}

class Run_ChestList : public run_testing::RunTest {};

// Two chests with three rings between them are gained before Show. The first click opens them, and
// the second builds the rows once allItemsAreShown is set. The rings are sorted across chests, so
// tier 1 from the second chest lands between the 2 and the 0 of the first.
TEST_F(Run_ChestList, TheFinalListShowsARingRowPerRingBestFirst) {
  AllItems::Initialize();
  auto& go = engine::GameObject::Create("Chests");
  auto& chests = go.AddComponent<InGameChestManager>();
  chests.slotParent = &engine::GameObject::Create("Rows", &go.transform()).transform();
  auto chest = [](std::vector<int> tiers) {
    ItemChest c(ChestType::GameMinior, 1.0f);
    c.itemsContained.clear();
    for (int t : tiers) c.itemsContained.push_back(Item("ring_oak", t, {0.6f, 0.4f}));
    return c;
  };
  InGameChestManager::GainChest(chest({0, 2}));
  InGameChestManager::GainChest(chest({1}));
  std::vector<Item> handed;
  InGameChestManager::Show([&](std::vector<Item> items) { handed = std::move(items); });
  chests.ClickToOpen();  // opens the chest
  Step(2);
  ASSERT_TRUE(chests.allItemsAreShown);
  chests.ClickToOpen();  // the list
  const auto rows = chests.slotParent->gameObject().GetComponentsInChildren<InventorySlot>();
  ASSERT_EQ(rows.size(), 3u);
  const int tiers[] = {2, 1, 0};
  for (size_t i = 0; i < rows.size(); ++i) {
    ASSERT_TRUE(rows[i]->currentItem);
    EXPECT_EQ(rows[i]->currentItem->tier, tiers[i]) << i;
    EXPECT_EQ(rows[i]->itemName->text, rows[i]->currentItem->GetName());
    EXPECT_FALSE(rows[i]->stats[0]->text.empty()) << "stat lines";
  }
  // Anchored y grows upwards, so the better ring must have the larger value.
  const float y0 = engine::RectTransform::Of(rows[0]->gameObject()).anchoredPosition().y;
  const float y1 = engine::RectTransform::Of(rows[1]->gameObject()).anchoredPosition().y;
  EXPECT_GT(y0, y1) << "the best ring on top";
  // Leaving the screen is what runs the callback given to Show, with every ring won.
  chests.BackToBase();
  EXPECT_EQ(handed.size(), 3u);
  // The item table is static and outlives this test, so it is emptied again for the next one.
  AllItems::Set({});
}

class Run_EndScreenView : public run_testing::RunTest {};

// The label starts inactive and its animator runs on unscaled time, since the run's clock is
// stopped while the end screen is up. A level-up must restart the animation from 0 within the call
// itself, and an ordinary bar update must leave it alone.
TEST_F(Run_EndScreenView, TheLevelUpLabelReplaysItsShowOnEveryLevelUp) {
  auto& ui = engine::GameObject::Create("End Screen").AddComponent<EndscreenComponents::UIBaseGame>();
  engine::GameObject& label = engine::GameObject::Create("Level Up");
  label.AddComponent<engine::Text>();
  auto& show = label.AddComponent<engine::Animator>();
  show.SetController("Run/LevelUpLabel");
  show.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
  label.SetActive(false);
  ui.levelUpText = &show;
  // Reads the state anew at each call, so that each check sees the animator as it is at that
  // moment.
  auto shown = [&] { return show.GetCurrentAnimatorStateInfo(0); };

  ui.UpdateXPBar(10.0f, 0.5f, false);
  EXPECT_FALSE(label.activeSelf()) << "no level-up, no label";
  ui.UpdateXPBar(20.0f, 0.6f, true);
  ASSERT_TRUE(label.activeSelf());
  EXPECT_TRUE(shown().IsName("Show"));
  EXPECT_FLOAT_EQ(shown().normalizedTime, 0.0f);
  engine::Time::SetTimeScale(0.0f);  // the end screen holds the run
  StepSeconds(0.3);
  EXPECT_GT(shown().normalizedTime, 0.3f) << "plays in real time";
  ui.UpdateXPBar(30.0f, 0.1f, false);
  EXPECT_GT(shown().normalizedTime, 0.3f) << "a plain step leaves it playing";
  ui.UpdateXPBar(40.0f, 0.2f, true);
  EXPECT_TRUE(shown().IsName("Show"));
  EXPECT_FLOAT_EQ(shown().normalizedTime, 0.0f) << "a second level-up starts it over";
  // Four bar updates were made, but only the two flagged as level-ups count.
  EXPECT_EQ(ui.currentLevel, 2);
}

// The end of a normal level with the default record, the end-screen controller and a chest
// manager without views, so that every step runs at once or on real time.
class Run_EndOfRun : public run_testing::PlayerTest {
 protected:
  // The base class has to run first because it makes the player, and the chest manager must exist
  // before Fresh clears its list. With the default record, 151 kills are worth 151 experience, the
  // number the later tests count with.
  void SetUp() override {
    PlayerTest::SetUp();
    auto& go = engine::GameObject::Create("Collectors");
    go.AddComponent<QuestChecker>();
    go.AddComponent<InGameArchiveManager>();
    go.AddComponent<InGameChestManager>();
    player->GetComponent<PlayerStaticData>()->kills = 151;
    Fresh();
  }
  // A new controller for a new record, and no chest won yet.
  void Fresh() {
    record = Record();
    // OnGameEnd is static while the tests read their results from end, so the controller made last
    // has to be the one it reaches.
    end = &engine::GameObject::Create("Endscreen").AddComponent<EndscreenBaseGame>();
    end->Initialize(record->heroData, record->levelData, {}, {});
    // Both pointers share the objects inside the record, so what a test changes through them is
    // what the controller sees.
    progress = record->levelData->worldProgressData;
    hero = record->heroData->hero;
    InGameChestManager::inst->allChests.clear();
  }
  // The level of the map's frontier (a first win) or one behind it (a repeat win).
  void Level(bool first, bool bounty, bool hard, int level) {
    record->levelData->level = level;
    record->levelData->hasBounty = bounty;
    record->levelData->isHardMode = hard;
    // A repeat win puts the frontier one zone further on, which leaves this level behind it
    // whatever its number.
    progress->currentZone = record->levelData->zone->zoneIndex + (first ? 0 : 1);
    progress->currentLevel = level;
  }
  std::shared_ptr<BaseGameMode> record;
  EndscreenBaseGame* end = nullptr;
  std::shared_ptr<WorldProgressData> progress;
  std::shared_ptr<Character> hero;
};

// In these rows a win that is a first win or has a bounty pays 10 tokens, or 40 on hard mode;
// being both does not add up. A repeat win without a bounty pays nothing and gives no chest, and
// neither does a loss, even on a hard frontier level with a bounty.
TEST_F(Run_EndOfRun, TokensAndChestsByFirstWinBountyAndHardMode) {
  const struct {
    bool won, first, bounty, hard;
    int level, coins;
    std::optional<ChestType> chest;
  } cases[] = {
      {true, true, false, true, 4, 40, ChestType::GameSuperior},
      {true, true, false, false, 1, 10, ChestType::GameMinior},
      {true, true, true, false, 2, 10, ChestType::GameSuperior},
      {true, false, true, true, 2, 40, ChestType::GameEpic},
      {true, false, false, false, 2, 0, std::nullopt},
      {false, true, true, true, 4, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    Fresh();
    Level(c.first, c.bounty, c.hard, c.level);
    EndscreenManager::OnGameEnd(c.won);
    EXPECT_EQ(end->coins, c.coins) << c.won << c.first << c.bounty << c.hard << c.level;
    const auto& chests = InGameChestManager::inst->allChests;
    // Has to stop the test on a mismatch, because front() on an empty list is undefined.
    ASSERT_EQ(chests.size(), c.chest ? 1u : 0u);
    if (c.chest) {
      EXPECT_EQ(chests.front().Type(), *c.chest);
    }
  }
}

// The streak's factor is taken before the streak is reset, so a loss after three wins is still
// paid at 1.3 while the next run starts from 0.
TEST_F(Run_EndOfRun, ALostRunResetsTheStreakButKeepsItsFactor) {
  Level(false, true, true, 1);
  progress->winStreak = 3;
  EndscreenManager::OnGameEnd(false);
  EXPECT_EQ(progress->winStreak, 0);
  EXPECT_FLOAT_EQ(end->winStreakMod, 1.3f);
  EXPECT_FLOAT_EQ(end->firstWinMod, 1.0f);
  // 151 kills x streak 1.3 x bounty 2 x hard mode 2.
  float e = 151.0f * 1.0f * 1.0f * 1.3f;
  e = e * 2.0f;
  e = e * 2.0f;
  // 151 x 1.3 is 196.3, and two doublings make about 785.2, compared exactly as in the formula
  // test.
  EXPECT_EQ(end->GetXpGained(), e);
}

TEST_F(Run_EndOfRun, CountUpGrantsTheWholeAmountOnceAndHandsTheRecordOver) {
  // 151 experience: 75 steps of 2, then 1. The second case crosses the first threshold (3000).
  const struct {
    float before;
    int levels;
    float after;
  } cases[] = {{0.0f, 0, 151.0f}, {2900.0f, 1, 51.0f}};
  for (const auto& c : cases) {
    Fresh();
    Level(false, false, false, 1);
    hero->saveData->experience = c.before;
    const int levelBefore = hero->Level();
    EndscreenManager::OnGameEnd(false);
    // The opposite result is passed on purpose: hasWon and the coins checked below must still be
    // those of the first call.
    EndscreenManager::OnGameEnd(true);  // a second end changes nothing
    end->OnAnimationComplete();          // nor a second start of the count-up
    EXPECT_TRUE(end->canClickButton);
    // The full count needs about 75 x 0.03 = 2.25 seconds, so after 0.1 it must still be running.
    StepSeconds(0.1);
    EXPECT_FALSE(end->xpIsCompleted) << "75 steps 0.03 real seconds apart";
    end->ContinueToChest();  // hurries the count-up
    Step(3);
    ASSERT_TRUE(end->xpIsCompleted);
    EXPECT_EQ(end->endScreensOpened, 1);
    EXPECT_EQ(hero->Level(), levelBefore + c.levels) << c.before;
    // From 2900, the gain of 151 reaches 3051; the level takes 3000 and 51 remain.
    EXPECT_FLOAT_EQ(hero->Experience(), c.after) << c.before;
    ASSERT_TRUE(GameToBaseData::inst);
    const GameToBaseData& carrier = *GameToBaseData::inst;
    ASSERT_TRUE(carrier.heroData && carrier.levelData);
    EXPECT_FLOAT_EQ(carrier.heroData->expGained, 151.0f);
    // Shared pointers compare by identity, so the base must receive the run's own hero and not a
    // copy.
    EXPECT_EQ(carrier.heroData->character, hero);
    EXPECT_FALSE(carrier.levelData->hasWon);
    EXPECT_EQ(carrier.levelData->coins, 0);
    EXPECT_EQ(carrier.levelData->progressData, progress);
    EXPECT_TRUE(carrier.heroData->gainedItems.empty());
    end->ContinueToChest();
    Step(2);
    EXPECT_FLOAT_EQ(carrier.heroData->expGained, 151.0f) << "continue works once";
    EXPECT_FLOAT_EQ(hero->Experience(), c.after) << "and grants nothing more";
  }
}

TEST_F(Run_EndOfRun, ThePingClimbsWithTheWaitsNotWithTheFastCount) {
  // 75 steps; the ping plays on even step counts at 1 + 0.02 k, and k counts the waits.
  const struct {
    bool hurry;
    float lastPitch;
  } cases[] = {{true, 1.0f}, {false, 1.0f + 0.02f * 74.0f}};
  for (const auto& c : cases) {
    Fresh();
    Level(false, false, false, 1);
    engine::AudioSource& pling = end->gameObject().AddComponent<engine::AudioSource>();
    pling.SetPlayOnAwake(false);
    end->plingSource = &pling;
    EndscreenManager::OnGameEnd(false);
    // Hurried in the first wait, k stays at 0 and the pitch at 1.0. Counted out, the last ping
    // comes at k = 74, which gives 2.48.
    if (c.hurry) end->ContinueToChest();  // during the first wait
    StepSeconds(3.0);
    ASSERT_TRUE(end->xpIsCompleted);
    EXPECT_FLOAT_EQ(pling.pitch(), c.lastPitch) << (c.hurry ? "hurried" : "counted out");
  }
}

// One spell with its final upgrade and one talent are acquired, and the events are compared in
// order. The talent is reported as a synergy, and Arrow at level 7 with its final goes out as
// spell_level 10. Without consent nothing is sent, though collection is enabled.
TEST_F(Run_EndOfRun, TheEndOfRunAnalyticsCarryTheRunsSkillsFinalsAndTalents) {
  const auto* arrow = engine::Resources::Load<SpellSkill>("Skills/Spells/Arrow");
  const auto* blaze = engine::Resources::Load<TalentSkill>("Skills/Talents/Fire/Blaze");
  ASSERT_TRUE(arrow && blaze && arrow->finalUpgrade);
  UpgradeManager::UpdateAcquiredSkills(*arrow);
  UpgradeManager::UpdateAcquiredSkills(*blaze);
  UpgradeManager::AddAcquiredFinalSkill(*arrow->finalUpgrade);
  arrow->level = 7;
  fakes.analytics->SetCollectionEnabled(true);
  // Names of the events sent, with the one parameter that tells each per-skill event apart.
  auto sent = [this] {
    std::vector<std::string> out;
    for (const auto& e : fakes.analytics->events) {
      std::string line = e.name;
      for (const auto& p : e.parameters) {
        if (p.name == "synergy_name" || p.name == "spell_name" || p.name == "spell_level") {
          // These three parameters must hold strings, the level included; std::get throws on any
          // other type.
          line += " " + p.name + "=" + std::get<std::string>(p.value);
        }
      }
      out.push_back(line);
    }
    return out;
  };
  const struct {
    bool consent;
    std::vector<std::string> events;
  } cases[] = {
      {true,
       {"on_game_end_general", "on_game_end_level", "on_game_end_synergy synergy_name=Blaze", "on_game_end_hero",
        "spell_data spell_name=Arrow spell_level=10"}},
      {false, {}},
  };
  for (const auto& c : cases) {
    Fresh();
    FirebaseEventLogger::AnalyticsConsent = [&c] { return c.consent; };
    // Emptied right before the end of the run, so that only the events of this case are compared.
    fakes.analytics->events.clear();
    EndscreenManager::OnGameEnd(false);
    EXPECT_EQ(sent(), c.events) << "consent " << c.consent;
  }
  // The callback is static and refers to a case of this test, so it must not outlive it.
  FirebaseEventLogger::AnalyticsConsent = nullptr;
}

}  // namespace

namespace {

class Run_RespawnScreen : public run_testing::PlayerTest {};

// Showing the offer stops the clock. One respawn spends it, and ResetRevive makes it available
// again. Declining through Die is what ends the run, as a loss.
TEST_F(Run_RespawnScreen, OneFreeRespawnPerRunRenewedByTheArena) {
  RespawnScreen::Show();
  EXPECT_TRUE(respawn->all->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  respawn->UseRespawn();
  respawn->Respawn();
  respawn->Respawn();  // a second press brings nobody back twice
  EXPECT_TRUE(respawn->adRespawn);
  EXPECT_FALSE(respawn->IsShowing());
  RespawnScreen::ResetRevive();  // the arena starts
  RespawnScreen::Show();
  EXPECT_TRUE(respawn->all->activeSelf()) << "offered again in the arena";
  EXPECT_FALSE(EndscreenManager::IsGameOver());
  respawn->Die();
  EXPECT_TRUE(EndscreenManager::IsGameOver());
  EXPECT_FALSE(EndscreenManager::inst->won);
}

}  // namespace
