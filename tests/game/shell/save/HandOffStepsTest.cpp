/*
 * Checks the two steps that alter a save record on its way into the base: LoadGameToBaseData
 * merges the result of a run, and SetTutorialData repairs a tutorial left unfinished. Both change
 * the record passed to them, so the tests build one in memory, call the step and compare fields.
 * The merge also takes two callbacks, one telling whether a hero is at maximum level and one
 * showing the review; passing {} leaves both empty.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/random/Random.h"
#include "game/shell/save/HandOffSteps.h"
#include "game/shell/save/SaveFixture.h"
#include "game/shell/settings/InGameSettings.h"

namespace {

using Base::SaveFile;

// Heroes and Run have to be used as a pair: both know hero A and default to threat 5, so a
// difference after the merge comes from the merge itself.
class Save_HandOff : public savetest::SaveTest {
 protected:
  // Heroes A (the one who ran), B and C with the given unlocks and threats.
  SaveFile Heroes(bool bUnlocked, bool cUnlocked, int threat = 5) {
    SaveFile s;
    for (auto [name, unlocked] : {std::pair{"A", true}, std::pair{"B", bUnlocked}, std::pair{"C", cUnlocked}}) {
      CharacterSaveData h(name);
      h.isUnlocked = unlocked;
      h.threatLevel = threat;
      s.characterSaveFile.characterData.Add(name, h);
    }
    return s;
  }
  // `characterSaveData` is A's state as the run left it. The merge puts it in place of the stored
  // one, so a threat given here wins over the one given to Heroes.
  RunResult Run(bool won, int threat = 5) {
    RunResult r;
    r.hasWon = won;
    r.heroName = "A";
    r.characterSaveData = CharacterSaveData("A");
    r.characterSaveData.isUnlocked = true;
    r.characterSaveData.threatLevel = threat;
    return r;
  }
  static int Threat(const SaveFile& s, const char* hero) { return s.characterSaveFile.characterData.at(hero).threatLevel; }
};

// After a win the hero who ran gains 1 and every other unlocked hero loses 2: from 5 each, A goes
// to 6 and B and C to 3. If no other hero is unlocked, A gains nothing either.
TEST_F(Save_HandOff, AWonRunMovesThreatBetweenUnlockedHeroes) {
  struct Case {
    bool won;
    bool bUnlocked;
    bool cUnlocked;
    int a, b, c;
  };
  const Case cases[] = {
      {true, true, true, 6, 3, 3},
      {true, false, false, 5, 5, 5},  // only the hero who ran is unlocked
      {true, true, false, 6, 3, 5},   // locked heroes keep theirs
      {false, true, true, 5, 5, 5},   // a lost run changes nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.won << c.bUnlocked << c.cUnlocked);
    SaveFile s = Heroes(c.bUnlocked, c.cUnlocked);
    LoadGameToBaseData(s, Run(c.won), {});
    EXPECT_EQ(Threat(s, "A"), c.a);
    EXPECT_EQ(Threat(s, "B"), c.b);
    EXPECT_EQ(Threat(s, "C"), c.c);
  }
  // Both ends of the range: A comes back from the run with 1000 and stays there instead of
  // reaching 1001, and B would fall from 1 to -1 but is held at 0.
  SaveFile low = Heroes(true, true, 1);
  LoadGameToBaseData(low, Run(true, 1000), {});
  EXPECT_EQ(Threat(low, "A"), 1000);
  EXPECT_EQ(Threat(low, "B"), 0);
}

TEST_F(Save_HandOff, AWonHeroBountyPassesToAnotherHero) {
  SaveFile s = Heroes(true, false);
  s.characterSaveFile.characterData.at("A").hasBounty = true;
  // The callback answers true for a hero at maximum level. Here that is everyone, so no hero is
  // preferred and the choice falls back to the whole dictionary.
  RunResultServices allAtMax{[](const std::string&) { return true; }, {}};
  LoadGameToBaseData(s, Run(true), allAtMax);
  // The receiver is drawn at random, so the test counts bounties instead of naming a hero.
  int bounties = 0;
  for (const auto& [name, hero] : s.characterSaveFile.characterData) bounties += hero.hasBounty;
  EXPECT_EQ(bounties, 1) << "one hero of the whole dictionary, locked ones included";

  // With a hero below its maximum level, only that one qualifies.
  for (int seed = 1; seed <= 5; ++seed) {
    // Five seeds make a lucky pass unlikely: a draw among all three heroes would hit B five times
    // in a row in about 1 of 243 attempts.
    engine::Random::InitState(static_cast<uint64_t>(seed));
    SaveFile t = Heroes(true, true);
    t.characterSaveFile.characterData.at("A").hasBounty = true;
    RunResultServices onlyB{[](const std::string& hero) { return hero != "B"; }, {}};
    LoadGameToBaseData(t, Run(true), onlyB);
    EXPECT_TRUE(t.characterSaveFile.characterData.at("B").hasBounty);
    EXPECT_FALSE(t.characterSaveFile.characterData.at("A").hasBounty);
  }
}

// The sum would pass the largest int by 20, and signed overflow is undefined, so the addition has
// to be limited. The run is a lost one, which shows that coins are paid without a win.
TEST_F(Save_HandOff, TokensAtTheTopOfTheirRangeStayThere) {
  SaveFile s = Heroes(true, true);
  s.buildingSaveFile.coins = std::numeric_limits<int>::max() - 5;
  RunResult r = Run(false);
  r.coins = 25;
  LoadGameToBaseData(s, r, {});
  EXPECT_EQ(s.buildingSaveFile.coins, std::numeric_limits<int>::max());
}

TEST_F(Save_HandOff, TheRunResultFillsTheRecord) {
  SaveFile s = Heroes(true, true);
  s.buildingSaveFile.coins = 10;
  // The old item must survive: gained items are appended, so "new" is expected at index 1.
  s.itemSaveFile.allItems = {Item{"old", 0, {}}};
  s.miscSaveFile.activeQuests = {QuestSaveData()};
  s.miscSaveFile.vibrations = true;
  s.miscSaveFile.hardMode = false;
  // `bountyData` is optional and is created here so that the slot named by `bountyIndex` exists
  // and can be cleared.
  s.mageTowerSaveFile.bountyData.emplace();
  // Stored as 1 while the run brings 0 for the same key; the merge must not lower a value already
  // reached.
  s.archiveSaveFile.archiveData.emplace().unlockedData.Add("Fireball", 1);

  RunResult r = Run(false);
  r.progressData = WorldProgressData(0, 0);
  r.progressData.currentZone = 2;
  r.coins = 25;
  r.isTutorial = true;
  r.hasBounty = true;
  r.bountyIndex = 1;
  r.gainedItems = {Item{"new", 1, {}}};
  r.quests = {QuestSaveData(), QuestSaveData()};
  // Makes the second quest differ from a default one, so the comparison below also proves that
  // contents are carried over. The run's list replaces the stored quest instead of joining it.
  r.quests[1].index = 6;
  r.archiveUnlocks.Add("Fireball", 0);
  r.archiveUnlocks.Add("Icicle", 0);
  r.showReview = true;
  bool reviewShown = false;
  // Settings live in statics that outlast the run. Music and speed are copied into the record;
  // vibrations and hard mode are set opposite to the record to show that they are not.
  InGameSettings::playMusic = false;
  InGameSettings::vibrations = false;
  InGameSettings::hardMode = true;
  InGameSettings::speed100 = true;

  // The review callback writes to a local by reference and is checked right after, so it has to
  // run inside the call.
  LoadGameToBaseData(s, r, {{}, [&] { reviewShown = true; }});
  EXPECT_EQ(s.characterSaveFile.progressData.currentZone, 2);
  EXPECT_EQ(s.stateSaveFile.tutorialState, -1);
  EXPECT_EQ(s.characterSaveFile.currentCharacter, "A");
  // -1 in both zone and level marks the used slot as cleared; slot 0 keeps its 0, so only the
  // indexed slot is touched.
  EXPECT_EQ(s.mageTowerSaveFile.bountyData->zone[1], -1);
  EXPECT_EQ(s.mageTowerSaveFile.bountyData->level[1], -1);
  EXPECT_EQ(s.mageTowerSaveFile.bountyData->zone[0], 0);
  EXPECT_TRUE(reviewShown);
  ASSERT_EQ(s.itemSaveFile.allItems.size(), 2u);
  EXPECT_EQ(s.itemSaveFile.allItems[1]->StaticId, "new");
  EXPECT_EQ(s.buildingSaveFile.coins, 35);
  EXPECT_EQ(s.miscSaveFile.activeQuests, r.quests);
  EXPECT_EQ(s.archiveSaveFile.archiveData->unlockedData.at("Fireball"), 1) << "legendary stays legendary";
  EXPECT_EQ(s.archiveSaveFile.archiveData->unlockedData.at("Icicle"), 0);
  EXPECT_FALSE(s.miscSaveFile.playMusic);
  EXPECT_TRUE(s.miscSaveFile.speed100);
  EXPECT_TRUE(s.miscSaveFile.vibrations) << "vibrations are not a setting of the run";
  EXPECT_FALSE(s.miscSaveFile.hardMode);
}

// A default record has no heroes and no archive section, so the merge must create both. A bounty
// slot out of range costs only a warning, and the rest of the result is still applied.
TEST_F(Save_HandOff, ARunResultReachesAFreshRecordSafely) {
  SaveFile s;
  RunResult r = Run(true);
  r.hasBounty = true;
  r.bountyIndex = 7;
  r.archiveUnlocks.Add("Bob 1", 0);
  Quiet();
  LoadGameToBaseData(s, r, {});
  EXPECT_TRUE(s.characterSaveFile.characterData.contains("A")) << "a hero without a stored record gets one";
  ASSERT_TRUE(s.archiveSaveFile.archiveData);
  EXPECT_EQ(s.archiveSaveFile.archiveData->unlockedData.at("Bob 1"), 0);
  EXPECT_TRUE(log().Contains("bounty slot 7 does not exist", engine::LogType::Warning));
}

// Three outcomes: a tutorial that is complete or that progress shows to be past gets marked
// complete, a started one goes back to its beginning, and state -2 is left alone. Zone 1 still
// counts as inside the tutorial, zone 2 as past it.
TEST_F(Save_HandOff, AnUnfinishedBaseTutorialIsRepaired) {
  struct Case {
    int state;
    bool complete;
    int castleLevel;
    int zone;
    bool repaired;
    bool completeAfter;
  };
  const Case cases[] = {
      {-1, false, 0, 1, true, false},   // left unfinished: back to its start
      {3, false, 0, 0, true, false},
      {-1, false, 0, 2, false, true},   // the map is past the tutorial
      {-1, false, 1, 0, false, true},   // the castle is past it
      {-2, false, 0, 0, false, false},  // brand-new player: untouched
      {10, false, 0, 0, false, true},
      {6, false, 0, 0, false, true},
      {2, true, 0, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " zone " << c.zone << " castle " << c.castleLevel);
    SaveFile s;
    s.stateSaveFile.tutorialState = c.state;
    s.stateSaveFile.tutorialComplete = c.complete;
    s.characterSaveFile.progressData.currentZone = c.zone;
    // Four buildings let the size show the outcome, since a repair leaves only one. The first is
    // the castle, whose level the step reads.
    for (int i = 0; i < 4; ++i) s.buildingSaveFile.buildingDatas.emplace_back("Kind" + std::to_string(i), i, 0);
    s.buildingSaveFile.buildingDatas[0].level = c.castleLevel;
    // Five different values that match none of the starting resources, so a partial reset would
    // show.
    s.buildingSaveFile.resources = {1, 2, 3, 4, 5};
    s.miscSaveFile.activeQuests = {QuestSaveData()};
    SetTutorialData(s);
    EXPECT_EQ(s.buildingSaveFile.buildingDatas.size(), c.repaired ? 1u : 4u);
    EXPECT_EQ(s.buildingSaveFile.resources,
              c.repaired ? (std::array<float, 5>{200, 0, 0, 0, 10}) : (std::array<float, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(s.miscSaveFile.activeQuests.empty(), c.repaired);
    EXPECT_EQ(s.stateSaveFile.tutorialComplete, c.completeAfter);
  }
  // With no buildings there is no castle level to read; the repair must cope with that and still
  // hand out the starting resources.
  SaveFile empty;
  empty.stateSaveFile.tutorialState = -1;
  SetTutorialData(empty);
  EXPECT_EQ(empty.buildingSaveFile.resources, (std::array<float, 5>{200, 0, 0, 0, 10})) << "no building record yet";
}

}  // namespace
