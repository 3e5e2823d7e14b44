/*
 * Plays whole runs through RunSimulation and reads the summaries that come back, then tests the
 * steering of AutoplayController on a small hand-built field. The run tests fill an Options, call
 * Run and compare single fields or the JSON text. Several play one hero alone, play something
 * different in the same process and play the first hero again, so state carried over between runs
 * shows up as a changed text. Other tests build the tutorial and endless records without playing
 * them. The steering tests attach the pilot in SetUp, place orbs, enemies or a boss by hand and
 * ask Steer for a direction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/run/autoplay/AutoplayController.h"
#include "game/run/autoplay/RunSimulation.h"
#include "game/run/handoff/DefaultRun.h"
#include "game/run/handoff/GameModeData.h"
#include "game/run/endless/Augment.h"
#include "game/world/WorldData.h"
#include "engine/assets/Resources.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/enemies/bosses/BossStats.h"
#include "game/enemies/bosses/BossStatsData.h"
#include "game/run/bosses/BossSpawner.h"
#include "game/run/pickups/Experience.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/missile/MissileTalent.h"
#include "game/skills/talents/FireTalent.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/skills/talents/FrostTalent.h"
#include "RunFixture.h"

namespace {

// Adds nothing to RunTest, whose SetUp and TearDown both call RunReset. Inside one test no body
// resets anything between two calls of Run, and the leftover tests below depend on that.
class Run_Simulation : public run_testing::RunTest {};

// Compares the whole JSON text instead of chosen fields, so a difference in whatever the summary
// writes fails the test.
TEST_F(Run_Simulation, TheSameSeedPlaysTheSameRun) {
  RunSimulation::Options options;
  options.seed = 3;
  options.seconds = 60;  // enemies chase now, so orbs are gathered between dodges
  const RunSimulation::Summary first = RunSimulation::Run(options);
  // The second run starts on the statics the first one left, so equal texts need both a repeatable
  // draw and a clean start.
  const RunSimulation::Summary second = RunSimulation::Run(options);
  ASSERT_TRUE(first.error.empty()) << first.error;
  EXPECT_EQ(first.ToJson(false), second.ToJson(false));
  // The clock moves in frames and may pass the limit a little, hence at least 60 and not exactly
  // 60.
  EXPECT_GE(first.gameTime, 60.0);
  EXPECT_GT(first.level, 2) << "the autoplay collects";
  EXPECT_GT(first.health, 0.0) << "the hero outlives its first minute";
  EXPECT_FALSE(first.end) << "no boss ends a run yet";

  options.seed = 4;
  // The equality above would also hold if the seed had no effect at all; a different seed must
  // give a different text.
  EXPECT_NE(RunSimulation::Run(options).ToJson(false), first.ToJson(false));
}

TEST_F(Run_Simulation, ARunAfterOthersInTheSameProcessPlaysAsItWouldAlone) {
  RunSimulation::Options bob;
  bob.seed = 1;
  bob.seconds = 200;  // past the first boss and the first neutral picks
  // The baseline has to come first, before the other hero and the leftovers set by hand can
  // influence it.
  const RunSimulation::Summary alone = RunSimulation::Run(bob);
  ASSERT_TRUE(alone.error.empty()) << alone.error;

  RunSimulation::Options other;
  other.hero = "Brasse";
  other.seed = 2;
  other.seconds = 200;
  const RunSimulation::Summary between = RunSimulation::Run(other);
  ASSERT_TRUE(between.error.empty()) << between.error;
  // Checks the test's own setup: the run in between must have ended with other skills than the
  // baseline.
  EXPECT_NE(between.skills, alone.skills);
  // What that run's talents and set bonuses leave switched on when it ends.
  MissileTalent::Acceleration = true;
  // These switches are set by hand because the talents a run takes depend on its draws, and this
  // test wants them on every time.
  SetBonusMissile::astronomerSetBonus = true;
  // The picks go through an object, but part of what they change is static and outlives it.
  // StartUpTest.cpp reads such values back through FireTalent's static getters.
  FireTalent& fire = engine::GameObject::Create("Left fire talent").AddComponent<FireTalent>();
  fire.OnPick("flashfire");
  fire.OnPick("watch the world burn");
  fire.AddExtraBurn(2);
  SetBonusFire::armageddonMod = 3;
  FrostTalent& frost = engine::GameObject::Create("Left frost talent").AddComponent<FrostTalent>();
  frost.OnPick("cold-blooded");
  frost.OnPick("permafrost");
  frost.OnPick("shatter");
  // If this hook stayed in the list it would go on answering 0.5 in the next run and could move
  // its damage away from the baseline.
  NeutralManager::OnGetCritChance.push_back([](const SpellHitData*) { return 0.5f; });

  // One comparison covers all the leftovers together: a failure says that something carried over,
  // not which owner. The table in StartUpTest.cpp names the owner.
  EXPECT_EQ(RunSimulation::Run(bob).ToJson(false), alone.ToJson(false));
}

TEST_F(Run_Simulation, ARunWithFireAndFrostPicksLeavesNothingToTheNextHero) {
  RunSimulation::Options bob;
  bob.seed = 2;
  bob.seconds = 150;
  const RunSimulation::Summary alone = RunSimulation::Run(bob);
  ASSERT_TRUE(alone.error.empty()) << alone.error;

  // Real picks and Escanor's burn switches: the burn and chill hooks, lists and modifiers
  // of a whole run.
  RunSimulation::Options escanor;
  escanor.hero = "Escanor";
  // Listing a skill here does not make sure the run gets it, which is why the loop below tries
  // several seeds.
  escanor.skills = {"Blazing Volley", "Icicle", "Blaze", "Cauterize", "Frigid Winds", "Shatter"};
  // The first seed from 3 whose run takes all the talents below: which one does moves with
  // every skill the level-up pool gains (3 does now; each miss costs a whole run, too slow
  // under the sanitizer when the search starts far below).
  const auto tookAll = [](const RunSimulation::Summary& s) {
    // The names are compared whole, so an entry with a level behind it, such as "Arrow 2", would
    // not match its bare name. Three of the six listed skills are required; the others may be
    // absent.
    for (const char* talent : {"Blaze", "Cauterize", "Frigid Winds"}) {
      if (std::find(s.skills.begin(), s.skills.end(), talent) == s.skills.end()) return false;
    }
    return true;
  };
  bool took = false;
  // The increment runs once more after the run that succeeds: if seed 3 takes all three, the loop
  // ends with escanor.seed at 4. Don't use the field afterwards as the seed that worked. At worst
  // the loop plays 14 runs, seeds 3 to 16.
  for (escanor.seed = 3; escanor.seed <= 16 && !took; ++escanor.seed) {
    const RunSimulation::Summary fireAndFrost = RunSimulation::Run(escanor);
    ASSERT_TRUE(fireAndFrost.error.empty()) << fireAndFrost.error;
    took = tookAll(fireAndFrost);
  }
  // Without this check the last comparison could pass although no run had used the burn and chill
  // talents, and would then prove nothing about them.
  ASSERT_TRUE(took) << "no seed from 3 to 16 took Blaze, Cauterize and Frigid Winds";

  EXPECT_EQ(RunSimulation::Run(bob).ToJson(false), alone.ToJson(false));
}

TEST_F(Run_Simulation, ARunWithArcaneAndPhysicalPicksLeavesNothingToTheNextHero) {
  RunSimulation::Options bob;
  bob.seed = 1;
  bob.seconds = 150;
  const RunSimulation::Summary alone = RunSimulation::Run(bob);
  ASSERT_TRUE(alone.error.empty()) << alone.error;

  // Brasse's arcane hooks and stacks, the physical crit hooks and the falling arrows' pool of a
  // whole run.
  RunSimulation::Options brasse;
  brasse.hero = "Brasse";
  brasse.seed = 1;
  // Twice the length of the baseline run, which leaves more time for level-ups and so for the
  // listed picks.
  brasse.seconds = 300;
  brasse.skills = {"Arrow", "Amplify", "Siphon Power", "Sharpen", "Improved Armaments", "Suppresive Fire"};
  const RunSimulation::Summary arcaneAndPhysical = RunSimulation::Run(brasse);
  ASSERT_TRUE(arcaneAndPhysical.error.empty()) << arcaneAndPhysical.error;
  const auto& taken = arcaneAndPhysical.skills;
  // One of the four talents is enough here. The seed is fixed and there is no search, so asking
  // for all of them would tie the test to the exact offers. "Arrow" and "Suppresive Fire" do not
  // count towards it.
  EXPECT_TRUE(std::any_of(taken.begin(), taken.end(), [](const std::string& s) {
    return s == "Amplify" || s == "Siphon Power" || s == "Sharpen" || s == "Improved Armaments";
  })) << "the run took some of them";

  EXPECT_EQ(RunSimulation::Run(bob).ToJson(false), alone.ToJson(false));
}

TEST_F(Run_Simulation, AnUnknownHeroIsReportedNotPlayed) {
  RunSimulation::Options options;
  options.hero = "Nobody";
  const RunSimulation::Summary summary = RunSimulation::Run(options);
  // Looks for the hero's name inside the message, so the wording around it can change freely.
  EXPECT_NE(summary.error.find("Nobody"), std::string::npos);
  // Zero frames shows that the run was refused before its first step, not broken off later.
  EXPECT_EQ(summary.frames, 0);
  EXPECT_NE(summary.ToJson().find("\"error\":"), std::string::npos);
}

TEST_F(Run_Simulation, ATutorialRecordIsTheFirstZonesFirstLevelAtHalfStrengthAndNeverHard) {
  // Hard mode is on only while the record is made, to show that the tutorial ignores it. It goes
  // off again before the first ASSERT, because a failing ASSERT leaves the test at once.
  InGameSettings::hardMode = true;
  std::string error;
  const auto record = DefaultRun::CreateTutorialRecord({}, error);
  InGameSettings::hardMode = false;
  ASSERT_TRUE(record) << error;
  ASSERT_TRUE(record->levelData && record->levelData->zone && record->enemyData);
  EXPECT_EQ(record->levelData->zone->name(), "Zone 01");
  // Levels count from 0, so 0 is the first level of the zone.
  EXPECT_EQ(record->levelData->level, 0);
  EXPECT_FALSE(record->levelData->isHardMode);
  EXPECT_FLOAT_EQ(record->enemyData->healthMod, 0.5f);
  EXPECT_FLOAT_EQ(record->enemyData->damageMod, 0.5f);

  DefaultRun::Options unknown;
  unknown.hero = "Nobody";
  // A failed creation returns a null record and puts the reason into the error string passed in.
  EXPECT_FALSE(DefaultRun::CreateTutorialRecord(unknown, error));
  EXPECT_NE(error.find("Nobody"), std::string::npos);
}

TEST_F(Run_Simulation, AnEndlessRecordHoldsEveryWorldAndTheDifficultyOfTheHerosTalents) {
  std::string error;
  const auto record = DefaultRun::CreateEndlessRecord({}, error);
  ASSERT_TRUE(record) << error;
  // Both sides hold pointers to loaded assets, so this asks for the same worlds in the same order.
  // The size check after it rules out two empty lists being equal.
  EXPECT_EQ(record->worldDatas, engine::Resources::LoadAll<WorldData>(WorldData::kFolder));
  EXPECT_EQ(record->worldDatas.size(), 3u);
  const int talents = record->heroData->talentData->NumberOfActiveTalents();
  // Each active talent adds a tenth: none gives 1.0, three give 1.3.
  EXPECT_FLOAT_EQ(record->difficulty, 1.0f + 0.1f * static_cast<float>(talents));

  DefaultRun::Options unknown;
  unknown.hero = "Nobody";
  EXPECT_FALSE(DefaultRun::CreateEndlessRecord(unknown, error));
  EXPECT_NE(error.find("Nobody"), std::string::npos);
}

// The autoplay takes an augment and plays on until the run's end screen is done; an endless
// run hands nothing to the base, so the summary has an end but no result.
TEST_F(Run_Simulation, AnEndlessRunNamesItsWorldAndAugmentAndPlaysToItsEnd) {
  RunSimulation::Options options;
  options.seed = 1;
  options.mode = "endless";
  const RunSimulation::Summary summary = RunSimulation::Run(options);
  ASSERT_TRUE(summary.error.empty()) << summary.error;
  // A name that belongs to no asset loads as null, so this shows that the summary names a real
  // world and not just some text.
  EXPECT_TRUE(engine::Resources::Load<WorldData>(std::string(WorldData::kFolder) + "/" + summary.world)) << summary.world;
  EXPECT_TRUE(engine::Resources::Load<Augment>(std::string(Augment::kFolder) + "/" + summary.augment)) << summary.augment;
  ASSERT_TRUE(summary.end);
  EXPECT_FALSE(summary.result);
  EXPECT_FALSE(summary.skills.empty()) << "the run began once the augment was taken";
  const std::string json = summary.ToJson(false);
  // The search text fixes the order of the three keys and the compact form without spaces that
  // ToJson(false) writes.
  EXPECT_NE(json.find("\"mode\":\"endless\",\"world\":\"" + summary.world + "\",\"augment\":\"" + summary.augment + "\""),
            std::string::npos) << json;
  // A run without a result leaves the key out altogether, unlike a boss's killedAt, which is
  // written as null.
  EXPECT_EQ(json.find("\"result\""), std::string::npos);
  RunSimulation::Options level;
  // Five seconds will do, since only the absence of the key is checked.
  level.seconds = 5;
  EXPECT_EQ(RunSimulation::Run(level).ToJson(false).find("\"world\""), std::string::npos) << "a level names no world";
}

TEST_F(Run_Simulation, ATutorialRunEndsItsGuideAtLevelSixOwningTheArrowTheHammerAndSharpen) {
  // The autoplay touches through the texts and takes the live card of each fixed offer.
  RunSimulation::Options options;
  options.mode = "tutorial";
  options.seed = 1;
  options.seconds = 100.0;
  const RunSimulation::Summary summary = RunSimulation::Run(options);
  ASSERT_TRUE(summary.error.empty()) << summary.error;
  ASSERT_TRUE(summary.tutorial);
  EXPECT_EQ(summary.tutorial->stage, "Final");
  EXPECT_EQ(summary.tutorial->endedAtLevel, 6);
  // An ASSERT, because the next lines index the first two entries and must not run on a shorter
  // list.
  ASSERT_GE(summary.skills.size(), 3u);
  EXPECT_EQ(summary.skills[0], "Arrow 2") << "the first spell and its upgrade";
  // rfind with position 0 is a starts-with test, so the Hammer passes at whatever level the run
  // brought it to.
  EXPECT_EQ(summary.skills[1].rfind("Hammer", 0), 0u);
  EXPECT_NE(std::find(summary.skills.begin(), summary.skills.end(), "Sharpen"), summary.skills.end());
  const std::string json = summary.ToJson(false);
  EXPECT_NE(json.find("\"mode\":\"tutorial\""), std::string::npos);
  EXPECT_NE(json.find("\"tutorial\":{\"stage\":\"Final\",\"level\":6}"), std::string::npos);
}

TEST_F(Run_Simulation, ForcedBossesAreCheckedByNameAndListedInTheSummary) {
  // The answer is the first unknown name in list order: "Mimi" is known, so "Nope" is returned and
  // "Gone" is not mentioned. When all names are known the result is empty.
  EXPECT_EQ(RunSimulation::UnknownBoss({"Mimi", "Nope", "Gone"}), "Nope");
  EXPECT_FALSE(RunSimulation::UnknownBoss({"Mimi Jr", "Mini Meteor", "Swirl", "Guardian"}));

  RunSimulation::Options options;
  options.seed = 1;
  // One second past the first boss's time of 120, so of the four names forced below only the first
  // gets to spawn, in slot 0.
  options.seconds = 121;
  options.bosses = {"Mini Tornado", "Mimi Jr", "Swirl", "Tornado"};
  const RunSimulation::Summary summary = RunSimulation::Run(options);
  ASSERT_TRUE(summary.error.empty()) << summary.error;
  ASSERT_EQ(summary.bosses.size(), 1u);
  EXPECT_EQ(summary.bosses[0].slot, 0);
  EXPECT_EQ(summary.bosses[0].name, "Mini Tornado");
  EXPECT_NEAR(summary.bosses[0].spawnedAt, 120.0, 0.5);
  const std::string json = summary.ToJson(false);
  // The boss may or may not die in the last second. Killed, the key is followed by a time; still
  // alive, by null and the closing brace, which also fixes killedAt as the entry's last key.
  const std::string entry = summary.bosses[0].killedAt ? "\"killedAt\":" : "\"killedAt\":null}";
  EXPECT_NE(json.find("\"bosses\":[{\"slot\":0,\"name\":\"Mini Tornado\""), std::string::npos) << json;
  EXPECT_NE(json.find(entry), std::string::npos) << json;
}

// With the arena the run goes on past the won level's end screen and ends at the arena's;
// without it the summary has no arena at all.
TEST_F(Run_Simulation, AnArenaRunGoesOnPastTheLevelAndReportsTheArena) {
  RunSimulation::Options options;
  options.seed = 1;
  options.arena = true;
  options.arenaBoss = "Skybender";
  const RunSimulation::Summary summary = RunSimulation::Run(options);
  ASSERT_TRUE(summary.error.empty()) << summary.error;
  ASSERT_TRUE(summary.arena);
  EXPECT_EQ(summary.arena->boss, "Skybender");
  EXPECT_GT(summary.arena->kills, 0);
  EXPECT_LE(summary.arena->kills, 1000);
  // This holds in both directions: with 999 kills there must be no time, and with 1000 there must
  // be one.
  EXPECT_EQ(summary.arena->calledAt.has_value(), summary.arena->kills == 1000) << "a time only once called";
  if (summary.arena->calledAt) {
    EXPECT_GT(*summary.arena->calledAt, 480.0) << "after the level's eight minutes";
  }
  ASSERT_TRUE(summary.end);
  EXPECT_EQ(summary.arena->result, summary.end) << "the arena's end is the run's";
  // The bosses were met in a scene that the arena replaces, so the list must be kept somewhere
  // that survives the change.
  EXPECT_EQ(summary.bosses.size(), 4u) << "the level's bosses outlive its scene";
  const std::string json = summary.ToJson(false);
  EXPECT_NE(json.find("\"arena\":{\"boss\":\"Skybender\",\"kills\":"), std::string::npos) << json;

  options.arena = false;
  options.arenaBoss.clear();
  // The options are reused, so the arena fields are cleared and the run is cut to 30 seconds;
  // checking for an absent key needs no full level.
  options.seconds = 30;
  EXPECT_EQ(RunSimulation::Run(options).ToJson(false).find("\"arena\""), std::string::npos);
}

// Summons taken fight for the hero (each taken one is on the damage list) and are counted at
// their most. Matilda starts with the Living Storm, so one summon spell is sure to be there
// whatever the level-ups offer.
TEST_F(Run_Simulation, SummonsTakenDealDamageAndTheirMostAliveIsReported) {
  RunSimulation::Options options;
  options.hero = "Matilda";
  options.seed = 1;
  options.seconds = 240;
  options.skills = {"Knight", "Living Storm"};
  const RunSimulation::Summary summary = RunSimulation::Run(options);
  ASSERT_TRUE(summary.error.empty()) << summary.error;
  ASSERT_FALSE(summary.skills.empty());
  EXPECT_EQ(summary.skills.front().rfind("Living Storm", 0), 0u) << summary.skills.front();
  for (const std::string spell : {"Knight", "Living Storm"}) {
    // Spells are listed as name, space, level. The space in the prefix keeps a longer name that
    // merely begins with the same word from matching.
    const bool taken = std::any_of(summary.skills.begin(), summary.skills.end(),
                                   [&](const std::string& s) { return s.rfind(spell + " ", 0) == 0; });
    // Knight depends on the offers, so a run without it is no failure. The Living Storm was
    // already found at the front of the list.
    if (!taken) continue;
    // damage.at throws on an absent key, so the key's presence is asserted first.
    ASSERT_TRUE(summary.damage.contains(spell)) << spell;
    EXPECT_GT(summary.damage.at(spell), 0.0) << spell;
  }
  EXPECT_GT(summary.summonsPeak, 2);
  EXPECT_NE(summary.ToJson(false).find("\"summonsPeak\":" + std::to_string(summary.summonsPeak)), std::string::npos);
}

TEST_F(Run_Simulation, TheFrameCapEndsARunEarly) {
  RunSimulation::Options options;
  // Stops the run by frames while the time limit stays at its default; fifty frames must come to
  // less than a second of game time.
  options.maxFrames = 50;
  const RunSimulation::Summary summary = RunSimulation::Run(options);
  EXPECT_EQ(summary.frames, 50);
  EXPECT_LT(summary.gameTime, 1.0);
}

class Run_Autoplay : public run_testing::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // The pilot steers the player that PlayerTest::SetUp creates, so it is attached after that
    // call and then given one frame before a test reads it.
    pilot = &AutoplayController::Attach();
    Step(1);
  }
  // Only a collider on a layer, with no enemy component, so the pilot has to recognise danger from
  // the layer and shape alone.
  engine::GameObject& Thing(int layer, engine::Vector3 at) {
    auto& go = engine::GameObject::Create("Thing");
    go.SetLayer(layer);
    go.transform().SetPosition(at);
    go.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
    return go;
  }
  Experience& Orb(engine::Vector3 at) {
    auto& orb = *engine::Instantiate(engine::Prefabs::Get(PickupTemplates::kExperience), at).GetComponent<Experience>();
    // The test registers the orb itself, and the callback passed to Init merely switches it off,
    // so no pool is needed.
    GlobalEntitiesManager::AddExperience(orb);
    orb.Init([](Experience& e) { e.gameObject().SetActive(false); }, 1, false);
    return orb;
  }
  AutoplayController* pilot = nullptr;
};

TEST_F(Run_Autoplay, TakesOverThePlayersInput) { EXPECT_TRUE(static_cast<bool>(movement->steering)); }

TEST_F(Run_Autoplay, GoesForTheNearestRestingOrb) {
  Orb({6, 0, 0});
  Experience& flying = Orb({0, 2, 0});
  // This orb is the nearest, at 2 units, but is already flying to the player. Going for it would
  // give an x near 0 and the orb at -9 a negative x, so only the one at 6 passes.
  flying.lockedOnToPlayer = true;
  Orb({-9, 0, 0});
  const engine::Vector2 d = pilot->Steer();
  EXPECT_GT(d.x, 0.9f);
}

TEST_F(Run_Autoplay, SteersAwayFromDangerCloseBy) {
  Orb({6, 0, 0});
  // The enemy stands almost in line with the orb, so the wish to collect pulls right while the
  // danger must push left and win.
  Thing(RunLayers::Enemy, {1.0f, 0.2f, 0});
  Step(2);
  EXPECT_LT(pilot->Steer().x, 0.0f);
}

TEST_F(Run_Autoplay, SeeksAHealWhenHurt) {
  Orb({3, 0, 0});
  engine::Instantiate(engine::Prefabs::Get(PickupTemplates::kWallChicken), engine::Vector3{-10, 0, 0});
  Step(2);
  EXPECT_GT(pilot->Steer().x, 0.0f);
  // Health is written directly and Steer is asked again without a step, so the choice follows the
  // health at the moment of the call. The heal wins although it is 10 units away and the orb only
  // 3.
  health->health = 30.0f;
  EXPECT_LT(pilot->Steer().x, 0.0f);
}

// With a boss in sight it hunts the boss, keeping its distance and walking round it, and takes
// only the orbs close by on the way; an immune boss or one out of sight leaves it to the orbs.
TEST_F(Run_Autoplay, HuntsABossInSightTakingOnlyTheOrbsCloseBy) {
  auto& spawner = engine::GameObject::Create("Spawner").AddComponent<BossSpawner>();
  // The boss keeps a pointer to this record and is destroyed in TearDown, after the test body has
  // returned, so a plain local would be gone too early.
  static const BossStatsData kind;
  engine::GameObject& body = engine::GameObject::Create("Boss");
  body.SetActive(false);  // it wakes with its kind
  auto& boss = body.AddComponent<BossStats>();
  boss.data = &kind;
  body.SetActive(true);
  spawner.currentBoss = &boss;
  Orb({-8, 0, 0});
  Experience& near = Orb({0, -2.5f, 0});
  // Each case moves the same boss and the same near orb. The orb at -8 stays put throughout and is
  // what the pilot falls back on, hence the heading to the left in the last two.
  struct Case {
    const char* what;
    engine::Vector3 boss;
    bool immune;
    bool nearOrb;
    engine::Vector2 heading;  // the way it must mostly go
  } cases[] = {
      {"towards the boss, past the orb far off", {15, 0, 0}, false, false, {1, 0}},
      {"the orb close by first", {15, 0, 0}, false, true, {0, -1}},
      {"round the boss within its distance", {4, 0, 0}, false, false, {0, 1}},
      {"an immune boss is not hunted", {15, 0, 0}, true, false, {-1, 0}},
      {"nor one out of sight", {AutoplayController::kBossSight + 5.0f, 0, 0}, false, false, {-1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boss.transform().SetPosition(c.boss);
    boss.immune = c.immune;
    // Far off at -30 the near orb lies behind the one at -8 and cannot be the closest, so it need
    // not be removed and made again.
    near.transform().SetPosition(c.nearOrb ? engine::Vector3{0, -2.5f, 0} : engine::Vector3{-30, 0, 0});
    const engine::Vector2 d = pilot->Steer().normalized();
    // Both vectors have length 1, so the dot product is the cosine of the angle between them;
    // above 0.8 means within about 37 degrees. A direction of (0.9, 0.44) passes for (1, 0), and
    // (0.7, 0.71) does not.
    EXPECT_GT(engine::Vector2::Dot(d, c.heading), 0.8f) << d.x << "," << d.y;
  }
}

}  // namespace
