#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Launch.h"
#include "support/EngineTest.h"

// A later base visit of the simulation shows the stored heroes and what the time away left
// of the boosts.
namespace {

namespace fs = std::filesystem;
using apptest::Launch;
using apptest::Outcome;

class App_HeroVisit : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = engine::testing::UniqueTempDir("herovisit");
    fs::remove_all(dir);
    fs::create_directories(dir / "save");
    // A save written at 2024-05-02T08:00:05Z: Bob at level 4 with two rings and two
    // talents; Power tier 2 for a day, then tier 1 for a day; Research tier 0 for two days.
    for (const auto& f : fs::directory_iterator(fs::path(EMBER_APP_FIXTURES) / "heroes-and-boosts")) {
      fs::copy_file(f.path(), dir / "save" / f.path().filename());
    }
  }
  void TearDown() override { fs::remove_all(dir); }
  static std::string Member(const std::string& line, const std::string& start, char end) {
    const size_t at = line.find(start);
    if (at == std::string::npos) return {};
    return line.substr(at, line.find(end, at) - at + 1);
  }

  fs::path dir;
};

TEST_F(App_HeroVisit, ThirtySixHoursAwaySpendTheActiveBoostAndHalfTheNext) {
  const Outcome o = Launch(dir, EMBER_SIM_EXE, "--scene Base --autoplay --seed 3 --seconds 5 --away 129600 --data-dir '" +
                                                   (dir / "save").string() + "'");
  ASSERT_EQ(o.status, 0) << o.err;
  // The castle's level the autoplay completed queues its day of tier-0 Power behind.
  EXPECT_EQ(Member(o.out, R"("boosts":)", ']'),
            R"("boosts":[{"kind":"Power","tier":1,"amount":1.5,"hoursLeft":12},)"
            R"({"kind":"Power","tier":0,"amount":1.25,"hoursLeft":24},)"
            R"({"kind":"Research","tier":0,"amount":2,"hoursLeft":12}])")
      << o.out;
  EXPECT_NE(o.out.find(R"("castleLevel":1)"), std::string::npos) << o.out;
  EXPECT_EQ(Member(o.out, R"({"name":"Bob")", '}'),
            R"({"name":"Bob","unlocked":true,"current":true,"level":4,"threat":3,"talents":3,)"
            R"("rings":["Heroic Ring of Embers","Minor Ring of the Oak"]})")
      << "the visit's autoplay spent Bob's third point: " << o.out;
  EXPECT_EQ(o.out.find(R"("name":"Lysander")"), std::string::npos) << "no record of the mythic hero";
}

}  // namespace

namespace {

// The visit's autoplay opens the chests waiting on the chest page and combines three of a
// kind; the save keeps what came of it.
TEST_F(App_HeroVisit, TheAutoplayOpensWaitingChestsAndCombinesThreeOfAKind) {
  {
    std::ofstream items(dir / "save" / "newItem.json");
    items << R"({"allItems": [)"
             R"({"StaticId": "ring_gale", "tier": 1, "amountDistributions": [0.6, 0.4]},)"
             R"({"StaticId": "ring_gale", "tier": 1, "amountDistributions": [0.7, 0.3]},)"
             R"({"StaticId": "ring_gale", "tier": 1, "amountDistributions": [0.8, 0.2]}],)"
             R"( "chests": [0, 0, 1]})";
  }
  const Outcome o = Launch(dir, EMBER_SIM_EXE, "--scene Base --autoplay --seed 3 --seconds 20 --data-dir '" +
                                                   (dir / "save").string() + "'");
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_NE(o.out.find(R"("chests":[0,0,0])"), std::string::npos) << "the epic chest was opened: " << o.out;
  const std::string inventory = Member(o.out, R"("inventory":)", ']');
  // Five heroic rings from the chest (three of a kind among them would be combined too) and
  // one heroic gale ring from the three superior ones.
  EXPECT_TRUE(inventory == R"("inventory":[0,0,6,0])" || inventory == R"("inventory":[0,0,3,1])") << o.out;
}

}  // namespace

namespace {

// Three days of the autoplay's visits spend the hero's free points and put unworn rings on it.
TEST_F(App_HeroVisit, TheAutoplaySpendsFreePointsAndWearsTheRings) {
  const fs::path heroes = dir / "save" / "newCharacter.json";
  nlohmann::json record;
  std::ifstream(heroes) >> record;
  nlohmann::json& bob = record["characterData"]["Bob"];
  bob["level"] = 3;
  for (auto& tier : bob["talents"]) tier = {false, false, false};
  bob["equipedItems"] = {nullptr, nullptr};
  std::ofstream(heroes) << record.dump();
  std::ofstream(dir / "save" / "newItem.json")
      << R"({"allItems": [{"StaticId": "ring_gale", "tier": 1, "amountDistributions": [0.6, 0.4]},)"
         R"({"StaticId": "ring_oak", "tier": 0, "amountDistributions": [0.7, 0.3]}], "chests": [0, 0, 0]})";
  const Outcome o = Launch(dir, EMBER_SIM_EXE, "--scene Base --autoplay --days 3 --seed 3 --data-dir '" +
                                                   (dir / "save").string() + "'");
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(Member(o.out, R"({"name":"Bob")", '}'),
            R"({"name":"Bob","unlocked":true,"current":true,"level":3,"threat":3,"talents":2,)"
            R"("rings":["Superior Ring of the Gale","Minor Ring of the Oak"]})")
      << o.out;
  EXPECT_EQ(Member(o.out, R"("inventory":)", ']'), R"("inventory":[0,0,0,0])") << o.out;
}

}  // namespace
