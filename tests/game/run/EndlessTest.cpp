/*
 * Follows the endless mode from single picks up to whole runs. The first group applies augments
 * and curses directly and reads the player's and enemies' factors, where 1.0 means unchanged. The
 * second drives the choice panels: Show stops the clock and draws up to three offers, a click
 * applies one at once, and the callback runs after the fade-out. The last group starts real runs,
 * in which the augment choice holds back the start and the final boss's death opens the curse
 * choice. Much of the state is static, so each test needs its fixture's fresh managers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/enemies/EnemyGlobalStatManager.h"
#include "game/run/bosses/BossSpawner.h"
#include "game/run/chunks/ChunkManager.h"
#include "game/run/endless/EndlessChoice.h"
#include "game/run/endless/EndlessEffects.h"
#include "game/run/endless/EndlessGameModeManager.h"
#include "game/run/endscreen/EndlessEndscreenManager.h"
#include "game/run/endscreen/EndscreenUI.h"
#include "game/run/handoff/GameToBaseData.h"
#include "game/run/mods/Mod.h"
#include "game/run/pickups/Experience.h"
#include "game/run/screens/EndlessScreens.h"
#include "game/run/screens/RunScreens.h"
#include "game/run/startup/InGameLevelData.h"
#include "game/run/startup/OnGameLoadIn.h"
#include "game/skills/NeutralManager.h"
#include "game/world/WorldData.h"
#include "RunFixture.h"

namespace {

using Kind = ModManager::ModType;
using Stat = EnemyGlobalStatManager::StatType;

// Takes the name of the card's asset, spaces included, as in The Jock. The operation tables
// further down are keyed without spaces, as in NestEgg.
const Augment& LoadAugment(const std::string& name) {
  const auto* a = engine::Resources::Load<Augment>(std::string(Augment::kFolder) + "/" + name);
  EXPECT_NE(a, nullptr) << name;
  return *a;
}

// --- what each pick does ------------------------------------------------------------------------

class Run_EndlessEffects : public run_testing::PlayerTest {
 protected:
  // The enemy factors live in a component of their own, which has to exist before Pheromones or a
  // curse changes them.
  void SetUp() override {
    PlayerTest::SetUp();
    engine::GameObject::Create("Enemy factors").AddComponent<EnemyGlobalStatManager>();
  }
};

// The combined factor of one kind, 1.0 when nothing modifies it.
float Total(Kind kind) { return PlayerStaticData::ModManager()->GetMod(kind); }
// The single modifiers behind that factor, the newest at the back.
const std::vector<std::shared_ptr<Mod>>& Mods(Kind kind) { return PlayerStaticData::ModManager()->Mods(kind); }

TEST_F(Run_EndlessEffects, EachAugmentChangesWhatItsCardSays) {
  const struct {
    const char* augment;
    std::function<void()> check;
  } cases[] = {
      {"Burning Coals",
       [] {
         EXPECT_FLOAT_EQ(Total(Kind::XpRate), 1.5f);
         EXPECT_FLOAT_EQ(Total(Kind::MoveSpeed), 1.35f);
         EXPECT_TRUE(PlayerStaticData::Movement()->cantStop);
       }},
      {"Homeschooling",
       [] {
         EXPECT_FLOAT_EQ(Total(Kind::XpRate), 1.3f);
         EXPECT_TRUE(GlobalEntitiesManager::CantSpawnMagnets);
       }},
      {"The Jock",
       [] {
         EXPECT_FLOAT_EQ(Total(Kind::XpRate), 0.7f);
         const Kind seven[] = {Kind::AttackSpeed, Kind::Damage, Kind::Armour, Kind::TravelSpeed,
                               Kind::MoveSpeed,   Kind::Size,   Kind::Range};
         // Compared by address: the augment adds one shared Mod to seven lists, so a change to
         // that object reaches all seven kinds.
         const Mod* one = Mods(Kind::Damage).back().get();
         for (Kind k : seven) {
           EXPECT_FLOAT_EQ(Total(k), 1.2f) << engine::EnumName(k);
           EXPECT_EQ(Mods(k).back().get(), one) << "one modifier for all seven kinds";
         }
         // Damage taken is not among the seven kinds and must stay neutral.
         EXPECT_FLOAT_EQ(Total(Kind::DamageTaken), 1.0f);
         // Critical hits are raised by adding 0.2 to the base values, not by multiplying them by
         // 1.2 like the other kinds.
         EXPECT_FLOAT_EQ(NeutralManager::CritChance(), NeutralManager::kBaseCritChance + 0.2f);
         EXPECT_FLOAT_EQ(NeutralManager::CritDamageMod(), NeutralManager::kBaseCritDamageMod + 0.2f);
       }},
      {"Vacuum", [] { EXPECT_TRUE(Experience::Vacuum); }},
      {"Pheromones",
       [] {
         EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(Stat::SpawnSpeed), 1.3f);
         EXPECT_FLOAT_EQ(Total(Kind::XpRate), 1.0f) << "the player is untouched";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.augment);
    // The framework sets up once per test, not per case, so the loop renews everything itself.
    // Without this the 1.5 experience rate of Burning Coals would still be there when
    // Homeschooling is checked for 1.3. The framework's own TearDown then matches the last SetUp.
    TearDown();
    SetUp();
    LoadAugment(c.augment).Pick();
    c.check();
  }
}

// A known operation without an effect still has to return something callable; nullptr is kept for
// names the table does not hold. BurningCoals stands in the curse table too, and there it does
// nothing, unlike the augment card.
TEST_F(Run_EndlessEffects, TheOperationsWithoutAnEffectChangeNothing) {
  for (const char* name : {"Cantrips", "Overclock", "Cardio", "NestEgg"}) {
    ASSERT_NE(EndlessEffects::AugmentOperation(name), nullptr) << name;
    EndlessEffects::AugmentOperation(name)();
  }
  for (const char* name : {"Hubris", "TheChosen", "Sharpshooters", "Legionaries", "FoodShortage", "HiredGuns",
                           "HiredSwords", "AdamantPlating", "BurningCoals"}) {
    ASSERT_NE(EndlessEffects::CurseOperation(name), nullptr) << name;
    EndlessEffects::CurseOperation(name)();
  }
  // Goes through every kind of player and enemy factor, so that an operation that starts to change
  // something shows up here.
  for (int k = 0; k < ModManager::kKinds; ++k) EXPECT_FLOAT_EQ(Total(static_cast<Kind>(k)), 1.0f);
  for (int s = 0; s < EnemyGlobalStatManager::kTypes; ++s) EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(static_cast<Stat>(s)), 1.0f);
  EXPECT_FALSE(Experience::Vacuum || GlobalEntitiesManager::CantSpawnMagnets || movement->cantStop);
  EXPECT_FLOAT_EQ(NeutralManager::CritChance(), NeutralManager::kBaseCritChance);
  EXPECT_EQ(EndlessEffects::AugmentOperation("Teleport"), nullptr);
  EXPECT_EQ(EndlessEffects::CurseOperation("TheJock"), nullptr) << "the two tables are apart";
}

TEST_F(Run_EndlessEffects, CursesMultiplyOnTopOfTheDifficulty) {
  EnemyGlobalStatManager::SetMod(Stat::Damage, 1.4f);
  EnemyGlobalStatManager::SetMod(Stat::Health, 1.4f);
  for (const Curse* curse : engine::Resources::LoadAll<Curse>(Curse::kFolder)) curse->Pick();
  EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(Stat::Damage), 1.4f * 2.0f);
  EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(Stat::Health), 1.4f * 1.5f);
  EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(Stat::Speed), 1.5f);
}

// --- the choice panels --------------------------------------------------------------------------

// The curse choice as the endless scene builds it, over a paused clock of its own.
class Run_EndlessChoice : public run_testing::RunTest {
 protected:
  // The managers come before the panels, because an open panel writes its pause into
  // TimeScaleManager and a picked curse changes the enemy factors. The last step gives the new
  // objects a frame before a test opens a panel.
  void SetUp() override {
    RunTest::SetUp();
    auto& managers = engine::GameObject::Create("Managers");
    managers.AddComponent<TimeScaleManager>();
    managers.AddComponent<EnemyGlobalStatManager>();
    engine::Transform& canvas = RunScreens::BuildCanvas("Choices", 26);
    curses = &engine::GameObject::Create("CurseChooser").AddComponent<CurseChooser>();
    RunScreens::BuildCurseChoice(canvas, *curses);
    augments = &engine::GameObject::Create("EndlessAugmentChoose").AddComponent<EndlessAugmentChoose>();
    RunScreens::BuildAugmentChoice(canvas, *augments);
    Step(1);
  }
  // Goes through the Button component, as a tap would; calling Click on the card skips the Button
  // and tests the card's own guard.
  static void Press(CurseButton* b) { b->GetComponent<engine::Button>()->Press(); }
  // Counts the enemy factors that differ from 1. Each of the three curses changes a different one,
  // so this is the number of curses taken. The exact comparison works because untouched factors
  // stay at exactly 1.
  static float Changed() {
    int n = 0;
    for (int s = 0; s < EnemyGlobalStatManager::kTypes; ++s) n += EnemyGlobalStatManager::GetMod(static_cast<Stat>(s)) != 1.0f;
    return static_cast<float>(n);
  }
  // Buttons without an offer are switched off, so the active ones are the cards the player sees.
  int Shown() const {
    return static_cast<int>(std::count_if(curses->buttons.begin(), curses->buttons.end(),
                                          [](const auto& b) { return b->gameObject().activeSelf(); }));
  }

  CurseChooser* curses = nullptr;
  EndlessAugmentChoose* augments = nullptr;
};

// Each seed gives a repeatable draw of three out of five. A set drops duplicates, so a set of size
// 3 proves that the offers differ. Over the twelve seeds all five augments must turn up, which
// would fail if the draw favoured a fixed part of the list.
TEST_F(Run_EndlessChoice, EveryOpeningOffersThreeDistinctAugmentsFromTheFullFolder) {
  ASSERT_EQ(augments->allAugments.size(), 5u);
  std::set<const Augment*> seen;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    engine::Random::InitState(seed);
    augments->Show([] {});
    ASSERT_EQ(augments->offers.size(), 3u);
    EXPECT_EQ(std::set<const Augment*>(augments->offers.begin(), augments->offers.end()).size(), 3u) << seed;
    for (size_t k = 0; k < 3; ++k) {
      const AugmentButton& b = *augments->buttons[k];
      EXPECT_EQ(b.augment, augments->offers[k]);
      EXPECT_EQ(b.title->GetComponent<engine::Text>()->text, b.augment->name());
      EXPECT_EQ(b.description->GetComponent<engine::Text>()->text, b.augment->description);
    }
    seen.insert(augments->offers.begin(), augments->offers.end());
    // A fresh scene's panel: every augment is on offer again.
    augments->allAugments = engine::Resources::LoadAll<Augment>(Augment::kFolder);
    // A pick takes the augment off the list and starts the fade-out; 0.6 seconds are enough for
    // the panel to close before the next Show.
    augments->buttons[0]->Click();
    StepSeconds(0.6);
  }
  EXPECT_EQ(seen.size(), 5u) << "every augment comes up";
}

// The panel has to move while the game clock is at 0, so its fades run on real time. Opening, it
// rises from -300 to 0 and is partly visible after 0.25 seconds and complete by 0.55. Closing
// takes about as long, and only then do the callback run and the clock start again.
TEST_F(Run_EndlessChoice, TheRunStandsStillWhileThePanelAnimatesOnRealTime) {
  bool done = false;
  curses->Show([&] { done = true; });
  EXPECT_EQ(TimeScaleManager::inst->timeScales.at(CurseChooser::kPause), 0.0f);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  engine::RectTransform& panel = engine::RectTransform::Of(curses->group->gameObject());
  EXPECT_FLOAT_EQ(panel.anchoredPosition().y, -300.0f);
  StepSeconds(0.25);
  // The wide bounds only require the fade to be under way, not a particular curve or frame rate.
  EXPECT_GT(curses->group->alpha(), 0.2f);
  EXPECT_LT(curses->group->alpha(), 0.9f);
  EXPECT_GT(panel.anchoredPosition().y, -300.0f);
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(curses->group->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(panel.anchoredPosition().y, 0.0f);
  const Curse* first = curses->offers[0];
  EXPECT_EQ(curses->buttons[0]->icon->sprite, first->icon);
  Press(curses->buttons[0].get());
  StepSeconds(0.25);
  EXPECT_FALSE(done) << "the kept callback waits for the fade";
  EXPECT_LT(panel.anchoredPosition().y, 0.0f);
  StepSeconds(0.3);
  EXPECT_TRUE(done);
  EXPECT_FALSE(curses->all->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The first click decides. Two presses on other moments of the fade and a direct Click on a third
// card must neither apply a second curse nor run the callback again, and only one curse may leave
// the list of three.
TEST_F(Run_EndlessChoice, ASecondClickDuringTheFadeOutTakesNothing) {
  int callbacks = 0;
  curses->Show([&] { ++callbacks; });
  StepSeconds(0.6);
  Press(curses->buttons[0].get());
  Step(2);
  Press(curses->buttons[1].get());
  Press(curses->buttons[0].get());
  curses->buttons[2]->Click();
  StepSeconds(0.6);
  EXPECT_EQ(Changed(), 1.0f) << "one curse applied";
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(curses->allCurses.size(), 2u);
  // The panel is fully closed by now, so this checks the closed state and not just the fade.
  Press(curses->buttons[1].get());
  EXPECT_EQ(Changed(), 1.0f) << "a closed panel takes no click either";
}

// Three openings offer 3, 2 and 1 curses, since a taken curse does not come back and unused cards
// are hidden. With none left, Show must run the callback itself without opening or pausing;
// otherwise the run would wait for a click that cannot come.
TEST_F(Run_EndlessChoice, AChosenCurseLeavesAndAnEmptyListRunsTheCallbackAtOnce) {
  std::set<const Curse*> taken;
  for (int opening = 0; opening < 3; ++opening) {
    int callbacks = 0;
    curses->Show([&] { ++callbacks; });
    EXPECT_EQ(Shown(), 3 - opening) << "only the curses left are shown";
    EXPECT_EQ(curses->offers.size(), static_cast<size_t>(3 - opening));
    for (const Curse* c : curses->offers) EXPECT_FALSE(taken.contains(c)) << c->name();
    taken.insert(curses->offers[0]);
    curses->buttons[0]->Click();
    StepSeconds(0.6);
    EXPECT_EQ(callbacks, 1);
  }
  EXPECT_TRUE(curses->allCurses.empty());
  int callbacks = 0;
  curses->Show([&] { ++callbacks; });
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(curses->all->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // All three curses were taken one by one, so each enemy factor ends at its full value.
  EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(Stat::Damage), 2.0f);
  EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(Stat::Health), 1.5f);
  EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(Stat::Speed), 1.5f);
}

// The flag is static and survives the run that set it, so making the next panel is what clears it.
TEST_F(Run_EndlessChoice, ANewAugmentPanelForgetsAnEarlierRunsVacuum) {
  Experience::Vacuum = true;
  engine::GameObject::Create("Next run's panel").AddComponent<EndlessAugmentChoose>();
  EXPECT_FALSE(Experience::Vacuum);
}

// --- a whole endless run ------------------------------------------------------------------------

class Run_Endless : public run_testing::RunTest {
 protected:
  // Starts from an empty scene and then enters the run as the game does, with two worlds to draw
  // from. The difficulty becomes the enemies' damage and health factor.
  void Load(float difficulty = 1.3f) {
    plains = engine::Resources::Load<WorldData>("WorldData/Plains");
    desert = engine::Resources::Load<WorldData>("WorldData/Desert");
    record = Record();
    engine::SceneManager::RegisterScene("Launcher", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneAsync("Launcher");
    Step(1);
    DefaultRun::Start(std::make_shared<EndlessGameMode>(record->heroData, difficulty, std::vector{plains, desert}));
    // Loading spans several frames, so this waits for the start-up object, but for no more than
    // ten frames, so that a failed load cannot hang the test.
    for (int i = 0; i < 10 && !OnGameLoadIn::Instance; ++i) Step(1);
    Step(1);
  }
  // Valid only after Load, which brings the instance into being.
  EndlessGameModeManager& Mode() { return *EndlessGameModeManager::inst; }
  // Takes the first card and waits for the panel to fade out.
  const Augment& Choose() {
    EndlessAugmentChoose& panel = *Mode().augmentChooser;
    // Lets the fade-in finish before the card is pressed.
    StepSeconds(0.6);
    const Augment& chosen = *panel.offers[0];
    panel.buttons[0]->GetComponent<engine::Button>()->Press();
    StepSeconds(0.6);
    return chosen;
  }

  std::shared_ptr<BaseGameMode> record;
  const WorldData* plains = nullptr;
  const WorldData* desert = nullptr;
};

// The order under test is: the world is set up, the panel opens, the augment is applied at the
// click, the panel fades, and only then is the start spell given. The start spell therefore
// already meets the augment's factors.
TEST_F(Run_Endless, TheRunWaitsForTheAugmentWhoseEffectComesBeforeTheStartSpell) {
  Load();
  EndlessGameModeManager& mode = Mode();
  // The world is drawn at random, so the checks compare against the one chosen and not a fixed
  // one.
  EXPECT_TRUE(mode.world == plains || mode.world == desert);
  EXPECT_EQ(InGameLevelData::WorldNumber(), mode.world->worldNumber);
  EXPECT_EQ(BossSpawner::LevelIndex, 0);
  EXPECT_EQ(BossSpawner::MiddleY, mode.world->biomeData->middleY[0]);
  EXPECT_EQ(mode.chunkManager->chunkLevelType, ChunkManager::ChunkLevelType::Open);
  EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(Stat::Damage), 1.3f);
  EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(Stat::Health), 1.3f);
  // The difficulty leaves the enemies' speed alone.
  EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(Stat::Speed), 1.0f);
  EXPECT_EQ(mode.endscreen->heroData, record->heroData) << "the end screen pays the record's hero";

  EndlessAugmentChoose& panel = *mode.augmentChooser;
  ASSERT_TRUE(panel.IsOpen());
  EXPECT_EQ(TimeScaleManager::inst->timeScales.at(EndlessAugmentChoose::kPause), 0.0f);
  EXPECT_TRUE(UpgradeManager::GetAllAcquiredSkills().empty()) << "no start spell before the choice";
  const float heldAt = TimeManager::GetGameTime();
  // A whole second passes in real time, yet the game time must not move at all.
  StepSeconds(1.0);
  EXPECT_EQ(TimeManager::GetGameTime(), heldAt) << "the run stands still";
  EXPECT_FALSE(UpgradeManager::IsActive());
  // The Jock is taken whatever was drawn: its effect is the easiest to see.
  const Augment& jock = LoadAugment("The Jock");
  panel.offers[1] = &jock;
  // Reuses the callback of the first card, so the swapped card goes through the same path as a
  // drawn one.
  panel.buttons[1]->Init(jock, panel.buttons[0]->onAugmentChosen);
  panel.buttons[1]->GetComponent<engine::Button>()->Press();
  EXPECT_FLOAT_EQ(PlayerStaticData::ModManager()->GetMod(Kind::XpRate), 0.7f) << "applied at the click";
  // The factor has changed but the spell is not there yet, which proves the order between the two.
  EXPECT_TRUE(UpgradeManager::GetAllAcquiredSkills().empty());
  StepSeconds(0.6);
  EXPECT_EQ(TimeScaleManager::inst->timeScales.at(EndlessAugmentChoose::kPause), 1.0f);
  ASSERT_EQ(UpgradeManager::GetAllAquiredSpells().size(), 1u) << "the run began with the start spell";
  // Of the five augments the chosen one is gone, although it was put into the offer by hand.
  EXPECT_EQ(panel.allAugments.size(), 4u);
}

// The next world may be the same one again, so the test checks that the level data agrees with the
// mode and that listeners are told exactly once. The layout moves from Open to Top, and the curse
// panel pauses the run until a card is taken.
TEST_F(Run_Endless, TheFinalBossesDeathMovesTheGroundOnAndOpensTheCurseChoice) {
  Load();
  Choose();
  int heard = 0;
  // Subscribed after the start, so updates made while loading are not counted.
  InGameLevelData::OnUpdateData.Subscribe([&] { ++heard; });
  EndlessGameModeManager::OnFinalBossDead();
  EndlessGameModeManager& mode = Mode();
  EXPECT_TRUE(mode.world == plains || mode.world == desert);
  EXPECT_EQ(InGameLevelData::WorldNumber(), mode.world->worldNumber);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(mode.chunkManager->chunkLevelType, ChunkManager::ChunkLevelType::Top) << "one layout step";
  CurseChooser& curses = *mode.curseChooser;
  ASSERT_TRUE(curses.IsOpen());
  EXPECT_EQ(TimeScaleManager::inst->timeScales.at(CurseChooser::kPause), 0.0f);
  StepSeconds(0.6);
  // The last card is used here, so that removal is tested for a card other than the first.
  const Curse& chosen = *curses.offers[2];
  curses.buttons[2]->GetComponent<engine::Button>()->Press();
  StepSeconds(0.6);
  EXPECT_EQ(TimeScaleManager::inst->timeScales.at(CurseChooser::kPause), 1.0f);
  EXPECT_EQ(std::count(curses.allCurses.begin(), curses.allCurses.end(), &chosen), 0);
  EXPECT_EQ(curses.allCurses.size(), 2u);
}

TEST_F(Run_Endless, TheEndScreenShowsTheScoreAndPaysTheBaseExperienceToTheRunsHero) {
  Load();
  Choose();
  record->heroData->heroPointMod = 1.5f;
  PlayerStaticData::inst->kills = 40;
  const std::shared_ptr<Character> hero = record->heroData->hero;
  const float before = hero->Experience();
  EndscreenManager::OnGameEnd(false);
  // The cast proves that the endless scene installed its own end-screen controller and not the one
  // for normal levels.
  auto* end = dynamic_cast<EndlessEndscreenManager*>(EndscreenManager::inst.get());
  ASSERT_NE(end, nullptr);
  ASSERT_TRUE(end->uiEndless);
  EXPECT_EQ(end->uiEndless->scoreText->text, "Score: 1000");
  EXPECT_EQ(end->uiEndless->headline->text, "Defeat");
  EXPECT_EQ(end->coins, 0);
  EXPECT_FLOAT_EQ(end->GetXpGained(), 60.0f) << "castle bonus x kills, no level factors";
  // The end screen needs some real time before it accepts a click, so the button is checked before
  // the count-up is continued.
  StepSeconds(3.0);
  ASSERT_TRUE(end->canClickButton);
  end->ContinueToChest();
  StepSeconds(1.0);
  EXPECT_TRUE(end->xpIsCompleted);
  EXPECT_FLOAT_EQ(hero->Experience(), before + 60.0f);
  EXPECT_TRUE(end->handedOff);
  EXPECT_FALSE(GameToBaseData::inst) << "an endless run hands no record to the base";
}

}  // namespace
