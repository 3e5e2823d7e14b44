/*
 * Follows a boss from arrival to death and checks what it does to the rest of the run: the health
 * display, the run clock, the border, the reward screen, quests and the end screen. Each test
 * spawns from a kind with 1000 base health, so expected numbers can be read as plain shares of
 * that. The index passed to the spawn decides both the health multiplier and whether a death
 * counts as a small boss's or the final one's, which is index 3. Effects on other objects are read
 * after a step where they need a frame to settle.
 */
#include <gtest/gtest.h>

#include "BossFixture.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "game/base/QuestStatic.h"
#include "game/enemies/bosses/BossBorde.h"
#include "game/enemies/bosses/BossTemplates.h"
#include "game/enemies/bosses/FinalBossExplosion.h"
#include "game/run/bosses/BossSpawner.h"
#include "game/run/pickups/WallChicken.h"
#include "game/run/endscreen/QuestChecker.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellHitData.h"
#include "game/shell/ui/UIExtentions.h"
#include "engine/assets/Resources.h"
#include "game/run/bossdrop/BossDropScreen.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/levelup/FinalUpgradeManager.h"
#include "game/run/popups/IncommingCanvas.h"
#include "game/run/camera/InterestArrow.h"

namespace {

using boss_testing::BossTest;
using Stat = EnemyGlobalStatManager::StatType;

// An empty reference or an object without Text gives an empty string, so a missing label fails the
// comparison instead of dereferencing null.
std::string Label(const engine::Ref<engine::Transform>& t) {
  const auto* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
  return text ? text->text : std::string();
}

// --- health and damage ---------------------------------------------------------------------

class Enemies_BossHealth : public BossTest {};

TEST_F(Enemies_BossHealth, MaximumHealthGrowsWithPlaceHardModeAndRunFactor) {
  // Health is 1000 times (index + 1), times the run factor, times a hard-mode factor of 1.2, 1.2,
  // 1.5 or 1.8 by index. Index 2 on hard with factor 1.1 gives 3000 * 1.5 * 1.1 = 4950.
  struct Case {
    int index;
    bool hard;
    float runFactor;
    float expected;
  } cases[] = {{0, false, 1.0f, 1000}, {1, false, 1.0f, 2000}, {2, false, 1.0f, 3000}, {3, false, 1.0f, 4000},
               {0, true, 1.0f, 1200},  {1, true, 1.0f, 2400},  {2, true, 1.1f, 4950}, {3, true, 1.0f, 7200},
               {3, false, 1.5f, 6000}};
  for (const Case& c : cases) {
    level->hardMode = c.hard;
    // Clearing the list first keeps the factor of the case before from counting in this one.
    EnemyGlobalStatManager::inst->modLists[static_cast<size_t>(Stat::Health)].clear();
    EnemyGlobalStatManager::SetMod(Stat::Health, c.runFactor);
    BossStats& boss = Spawn(Kind(), c.index);
    SCOPED_TRACE("index " + std::to_string(c.index) + (c.hard ? " hard" : ""));
    EXPECT_NEAR(boss.GetMaxHealth(), c.expected, 0.01f);
    EXPECT_NEAR(boss.MaxHealthMods() * 1000.0f, c.expected, 0.01f);
    EXPECT_FLOAT_EQ(boss.health, boss.GetMaxHealth()) << "a boss starts at full health";
    // Removed at once, so the next case does not start with this boss still alive.
    engine::DestroyImmediate(&boss.gameObject());
  }
}

// A share is divided by four: 0.2 becomes 0.05, or 50 of 1000. Instant death then takes 25, which
// is 2.5 % of the maximum and not of the 950 left, since that would be 23.75.
TEST_F(Enemies_BossHealth, SharesAreQuarteredAndInstantDeathOnlyWounds) {
  SkillData skill = SkillData::Make({SpellType::Physical});
  BossStats& boss = Spawn(Kind(), 0);
  EXPECT_FALSE(boss.TakePercentageDamage(0.2f, &skill));
  EXPECT_FLOAT_EQ(boss.health, 950.0f) << "a share of 0.2 costs a boss 5 %";
  EXPECT_FALSE(boss.InstantDeath(&skill, "EXECUTED", engine::Color::red()));
  EXPECT_FLOAT_EQ(boss.health, 925.0f) << "instant death costs a boss 2.5 %";
  EXPECT_FALSE(boss.dead);
  for (DamageText* t : FreshTexts()) EXPECT_EQ(t->text->text.find("EXECUTED"), std::string::npos) << "no text is shown";
}

TEST_F(Enemies_BossHealth, AnImmuneBossRefusesEveryKindOfDamage) {
  SkillData skill = SkillData::Make({SpellType::Physical});
  BossStats& boss = Spawn(Kind(), 0);
  boss.immune = true;
  SpellHitData hit(400.0f, boss.gameObject(), &skill, false, false);
  EXPECT_FALSE(boss.TakeDamage(hit));
  EXPECT_FALSE(boss.TakePercentageDamage(0.5f, &skill));
  EXPECT_FALSE(boss.InstantDeath(&skill, "", engine::Color::white()));
  EXPECT_FLOAT_EQ(boss.health, 1000.0f);

  // The same 400 damage lands once the flag is off, so the refusals above come from the flag and
  // not from the hit.
  boss.immune = false;
  SpellHitData again(400.0f, boss.gameObject(), &skill, false, false);
  boss.TakeDamage(again);
  EXPECT_LT(boss.health, 1000.0f);
}

TEST_F(Enemies_BossHealth, NeverLeavesForBeingOutsideNorForSilentRemovals) {
  BossStats& boss = Spawn(Kind(), 0);
  bool isBoss = false;
  // The second argument is an output: the boss reports itself as one there, and its own `outside`
  // flag stays false.
  boss.SetOutisde(true, isBoss);
  EXPECT_TRUE(isBoss);
  EXPECT_FALSE(boss.outside);
  boss.HardDelete(true);
  StepSeconds(10);
  engine::Ref<BossStats> alive(&boss);
  EXPECT_TRUE(alive) << "no out-of-bounds timer runs and no death callback exists";
}

// --- display ------------------------------------------------------------------------------

class Enemies_BossDisplay : public BossTest {};

TEST_F(Enemies_BossDisplay, ShowsTheNamedBossAndFollowsItsHealth) {
  BossStats& boss = Spawn(Kind("Keeper"), 0);
  EXPECT_TRUE(display->health->activeSelf());
  EXPECT_FALSE(timer->activeSelf()) << "the run timer hides while a boss lives";
  // The leading space requires the title to follow other text, so a label holding only the title
  // would fail.
  EXPECT_NE(Label(display->bossName).find(" the Keeper"), std::string::npos);
  EXPECT_EQ(Label(display->healthText),
            UIExtentions::TEMPToResourceText(1000.0f) + "/" + UIExtentions::TEMPToResourceText(1000.0f));
  EXPECT_FLOAT_EQ(display->mask->sizeDelta().x, display->x);
  ASSERT_TRUE(boss.healthBar);
  // The full width is kept before any damage, as the base for the ratio check further down.
  const float smallFull = boss.healthBarX;

  SkillData skill = SkillData::Make({SpellType::Physical});
  SpellHitData hit(250.0f, boss.gameObject(), &skill, false, false);
  boss.TakeDamage(hit);
  // The ratio comes from the health actually left, so the test does not depend on how the 250 is
  // modified on its way in.
  const float ratio = boss.health / boss.GetMaxHealth();
  EXPECT_LT(ratio, 1.0f);
  EXPECT_NEAR(display->mask->sizeDelta().x, ratio * display->x, 1e-3f);
  EXPECT_FLOAT_EQ(display->mask->sizeDelta().y, display->y);
  EXPECT_NEAR(boss.healthBar->size().x, ratio * smallFull, 1e-4f);
  // Only the first number follows the damage; the maximum after the slash stays at 1000.
  EXPECT_EQ(Label(display->healthText),
            UIExtentions::TEMPToResourceText(boss.health) + "/" + UIExtentions::TEMPToResourceText(1000.0f));
}

TEST_F(Enemies_BossDisplay, TheSmallBarIsNeverMirrored) {
  BossStats& boss = Spawn(Kind(), 0);
  // A negative x scale is how the boss gets mirrored here. The bar's lossy scale includes its
  // parents, so it stays positive only if the bar's parent makes up for the flip.
  boss.transform().SetLocalScale({-2.0f, 2.0f, 1.0f});
  Step(1);
  EXPECT_GT(boss.healthBarParent->lossyScale().x, 0.0f);
}

// --- death --------------------------------------------------------------------------------

class Enemies_BossDeath : public BossTest {
 protected:
  // A reward screen with one spell to upgrade, so that an opened roll shows.
  void SetUp() override {
    BossTest::SetUp();
    engine::GameObject& go = engine::GameObject::Create("BossDropScreen");
    go.AddComponent<FinalUpgradeManager>();
    go.AddComponent<BossDropScreen>();
    const auto* arrow = engine::Resources::Load<SpellSkill>("Skills/Spells/Arrow");
    ASSERT_TRUE(arrow);
    FinalUpgradeManager::AddNormalSkill(*arrow);
  }
  // Ten million is far above any health used here, so one blow kills, and a true result from
  // TakeDamage is taken as the kill. A failed ASSERT leaves only this helper; the calling test
  // runs on.
  void Kill(BossStats& boss) {
    SkillData skill = SkillData::Make({SpellType::Physical});
    SpellHitData hit(1.0e7f, boss.gameObject(), &skill, false, false);
    ASSERT_TRUE(boss.TakeDamage(hit));
  }
};

TEST_F(Enemies_BossDeath, ASmallBossEndsItsPeriodAndLeavesARewardAndAPickup) {
  QuestStatic definition;
  definition.type = QuestStatic::QuestType::KillBoss;
  // Five are needed, so a single kill moves the progress to 1 without completing the quest.
  definition.amountNeeded = 5;
  auto quest = std::make_shared<Quest>(&definition, QuestSaveData{});
  QuestChecker::SetQuests({quest});
  BossStats& boss = Spawn(Kind(), 1, {4, 3, 0});
  // Held as a Ref because it must read false after the border is destroyed with its boss.
  engine::Ref<BossBorde> border = boss.bossBorder;
  ASSERT_TRUE(border);
  EXPECT_TRUE(clock->bossSpawnPeriod);
  Step(1);

  Kill(boss);
  // The consequences are read one frame after the blow.
  Step(1);
  EXPECT_TRUE(BossDropScreen::InBossDrop());
  EXPECT_FALSE(clock->bossSpawnPeriod) << "the run clock runs again";
  EXPECT_TRUE(timer->activeSelf());
  EXPECT_FALSE(display->health->activeSelf());
  EXPECT_FALSE(border) << "the border goes with its boss";
  EXPECT_EQ(quest->saveData.progress, 1);
  const auto pickups = Roots<WallChicken>();
  ASSERT_EQ(pickups.size(), 1u);
  EXPECT_EQ(pickups[0]->transform().position(), (engine::Vector3{4, 3, 0}));
  EXPECT_TRUE(Roots<BossStats>().empty()) << "a boss is destroyed, never pooled";
  // The quest list is static, so it is emptied before the local definition goes out of scope.
  QuestChecker::SetQuests({});
}

TEST_F(Enemies_BossDeath, TheFinalBossWinsTheRunWithoutRollOrPickup) {
  BossStats& boss = Spawn(Kind(), 3);
  engine::Ref<BossBorde> border = boss.bossBorder;
  int killed = 0;
  // Counts the kills so that the second blow below can be shown to add none.
  boss.OnKilled.Subscribe([&] { ++killed; });
  Kill(boss);
  SkillData skill = SkillData::Make({SpellType::Physical});
  boss.TakePercentageDamage(1.0f, &skill);  // a second blow in the same frame
  Step(1);
  EXPECT_EQ(killed, 1);
  ASSERT_TRUE(EndscreenManager::IsGameOver());
  EXPECT_TRUE(EndscreenManager::inst->won);
  EXPECT_FALSE(BossDropScreen::InBossDrop());
  EXPECT_TRUE(Roots<WallChicken>().empty());
  EXPECT_FALSE(display->health->activeSelf());
  EXPECT_FALSE(timer->activeSelf()) << "the run is over: the timer stays hidden";
  EXPECT_TRUE(border) << "the final border stays until the run ends";
}

TEST_F(Enemies_BossDeath, TheRunsEndTakesBossBorderAndDisplayAlong) {
  engine::SceneManager::RegisterScene("BossArena", [](engine::Scene&) {});
  // Loading is asynchronous, so two frames pass before the scene is looked up. It must be active
  // before the canvas and the boss are created, because new objects go into the active scene and
  // only those leave when it unloads.
  engine::SceneManager::LoadSceneAsync("BossArena", engine::LoadSceneMode::Additive);
  Step(2);
  engine::Scene* arena = engine::SceneManager::GetSceneByName("BossArena");
  ASSERT_TRUE(arena);
  engine::SceneManager::SetActiveScene(arena);
  auto& canvas = engine::GameObject::Create("ArenaCanvas");
  canvas.AddComponent<engine::Canvas>();
  // This bar has no run timer to hide, hence the null.
  BossHealthbar::Build(canvas.transform(), nullptr);
  engine::Ref<BossStats> boss(&Spawn(Kind(), 0));
  engine::Ref<BossBorde> border = boss->bossBorder;
  Step(1);
  engine::SceneManager::UnloadSceneAsync("BossArena");
  Step(3);
  EXPECT_FALSE(boss);
  EXPECT_FALSE(border);
  EXPECT_FALSE(BossHealthbar::inst);
  EXPECT_EQ(GlobalEntitiesManager::Boss(), nullptr);
}

// --- arrival ------------------------------------------------------------------------------

class Enemies_BossArrival : public BossTest {};

TEST_F(Enemies_BossArrival, RaisesItsBorderExceptInTheArenaAndOnTheSingleArenaLevel) {
  // A border is expected when the fight is not in the colosseum and the level index is not 4,
  // unless the kind always has one. The colosseum wins over that flag, as the last case shows.
  struct Case {
    int levelIndex;
    bool always;
    bool colosseum;
    bool border;
  } cases[] = {{0, false, false, true}, {3, false, false, true}, {4, false, false, false},
               {4, true, false, true},  {0, false, true, false}, {4, true, true, false}};
  for (const Case& c : cases) {
    BossSpawner::LevelIndex = c.levelIndex;
    BossStatsData& kind = Kind();
    kind.alwaysHasBorder = c.always;
    kind.borderSizeMod = 0.5f;
    kind.borderMinSize = 30.0f;
    kind.borderSpeed = 2.0f;
    BossStats& boss = Spawn(kind, 3, {5, 5, 0}, c.colosseum);
    SCOPED_TRACE("level " + std::to_string(c.levelIndex));
    ASSERT_EQ(static_cast<bool>(boss.bossBorder), c.border);
    if (c.border) {
      EXPECT_EQ(boss.bossBorder->transform().position(), (engine::Vector3{5, 5, 0}));
      // Half of the full side of 160.
      EXPECT_FLOAT_EQ(boss.bossBorder->CurrentSize(), 80.0f);
      EXPECT_FLOAT_EQ(boss.bossBorder->minSize, 30.0f);
      EXPECT_FLOAT_EQ(boss.bossBorder->speed, 2.0f);
      // Border and boss are both destroyed here, so neither is left over in the next case.
      engine::DestroyImmediate(&boss.bossBorder->gameObject());
    }
    engine::DestroyImmediate(&boss.gameObject());
  }
  // The level index is static and would carry over into later tests.
  BossSpawner::LevelIndex = 0;
}

TEST_F(Enemies_BossArrival, AnnouncesItselfAndHoldsTheClock) {
  ASSERT_TRUE(IncommingCanvas::inst);
  auto& arrow = engine::GameObject::Create("Interest Arrow").AddComponent<InterestArrow>();
  engine::Transform& magnet = engine::GameObject::Create("Magnet").transform();
  // The magnet is listed before the boss spawns, so finding the boss at the front proves that it
  // is put ahead and not just appended.
  InterestArrow::AddToList(magnet, false);
  // Banners are compared with the count before the spawn, so earlier ones do not matter.
  const int banners = IncommingCanvas::inst->shows;
  clock->gameTime = 120.0f;
  BossStats& boss = Spawn(Kind(), 0);
  EXPECT_EQ(IncommingCanvas::inst->shows, banners + 1);
  ASSERT_EQ(arrow.targets.size(), 2u);
  EXPECT_EQ(arrow.targets.front().get(), &boss.transform()) << "the arrow points at the boss first, before the magnet";
  StepSeconds(40);  // 50 in-game seconds
  EXPECT_FLOAT_EQ(clock->gameTime, 120.0f);
  // Ten more seconds bring the total to 62.5 in-game seconds, just past the 60 the clock is held
  // for.
  StepSeconds(10);
  EXPECT_GT(clock->gameTime, 120.0f) << "after 60 in-game seconds the clock runs on with the boss alive";
}

}  // namespace
