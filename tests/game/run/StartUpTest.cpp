/*
 * Starts runs from a launcher scene and checks what stands once the run scene is up: which scenes
 * loaded and in what order, what each kind of record sets up, and that nothing of an earlier run
 * is left. A typical test builds a record, hands it to Load and then reads the run's singletons
 * and statics. WatchReset is hooked into the run-start reset and writes to two file-level
 * variables, which let the leftover test tell how often the reset ran and whether run objects were
 * already awake. The tests of ModeScenes and of the level data's listeners work without loading a
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/heroes/AllItems.h"
#include "game/heroes/ItemChest.h"
#include "game/skills/SpellSkill.h"
#include "game/run/handoff/WorldToGameData.h"
#include "game/run/scenes/SceneLoader.h"
#include "game/run/bosses/BossSpawner.h"
#include "game/run/endless/EndlessChoice.h"
#include "game/enemies/EnemyGlobalStatManager.h"
#include "game/run/tutorial/InGameTutorialManager.h"
#include "game/run/research/InGameMageTowerManager.h"
#include "game/run/research/InGameTempleBonus.h"
#include "game/run/spawner/SpawnManager.h"
#include "game/run/startup/InGameLevelData.h"
#include "game/run/startup/OnGameLoadIn.h"
#include "game/run/startup/RunReset.h"
#include "game/enemies/statuses/ChillStatus.h"
#include "game/enemies/statuses/FireStatus.h"
#include "game/enemies/statuses/FrozenStatus.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/endscreen/InGameArchiveManager.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/talents/BlessedSoul.h"
#include "game/skills/talents/HolyTalent.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/run/mods/Mod.h"
#include "game/spells/missile/MissileTalent.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/spells/orbital/OrbitalTalent.h"
#include "game/spells/summon/Stormbringer.h"
#include "game/spells/summon/SummonTalent.h"
#include "game/skills/talents/FireTalent.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/skills/talents/FrostTalent.h"
#include "game/spells/radial/RadialTalent.h"
#include "platform/fakes/FakeCloud.h"
#include "RunFixture.h"

namespace {

using Stat = EnemyGlobalStatManager::StatType;

// Watches the run-start reset from inside: how often it ran, and whether any object of the
// run scene was awake by then.
int resetsSeen = 0;
bool runSceneAwakeAtReset = false;
// Runs at each reset, including those that RunTest's SetUp and TearDown make themselves, so a test
// that counts resets must set the counter to 0 right before its load.
void WatchReset() {
  ++resetsSeen;
  // The flag is sticky: once a reset has found one of these three singletons awake it stays true,
  // and a later reset cannot hide it.
  runSceneAwakeAtReset = runSceneAwakeAtReset || PlayerManager::inst || OnGameLoadIn::Instance || TimeManager::instance;
}
// Registered at namespace scope, so the watcher is in place before the first test of this file
// starts.
EMBER_RUN_RESET(WatchReset)

// A run loaded the way the map loads one: the launcher scene, the mode scenes, then "Game".
class Run_StartUp : public run_testing::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    // The token is kept because TearDown needs it to take exactly this handler off again.
    loadToken_ = engine::SceneManager::sceneLoaded().Subscribe(
        [this](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.name()); });
  }
  void TearDown() override {
    // The event is static and outlives the fixture, while the handler holds this. Left subscribed,
    // it would write into a destroyed object at the next scene load.
    engine::SceneManager::sceneLoaded().Unsubscribe(loadToken_);
    RunTest::TearDown();
  }
  // Starts the record from a launcher scene and steps until the run has started.
  void Load(std::shared_ptr<GameModeDataBase> record) { LoadFromLauncher(std::move(record)); }
  // The 2 is the level index that the hard mode test reads back from BossSpawner::LevelIndex. The
  // zone is checked with EXPECT because ASSERT can only be used in functions that return void.
  std::shared_ptr<WTG_LevelData> Level(const char* zone, bool hard = false) {
    const auto* z = engine::Resources::Load<ZoneData>(zone);
    EXPECT_NE(z, nullptr);
    return std::make_shared<WTG_LevelData>(1.0f, z, 2, std::make_shared<WorldProgressData>(), false, 0, hard);
  }

  // Scene names in the order they finished loading. Unloads are not noted, so a name in here may
  // belong to a scene that has since gone.
  std::vector<std::string> loaded;

 private:
  engine::EventToken loadToken_ = 0;
};

TEST_F(Run_StartUp, ModeScenesLoadBeforeTheRunSceneAndTheLauncherGoes) {
  auto base = Record();
  auto tutorial = std::make_shared<TutorialGameMode>(base->heroData, base->levelData, std::make_shared<WTG_EnemyData>(0.5f, 1));
  Load(tutorial);
  // A tutorial record gets the BaseGame scene as well as its own, and "Game" comes last, when the
  // mode scenes are already there.
  const std::vector<std::string> order{"Launcher", "BaseGame", "GameTutorial", "Game"};
  EXPECT_EQ(loaded, order);
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Launcher"), nullptr);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Game") << "run objects belong to the run scene";
  EXPECT_FALSE(WorldToGameData::inst) << "the record was read";
}

TEST_F(Run_StartUp, ModeScenesPerRecordKind) {
  auto base = Record();
  EXPECT_EQ(SceneLoader::ModeScenes(base.get()), (std::vector<std::string>{"BaseGame"}));
  // The empty world list makes no difference here: the scene list follows from the kind of record.
  EndlessGameMode endless(base->heroData, 1.0f, {});
  EXPECT_EQ(SceneLoader::ModeScenes(&endless), (std::vector<std::string>{"Endless"}));
  GameModeDataBase plain(base->heroData);
  EXPECT_TRUE(SceneLoader::ModeScenes(&plain).empty());
  // A null record gives an empty list, the same as a kind without scenes of its own.
  EXPECT_TRUE(SceneLoader::ModeScenes(nullptr).empty());
  // An empty list counts as loaded. Otherwise a record without mode scenes would wait for ever.
  EXPECT_TRUE(SceneLoader::AllScenesAreLoaded({}));
}

TEST_F(Run_StartUp, ARecordOfNoKnownKindLoadsTheRunSceneAlone) {
  // This record carries a hero but no level, so the run scene comes up with nothing that would
  // take the start spell.
  auto plain = std::make_shared<GameModeDataBase>(Record()->heroData);
  Load(plain);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Launcher", "Game"}));
  EXPECT_TRUE(UpgradeManager::GetAllAcquiredSkills().empty()) << "no start spell taken";
}

TEST_F(Run_StartUp, ANormalLevelPassesTheBonusScreenAndOpensTheFirstChoice) {
  // Collection is switched on before the load because the StartOfGame event, checked at the end,
  // is sent while the run starts.
  fakes.analytics->SetCollectionEnabled(true);
  AllItems::Set({});  // as when the game has just started: no ring type known yet
  auto record = Record();
  Load(record);
  // The run knows the ring types, so its chests hold real rings.
  const ItemChest chest(ItemChest::ChestType::GameMinior, 1.0f);
  // An ASSERT, since front() on an empty list is undefined behaviour.
  ASSERT_FALSE(chest.itemsContained.empty());
  EXPECT_NE(chest.itemsContained.front().StaticItem(), nullptr);
  // Without research the bonus screen closed at once and left no pause.
  EXPECT_EQ(TimeScaleManager::inst->timeScales.at(InGameTempleBonus::kPause), 1.0f);
  EXPECT_FALSE(InGameTempleBonus::inst->screen->activeSelf());
  ASSERT_EQ(UpgradeManager::GetAllAquiredSpells().size(), 1u);
  EXPECT_EQ(UpgradeManager::GetAllAquiredSpells()[0]->path(), "Skills/Spells/Arrow");
  // The hero's four start choices are all built: three of them, all different, are the cards
  // that hold the run.
  const auto* hammer = engine::Resources::Load<SpellSkill>("Skills/Spells/Hammer");
  const auto* boomerang = engine::Resources::Load<SpellSkill>("Skills/Spells/Boomerang");
  const auto* knight = engine::Resources::Load<SpellSkill>("Skills/Spells/Knight");
  const auto* trebuchet = engine::Resources::Load<SpellSkill>("Skills/Spells/Trebuchet");
  ASSERT_TRUE(UpgradeManager::IsActive());
  // A copy, so the sorting below does not reorder the cards of the live offer.
  SkillList offered = UpgradeManager::inst->currentSkills;
  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(offered.size(), 3u);
  // std::unique only finds equal neighbours, hence the sort before it. It returns end() when there
  // are no repeats: sorted {a, b, c} gives end(), while {a, a, b} gives one before it.
  EXPECT_EQ(std::unique(offered.begin(), offered.end()), offered.end());
  const SkillList choices{hammer, boomerang, knight, trebuchet};
  // Which three of the four choices appear is drawn, so the test asks only that each card is one
  // of them.
  for (const auto* card : offered) EXPECT_NE(std::find(choices.begin(), choices.end(), card), choices.end());
  // timeScales holds one factor per named cause. This one is back at 1 while the engine's scale is
  // 0, so a different cause is holding the run.
  EXPECT_EQ(TimeScaleManager::inst->timeScales.at("MT"), 1.0f) << "the bonus screen paused and released at once";
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the choice holds the run";
  const float heldAt = TimeManager::GetGameTime();
  Step(10);
  // Compared exactly: over ten frames a held clock must not creep even by a rounding step.
  EXPECT_EQ(TimeManager::GetGameTime(), heldAt) << "the clock waits for the choice";
  // Picked on the skill itself and not by clicking a card, so this works whether or not the knight
  // is among the three drawn.
  knight->PickSkill(true);
  Step(2);
  EXPECT_FALSE(UpgradeManager::IsActive());
  // The start spell and the knight.
  EXPECT_EQ(UpgradeManager::GetAllAquiredSpells().size(), 2u);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_GT(TimeManager::GetGameTime(), heldAt);
  EXPECT_FLOAT_EQ(PlayerStaticData::PlayerHealth()->health, 100.0f);
  EXPECT_EQ(InGameLevelData::WorldNumber(), 0);
  EXPECT_EQ(InGameLevelData::BiomeData(), record->levelData->Biome());
  EXPECT_EQ(BossSpawner::LevelIndex, 0);
  EXPECT_TRUE(SpawnManager::inst->spawner) << "the level's spawning was set up";
  // Both references must lead to the same camera object, since the in-view helpers go through
  // ExtentionMethods::cam.
  EXPECT_EQ(ExtentionMethods::cam.get(), OnGameLoadIn::MainCamera.get());
  // The count is asserted before the first event is read, and it also rules out a start that is
  // reported twice.
  ASSERT_EQ(fakes.analytics->events.size(), 1u);
  EXPECT_EQ(fakes.analytics->events[0].name, "StartOfGame");
}

TEST_F(Run_StartUp, ATutorialRecordSetsTheLevelUpButLeavesTheStartToItsGuide) {
  using Stage = InGameTutorialManager::TutorialStage;
  auto base = Record();
  auto tutorial = std::make_shared<TutorialGameMode>(base->heroData, base->levelData, std::make_shared<WTG_EnemyData>(0.5f, 1));
  Load(tutorial);
  // Checks for no entry at all, not for a value of 1. After a normal level's start the entry
  // exists and is back at 1, because there the screen did open and close.
  EXPECT_FALSE(TimeScaleManager::inst->timeScales.contains(InGameTempleBonus::kPause)) << "no bonus screen";
  EXPECT_TRUE(UpgradeManager::GetAllAcquiredSkills().empty()) << "no start spell taken";
  EXPECT_FALSE(UpgradeManager::IsActive()) << "the first offer waits for the guide's texts";
  ASSERT_TRUE(InGameTutorialManager::InTutorialScene());
  EXPECT_TRUE(InGameTutorialManager::InStartTutorial());
  EXPECT_EQ(InGameTutorialManager::inst->state, Stage::WelcomeText) << "the camera intro runs";
  // The guide holds the run through an entry of its own, separate from the one an upgrade offer
  // would use.
  EXPECT_EQ(TimeScaleManager::inst->timeScales.at(InGameTutorialManager::kPause), 0.0f);
  EXPECT_TRUE(SpawnManager::inst->inTutorial);
  EXPECT_EQ(InGameTutorialManager::inst->upgradeButtons.size(), 3u) << "the start-up handed the cards over";
  EXPECT_TRUE(InGameTutorialManager::inst->damageText && InGameTutorialManager::inst->particles);
  EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(Stat::Health), 0.5f);
  // The first factor of WTG_EnemyData counts for health and damage and the second for damage
  // alone: 0.5 * 1 gives 0.5 here.
  EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(Stat::Damage), 0.5f);
  EXPECT_FLOAT_EQ(PlayerStaticData::PlayerHealth()->health, 100.0f);
}

TEST_F(Run_StartUp, HardModeMultipliesOnTopOfTheLevelsFactors) {
  auto base = Record();
  auto hard = std::make_shared<BaseGameMode>(base->heroData, Level("WorldData/Zones/Zone 01", true),
                                             std::make_shared<WTG_EnemyData>(1.2f, 1.5f));
  Load(hard);
  // The record gives 1.2 * 1.5 = 1.8 for damage and hard mode multiplies that by 1.25, which makes
  // 2.25. Health below stays at the record's 1.2, so hard mode leaves it alone.
  EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(Stat::Damage), 1.8f * 1.25f);
  EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(Stat::Health), 1.2f);
  EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(Stat::Speed), 1.25f);
  EXPECT_FLOAT_EQ(EnemyGlobalStatManager::GetMod(Stat::SpawnSpeed), 1.2f);
  EXPECT_TRUE(InGameLevelData::IsHardMode());
  EXPECT_EQ(BossSpawner::LevelIndex, 2);
}

TEST_F(Run_StartUp, TheArenaReplacesTheModeSceneAndTheRunGoesOn) {
  Load(Record());
  // Taken before the switch, so the check at the end is about this very player and would not be
  // met by a new one made for the arena.
  engine::Ref<PlayerStaticData> player = PlayerStaticData::inst;
  // The coroutine is hosted by an object of the run scene, which stays loaded during the swap. A
  // host in "BaseGame" would go away with the scene being replaced.
  OnGameLoadIn::Instance->StartCoroutine(SceneLoader::LoadColosseum());
  Step(3);
  EXPECT_NE(engine::SceneManager::GetSceneByName("Colosseum"), nullptr);
  EXPECT_EQ(engine::SceneManager::GetSceneByName("BaseGame"), nullptr);
  EXPECT_NE(engine::SceneManager::GetSceneByName("Game"), nullptr);
  EXPECT_TRUE(player) << "the player carries on into the arena";
  EXPECT_TRUE(TimeManager::instance);
}

TEST_F(Run_StartUp, TheCurvesLinearTermFollowsTheZone) {
  EXPECT_FLOAT_EQ(OnGameLoadIn::LinearXp(0.0f), 8.0f);
  EXPECT_FLOAT_EQ(OnGameLoadIn::LinearXp(1.0f), 19.0f);
  // An endless run has no zone to take a difficulty from and uses this fixed term, equal to that
  // of a zone with extra difficulty 1.
  EXPECT_FLOAT_EQ(OnGameLoadIn::kEndlessLinearXp, 19.0f);
  Load(Record());
  // The two calls above test the formula alone; this one shows that the start-up really hands the
  // result to the player's experience.
  EXPECT_FLOAT_EQ(PlayerStaticData::inst->experience->LIN, 19.0f) << "Zone 01 has extra difficulty 1";
}

TEST_F(Run_StartUp, AnEndlessRunDrawsAWorldAndTellsTheLevelsListeners) {
  auto base = Record();
  const auto* plains = engine::Resources::Load<WorldData>("WorldData/Plains");
  const auto* desert = engine::Resources::Load<WorldData>("WorldData/Desert");
  Load(std::make_shared<EndlessGameMode>(base->heroData, 1.3f, std::vector{plains, desert}));
  EXPECT_EQ(loaded, (std::vector<std::string>{"Launcher", "Endless", "Game"}));
  EXPECT_FLOAT_EQ(PlayerStaticData::inst->experience->LIN, 19.0f);
  // The world is drawn from the two in the record, so either number is right.
  const int world = InGameLevelData::WorldNumber();
  EXPECT_TRUE(world == plains->worldNumber || world == desert->worldNumber);
  // The start spell comes once an augment is chosen and its panel has gone.
  EXPECT_TRUE(UpgradeManager::GetAllAquiredSpells().empty());
  EndlessAugmentChoose& augments = *EndlessGameModeManager::inst->augmentChooser;
  StepSeconds(0.6);
  // The spell list was still empty just before, so the spell found afterwards comes from this
  // choice and not from the load.
  augments.buttons[0]->Click();
  StepSeconds(0.6);
  EXPECT_EQ(UpgradeManager::GetAllAquiredSpells().size(), 1u) << "the start spell was taken";
}

// At file level so that the table's captureless lambdas can reach it, and so that an answer left
// in the static call never refers to a local that is gone.
bool oldCallAnswered = false;

// All the leftovers are laid down first, then a single load follows, and only then is each one
// read back. The entries therefore must not disturb one another.
TEST_F(Run_StartUp, ARunStartsWithoutWhatTheRunBeforeLeftAndBeforeAnythingOfItWakes) {
  // What an earlier run's talents, set bonuses, managers and stand-ins leave behind, one per
  // owner, and how the fresh value reads.
  struct Leftover {
    const char* name;
    std::function<void()> leave;
    // Runs after the new run has started, not right after the reset. Where that run connects a
    // handler of its own, the fresh value is a count of 1 and not an empty list.
    std::function<bool()> fresh;
  };
  const Leftover leftovers[] = {
      {"family talent flag", [] { MissileTalent::Acceleration = true; }, [] { return !MissileTalent::Acceleration; }},
      {"orbitals of a run gone by", [] { OrbitalTalent::allOrbitals.emplace_back(); },
       [] { return OrbitalTalent::allOrbitals.empty(); }},
      {"family set bonus", [] { SetBonusRebound::AddLevel("Boomerang"); }, [] { return SetBonusRebound::reboundLevels["Boomerang"] == 0; }},
      {"ranger count", [] { SetBonusMissile::rangerAmount = 39; }, [] { return SetBonusMissile::rangerAmount == 0; }},
      {"masochist stacks", [] { SetBonusHoly::atheistStacks = 12; }, [] { return SetBonusHoly::atheistStacks == 0; }},
      {"orbital set bonus", [] { SetBonusOrbital::scientistMod = 2; }, [] { return SetBonusOrbital::scientistMod == 1; }},
      {"arcane set bonus", [] { SetBonusArcane::quasarDamageMod = 5.0f; }, [] { return SetBonusArcane::quasarDamageMod == 1.0f; }},
      {"fire talent",
       [] {
         // The object belongs to the scene open before the load. What the entry is after are the
         // statics its picks change and the hooks they leave connected.
         FireTalent& old = engine::GameObject::Create("Old fire talent").AddComponent<FireTalent>();
         old.OnPick("flashfire");
         old.OnPick("cauterize");
         old.OnPick("living bomb");
       },
       [] {
         // The neutral values are 1 for the two factors and 0 for the burn amount. The death hook
         // must be empty, or an old talent would still be called when a burning enemy dies.
         return FireTalent::Flashfire() == 1.0f && FireTalent::GetCauterizeMod()->amount() == 1.0f &&
                FireTalent::GetBurnAmount(0) == 0 && FireStatus::OnDeathAction.Empty();
       }},
      {"fire set bonus", [] { SetBonusFire::armageddonMod = 3; }, [] { return SetBonusFire::armageddonMod == 1; }},
      {"frost talent",
       [] {
         FrostTalent& old = engine::GameObject::Create("Old frost talent").AddComponent<FrostTalent>();
         old.OnPick("cold-blooded");
         old.OnPick("permafrost");
         old.OnPick("shatter");
       },
       [] {
         // 45 is the reading with no pick applied; the picks above must not show through in it.
         return FrostTalent::ChillToFreeze() == 45 && !FrostTalent::Permafrost() && FrozenStatus::OnDeathAction.Empty();
       }},
      {"frost hook", [] { FrostTalent::OnFrozen += [](EnemyStats&, int) {}; }, [] { return FrostTalent::OnFrozen.Empty(); }},
      {"chill hook", [] { ChillStatus::OnUpdate += [](ChillStatus&) {}; }, [] { return ChillStatus::OnUpdate.Empty(); }},
      // The new run's fire talent follows the burns through a hook of its own, and only that.
      {"burn hook", [] { FireStatus::OnApply += [](FireStatus&, bool) {}; }, [] { return FireStatus::OnApply.Count() == 1; }},
      {"critical hook", [] { NeutralManager::OnGetCritChance.push_back([](const SpellHitData*) { return 1.0f; }); },
       [] { return NeutralManager::OnGetCritChance.empty(); }},
      // The new run's frost talent answers the call itself; the old answer must be gone.
      {"hero talent call",
       [] { HeroTalentCalls::FrostTalent.BerthaSetup.Set([](bool, bool, bool, bool) { oldCallAnswered = true; }); },
       [] {
         // This check has an effect: it makes a real call that the running game's talent answers.
         // The flag is cleared first, so it can only turn true if the old handler is still
         // connected.
         oldCallAnswered = false;
         HeroTalentCalls::FrostTalent.BerthaSetup(false, false, false, false);
         return !oldCallAnswered;
       }},
      {"kill listener", [] { PlayerStaticData::OnGetKill += [](int) {}; }, [] { return PlayerStaticData::OnGetKill.Empty(); }},
      // The new run's start spell notes its own entry; the old one must be gone.
      {"archive", [] { InGameArchiveManager::archiveData["Old Spell"] = 1; },
       [] { return !InGameArchiveManager::ArchiveData().contains("Old Spell"); }},
      {"research", [] { InGameMageTowerManager::shrineSteps.push_back("+5% Size"); },
       [] { return InGameMageTowerManager::shrineSteps.empty(); }},
      {"magnets", [] { GlobalEntitiesManager::CantSpawnMagnets = true; }, [] { return !GlobalEntitiesManager::CantSpawnMagnets; }},
      {"ragnarok chain", [] { RadialTalent::SetRagnarok(); }, [] { return !RadialTalent::Ragnarok(); }},
      // The new run's holy talent queues heals through a handler of its own, and only that.
      {"soul-touch list", [] { BlessedSoul::OnTriggerSoul += [](engine::Vector3) {}; },
       [] { return BlessedSoul::OnTriggerSoul.Count() == 1; }},
      {"Lysander's soul statics",
       [] {
         HolyTalent::BlessedSoulCanCrit = true;
         HolyTalent::OnBlessedSoulHeal += [](int) {};
       },
       [] { return !HolyTalent::BlessedSoulCanCrit && HolyTalent::OnBlessedSoulHeal.Empty(); }},
      {"holy talent",
       [] {
         // As with fire and frost, the picks are made on an object while the values read
         // afterwards are static.
         HolyTalent& old = engine::GameObject::Create("Old holy talent").AddComponent<HolyTalent>();
         old.OnPick("blessed");
         old.OnPick("atonement");
       },
       [] { return HolyTalent::HealingMod() == 1.0f && HolyTalent::BlessChance() == HolyTalent::BASE_BLESS_CHANCE; }},
      {"summon talent",
       [] {
         SummonTalent::bloodlust = true;
         SummonTalent::secondWindLives = 2;
         SummonTalent::healthAndDurationMod = 2.0f;
         SummonTalent::grandArmyTotal = 7;
         // An empty entry is enough, as only the length of the list is checked.
         SummonTalent::allSummons.emplace_back();
         SummonTalent::ionization = true;
       },
       [] {
         // The neutral value of secondWindLives is 1, not 0, so a reset that simply zeroed
         // everything would fail here.
         return !SummonTalent::bloodlust && SummonTalent::secondWindLives == 1 && SummonTalent::healthAndDurationMod == 1.0f &&
                SummonTalent::grandArmyTotal == 0 && SummonTalent::allSummons.empty() && !SummonTalent::ionization;
       }},
      {"summon set bonus", [] { SetBonusSummon::godKing = true; }, [] { return !SetBonusSummon::godKing; }},
  };
  // The conductivity modifier of a run gone by holds that run's enemies: the next run makes its own.
  const Mod* oldConductivity = Stormbringer::ConductivityMod().get();
  for (const Leftover& l : leftovers) l.leave();
  // Set to 0 only now, because the reset in RunTest::SetUp has already been counted.
  resetsSeen = 0;
  Load(Record());
  // Exactly one: a second reset during the load would also clear what the run's own objects had
  // connected by then.
  EXPECT_EQ(resetsSeen, 1);
  EXPECT_FALSE(runSceneAwakeAtReset);
  // EXPECT lets the loop go on after a failure, so one run of the test names every owner that kept
  // something.
  for (const Leftover& l : leftovers) EXPECT_TRUE(l.fresh()) << l.name;
  // The old pointer is only compared, not followed, since its modifier may be gone by now.
  EXPECT_NE(Stormbringer::ConductivityMod().get(), oldConductivity);
  // The run's own owners connected after the reset, not before it.
  EXPECT_TRUE(HeroTalentCalls::PlayerMods.SetHeroTalentMod.connected());
  EXPECT_TRUE(HeroTalentCalls::OrbitalTalent.Bertha.connected());
}

TEST_F(Run_StartUp, OnlyBiomeChangesTellTheListeners) {
  auto& go = engine::GameObject::Create("Level");
  // The component stands alone here with no run loaded, so the calls counted below come only from
  // this test.
  go.AddComponent<InGameLevelData>();
  int heard = 0;
  // The handler refers to a local. The reset further down drops it, so it is no longer called once
  // the test has returned.
  InGameLevelData::OnUpdateData.Subscribe([&] { ++heard; });
  InGameLevelData::SetDataBaseGameMode(*Level("WorldData/Zones/Zone 09"));
  // Setting up a normal level stores its data without telling the listeners.
  EXPECT_EQ(heard, 0);
  // Worlds count from 0: the default record's level is in world 0, and Zone 09 belongs to the next
  // one.
  EXPECT_EQ(InGameLevelData::WorldNumber(), 1);
  InGameLevelData::UpdateBiomeData(nullptr);
  InGameLevelData::SetDataEndless(engine::Resources::Load<WorldData>("WorldData/Fall"));
  // Clearing the biome with null counts as a change and so does the endless world: 0, then 1, then
  // 2.
  EXPECT_EQ(heard, 2);
  EXPECT_FALSE(InGameLevelData::IsHardMode());
  // The next run's start forgets the listeners of the last.
  RunReset::Run();
  // The same call raised the count before the reset; now it must stay at 2.
  InGameLevelData::UpdateBiomeData(nullptr);
  EXPECT_EQ(heard, 2);
}

}  // namespace
