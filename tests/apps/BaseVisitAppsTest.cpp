/*
 * Plays visits to the base in separate processes and checks the summary on standard output
 * together with the save files left in a temporary folder. The fixture's Visit starts the
 * simulation on a named save, so a test can come back to one save or compare two. The clock is set
 * with --now or moved on from the last save with --away, while --days plays a row of daily visits.
 * Where Visit's fixed scene, seed or program does not suit, the tests call Launch themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Launch.h"
#include "support/EngineTest.h"

// A base visit of the simulation prints what it left in the save, on a clock set from the
// command line.
namespace {

namespace fs = std::filesystem;
using apptest::Launch;
using apptest::Outcome;

// Holds the helpers and no tests. The two suites derive from it so that each reports its tests
// under its own name.
class App_BaseVisitBase : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = engine::testing::UniqueTempDir("basevisit");
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // `data` names a save below the test's folder: the same name again carries on from what the last
  // visit left, a new name starts from nothing. The scene and seed 3 are fixed here.
  Outcome Visit(const std::string& data, const std::string& args) {
    return Launch(dir, EMBER_SIM_EXE, "--scene Base --seed 3 --data-dir '" + (dir / data).string() + "' " + args);
  }
  // The `base` member of a summary line, up to the end of the line.
  static std::string Base(const Outcome& o) {
    // Cut out as text, not parsed, so comparisons also cover the order of members and the way
    // numbers are written. Without a `base` member the result is empty.
    const size_t at = o.out.find(R"("base":)");
    return at == std::string::npos ? std::string() : o.out.substr(at);
  }

  fs::path dir;
};
class App_BaseVisit : public App_BaseVisitBase {};

TEST_F(App_BaseVisit, AnEmptyFolderStartsANewBaseAndTheSameClockPrintsTheSameLine) {
  const Outcome first = Visit("a", "--seconds 5 --now 2024-05-02T08:00:00Z");
  ASSERT_EQ(first.status, 0) << first.err;
  // A new player: Bob unlocked and current, the other regular heroes locked, the mythic hero
  // without a record, no boosts.
  EXPECT_EQ(Base(first),
            R"("base":{"resources":[200,0,0,0,10],"coins":0,"buildings":[{"kind":"Castle","level":0,"phase":2,"tile":40}],)"
            R"("unlockedTiles":[30,31,32,39,40,41,48,49,50],"saveVersion":1,)"
            R"("heroes":[{"name":"Bertha","unlocked":false,"current":false,"level":1,"threat":0,"talents":0,"rings":[]},)"
            R"({"name":"Bob","unlocked":true,"current":true,"level":1,"threat":0,"talents":0,"rings":[]},)"
            R"({"name":"Bosse","unlocked":false,"current":false,"level":1,"threat":0,"talents":0,"rings":[]},)"
            R"({"name":"Brasse","unlocked":false,"current":false,"level":1,"threat":0,"talents":0,"rings":[]},)"
            R"({"name":"Escanor","unlocked":false,"current":false,"level":1,"threat":0,"talents":0,"rings":[]},)"
            R"({"name":"Matilda","unlocked":false,"current":false,"level":1,"threat":0,"talents":0,"rings":[]}],)"
            R"("boosts":[],"inventory":[0,0,0,0],"chests":[0,0,0],"castleLevel":0,"storageCap":600,)"
            R"("offeredKinds":["Storage","Lumber Mill"],"research":{"points":1,"picked":0,"progress":0,"buildings":[]}}})"
            "\n")
      << first.out;
  // Another folder with the same seed and clock: neither the folder's name nor the real time may
  // show in the output or the save.
  const Outcome second = Visit("b", "--seconds 5 --now 2024-05-02T08:00:00Z");
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.out, first.out);
  EXPECT_EQ(apptest::Slurp(dir / "a" / "newMisc.json"), apptest::Slurp(dir / "b" / "newMisc.json"))
      << "the saves agree to the tick, the time of saving included";
}

TEST_F(App_BaseVisit, TheClockMovesOnWithTheVisitAndAwayStartsAfterTheLastSave) {
  ASSERT_EQ(Visit("d", "--seconds 5 --now 2024-05-02T08:00:00Z").status, 0);
  // The pattern stops before the last digit of the seconds, so a save anywhere from 08:00:00 to
  // 08:00:09 passes; five seconds of play should end near 08:00:05.
  EXPECT_NE(apptest::Slurp(dir / "d" / "newMisc.json").find(R"("lastLogin": "2024-05-02T08:00:0)"), std::string::npos);
  // No --now here: the clock starts from the stored time. 08:00:05 plus 3600 seconds away plus 5
  // of play is 09:00:10, hence the `09:00:1` looked for below.
  const Outcome later = Visit("d", "--seconds 5 --away 3600");
  ASSERT_EQ(later.status, 0) << later.err;
  EXPECT_NE(apptest::Slurp(dir / "d" / "newMisc.json").find(R"("lastLogin": "2024-05-02T09:00:1)"), std::string::npos)
      << "an hour away and five seconds more";
  // A new base reports version 1, so 2 shows that this visit loaded the earlier save and wrote it
  // again.
  EXPECT_NE(Base(later).find(R"("saveVersion":2)"), std::string::npos) << later.out;
}

// A day away fills a finished lumber mill's store to the cap and no further.
TEST_F(App_BaseVisit, ADayAwayFillsAProducerToItsCap) {
  // A short visit first, only to have the program write save files that the test can edit.
  ASSERT_EQ(Visit("m", "--seconds 1 --now 2024-05-02T08:00:00Z").status, 0);
  const fs::path camp = dir / "m" / "newBuilding.json";
  std::string text = apptest::Slurp(camp);
  const std::string list = R"("buildingDatas": [)";
  const size_t at = text.find(list);
  ASSERT_NE(at, std::string::npos) << text;
  // Goes in directly after the opening bracket, as the first building. Its trailing comma is right
  // only because the castle's entry follows. Phase 2 is a finished building, and 41 is one of the
  // tiles a new base has unlocked.
  text.insert(at + list.size(), R"({"staticDataName": "Lumber Mill", "level": 0, "positionIndex": 41, "constructionPhase": 2},)");
  {
    // The block closes the stream, so the edited save is written out before the next process reads
    // it.
    std::ofstream out(camp, std::ios::binary | std::ios::trunc);
    out << text;
  }
  const Outcome later = Visit("m", "--seconds 1 --away 86400");
  ASSERT_EQ(later.status, 0) << later.err;
  const std::string base = Base(later);
  // The 600 stored equals the storageCap checked next.
  EXPECT_NE(base.find(R"({"kind":"Lumber Mill","level":0,"phase":2,"tile":41,"stored":600})"), std::string::npos) << base;
  EXPECT_NE(base.find(R"("castleLevel":0,"storageCap":600,)"), std::string::npos) << base;
}

TEST_F(App_BaseVisit, TheClockOptionsAreCheckedBeforeAnythingRuns) {
  // Time away is counted from the last save, and this folder has none.
  const Outcome noSave = Visit("empty", "--seconds 1 --away 60");
  EXPECT_EQ(noSave.status, 1);
  EXPECT_NE(noSave.err.find("--away needs a save in the data folder"), std::string::npos) << noSave.err;

  const Outcome notATime = Visit("x", "--seconds 1 --now yesterday");
  EXPECT_NE(notATime.status, 0);
  EXPECT_NE(notATime.err.find("'yesterday' is no ISO 8601 time"), std::string::npos) << notATime.err;

  // Both options set the clock, so they cannot be given together.
  const Outcome both = Visit("x", "--seconds 1 --now 2024-05-02T08:00:00Z --away 5");
  EXPECT_NE(both.status, 0);
  // Launched without Visit, which would add `--scene Base`: outside a base visit the clock option
  // itself is refused.
  const Outcome run = Launch(dir, EMBER_SIM_EXE, "--seconds 1 --now 2024-05-02T08:00:00Z");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.err.find("sets the clock of a base visit"), std::string::npos) << run.err;
}

}  // namespace

namespace {

// Daily visits of the autoplay: one summary entry a day, the same for the same seed.
class App_BaseDays : public App_BaseVisitBase {};

TEST_F(App_BaseDays, TheCampGrowsDayByDayAndTheSameSeedPrintsTheSameDays) {
  const Outcome first = Visit("a", "--autoplay --days 7");
  ASSERT_EQ(first.status, 0) << first.err;
  const std::string days = first.out.substr(first.out.find(R"("days":)"));
  ASSERT_NE(days.find(R"("days":[{"castleLevel":)"), std::string::npos) << first.out;
  // Seven entries, the castle never falling back and at 2 by the last day, every visit busy.
  std::vector<int> levels;
  // The brace belongs to the pattern: the base has a castleLevel member of its own, but not as the
  // first in its object, so only the entries of the days are counted.
  for (size_t at = days.find(R"({"castleLevel":)"); at != std::string::npos; at = days.find(R"({"castleLevel":)", at + 1)) {
    // `{"castleLevel":` is 15 characters long, so the number starts there, and stoi stops at the
    // comma after it.
    levels.push_back(std::stoi(days.substr(at + 15)));
  }
  ASSERT_EQ(levels.size(), 7u) << days;
  // Equal neighbours count as sorted, so days on which the castle stays at its level are fine.
  EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end())) << days;
  EXPECT_EQ(levels.back(), 2) << days;
  EXPECT_EQ(days.find(R"("actions":[])"), std::string::npos) << "no visit finds nothing to do: " << days;

  // No --now is given, so the two runs start at different real times and still have to agree. The
  // days are part of `base`, so this compares them too.
  const Outcome second = Visit("b", "--autoplay --days 7");
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(Base(second), Base(first));
}

TEST_F(App_BaseDays, DaysAreDailyVisitsOfTheAutoplayOnly) {
  // The first lacks --autoplay, the second asks for no days at all; both messages have to name
  // --days.
  for (const char* args : {"--days 2", "--autoplay --days 0"}) {
    const Outcome o = Launch(dir, EMBER_SIM_EXE, std::string("--scene Base --data-dir '") + (dir / "x").string() + "' " + args);
    EXPECT_EQ(o.status, 2) << args;
    EXPECT_NE(o.err.find("--days"), std::string::npos) << args << ": " << o.err;
  }
  // With the autoplay but without the base scene, --days is refused as well.
  const Outcome run = Launch(dir, EMBER_SIM_EXE, "--autoplay --days 2");
  EXPECT_EQ(run.status, 2);
}

// A week of the autoplay's visits researches: the tower's points are collected, spent in the
// tree, and the buildings of the picked nodes stand in the camp, the first of them finished.
TEST_F(App_BaseDays, AWeekOfVisitsCollectsResearchPointsAndRaisesTheResearchedBuildings) {
  // Launched directly because Visit fixes seed 3 and this week is played with seed 1.
  const Outcome o = Launch(dir, EMBER_SIM_EXE, "--scene Base --autoplay --days 7 --seed 1 --data-dir '" + (dir / "r").string() + "'");
  ASSERT_EQ(o.status, 0) << o.err;
  // Parses the whole standard output, so the summary has to be the only thing printed there.
  const nlohmann::json base = nlohmann::json::parse(o.out).at("base");
  const nlohmann::json& research = base.at("research");
  EXPECT_GE(research.at("points").get<int>(), 3) << research;
  EXPECT_GE(research.at("picked").get<int>(), 1) << research;
  // `points` is taken as the number collected, not what is left to spend, so the picked nodes can
  // equal it but not exceed it.
  EXPECT_LE(research.at("picked").get<int>(), research.at("points").get<int>()) << research;
  ASSERT_FALSE(research.at("buildings").empty()) << research;
  const auto& camp = base.at("buildings");
  for (const auto& name : research.at("buildings")) {
    const auto stands = std::find_if(camp.begin(), camp.end(), [&](const nlohmann::json& b) { return b.at("kind") == name; });
    ASSERT_NE(stands, camp.end()) << name << " in " << camp;
    // Only the first researched building has to be finished; later ones may still be under
    // construction when the week ends.
    if (name == research.at("buildings").front()) {
      EXPECT_EQ(stands->at("phase"), 2) << *stands;
    }
  }
  const std::string actions = base.at("days").dump();
  EXPECT_NE(actions.find("collect a research point"), std::string::npos) << actions;
  // The opening quote ties the match to an action that begins with `research `; without it,
  // `collect a research point` would pass for one.
  EXPECT_NE(actions.find("\"research "), std::string::npos) << actions;
}

// The window's game played headless by the autoplay: a new camp gets its lumber mill.
TEST_F(App_BaseDays, TheHeadlessGamesAutoplayPlacesALumberMillInANewCamp) {
  const Outcome o = Launch(dir, EMBER_GAME_EXE, "--headless --scene Base --autoplay --frames 600 --data-dir '" + (dir / "g").string() + "'");
  ASSERT_EQ(o.status, 0) << o.err;
  const std::string camp = apptest::Slurp(dir / "g" / "newBuilding.json");
  const size_t mill = camp.find(R"("staticDataName": "Lumber Mill")");
  ASSERT_NE(mill, std::string::npos) << camp;
  // Searches from the mill's entry onwards, so the finished phase of a building listed before it,
  // such as the castle, cannot satisfy the check.
  EXPECT_NE(camp.find(R"("constructionPhase": 2)", mill), std::string::npos) << "finished for free and tapped: " << camp;
}

}  // namespace
