/*
 * Draws boss names from BossNameData and checks them against the name tables of the three worlds.
 * Split takes each drawn name apart and In looks its first and last name up in the expected table,
 * so a failure shows which part came from the wrong place. The draws use the engine's global
 * random state, which the repeatability test seeds before each run. The last test fills the data
 * from JSON instead and reads the log for the warning about a bad gender.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/assets/AssetError.h"
#include "engine/random/Random.h"
#include "engine/serial/Record.h"
#include "game/enemies/bosses/names/BossNameData.h"
#include "support/EngineTest.h"

namespace {

using Table = BaseName::Table;

bool In(const Table& table, const std::string& name) {
  return std::find(table.begin(), table.end(), name) != table.end();
}

// "<first> <last> the <title>" split into its parts; the names hold no spaces.
struct Parts {
  std::string first, last, title;
};
// In "Ann Lee the Slammer" the first space is at 3 and " the " at 7, so the last name is the 3
// characters from 4 and the title starts at 12. A name of another shape gives three empty parts,
// which then fail the caller's checks.
Parts Split(const std::string& name) {
  size_t space = name.find(' ');
  size_t the = name.find(" the ", space + 1);
  if (space == std::string::npos || the == std::string::npos) return {};
  return {name.substr(0, space), name.substr(space + 1, the - space - 1), name.substr(the + 5)};
}

class Enemies_BossNames : public engine::testing::EngineTest {};

TEST_F(Enemies_BossNames, NamesComeFromTheWorldsTablesByGender) {
  struct Case {
    int world;
    int gender;
    const Table& first;
    const Table& last;
  };
  // Worlds 7 and -1 have no tables of their own and must fall back to the plains names.
  const Case cases[] = {
      {0, 0, PlainsNames::firstNamesBoy, PlainsNames::lastNames},
      {0, 1, PlainsNames::firstNamesGirl, PlainsNames::lastNames},
      {1, 0, DesertNames::firstNamesBoy, DesertNames::lastNames},
      {1, 1, DesertNames::firstNamesGirl, DesertNames::lastNames},
      {2, 0, FallNames::firstNamesBoy, FallNames::lastNames},
      {2, 1, FallNames::firstNamesGirl, FallNames::lastNames},
      {7, 1, PlainsNames::firstNamesGirl, PlainsNames::lastNames},
      {-1, 0, PlainsNames::firstNamesBoy, PlainsNames::lastNames},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("world " + std::to_string(c.world) + ", gender " + std::to_string(c.gender));
    BossNameData data{c.world, c.gender, "Slammer"};
    std::set<std::string> firsts, lasts;
    // With ten equally likely names, 200 draws miss one of them about once in a hundred million
    // runs.
    for (int i = 0; i < 200; ++i) {
      Parts p = Split(data.GetName());
      EXPECT_TRUE(In(c.first, p.first)) << p.first;
      EXPECT_TRUE(In(c.last, p.last)) << p.last;
      EXPECT_EQ(p.title, "Slammer");
      firsts.insert(p.first);
      lasts.insert(p.last);
    }
    EXPECT_EQ(firsts.size(), 10u) << "every first name of the table turns up";
    EXPECT_EQ(lasts.size(), 10u) << "every last name of the table turns up";
  }
}

TEST_F(Enemies_BossNames, EitherGenderDrawsBothAndOtherValuesGiveError) {
  BossNameData either{1, 2, "Meteor Lord"};
  int boys = 0, girls = 0;
  for (int i = 0; i < 200; ++i) {
    Parts p = Split(either.GetName());
    // Each lookup adds 0 or 1, so a name found in neither table leaves the sum below 200 and one
    // found in both raises it.
    boys += In(DesertNames::firstNamesBoy, p.first);
    girls += In(DesertNames::firstNamesGirl, p.first);
    EXPECT_TRUE(In(DesertNames::lastNames, p.last));
  }
  EXPECT_EQ(boys + girls, 200);
  // An even split gives about 100 each; 60 lies more than five standard deviations lower, so
  // chance hardly ever fails this.
  EXPECT_GT(boys, 60);
  EXPECT_GT(girls, 60);

  for (int gender : {3, -1}) {
    Parts p = Split(BossNameData{0, gender, "Cannon"}.GetName());
    EXPECT_EQ(p.first, "Error");
    EXPECT_TRUE(In(PlainsNames::lastNames, p.last)) << "a last name still follows";
    EXPECT_EQ(p.title, "Cannon");
  }

  std::string untitled = BossNameData{2, 0, ""}.GetName();
  // The separator is five characters with its trailing space, which stays even when no title
  // follows.
  EXPECT_EQ(untitled.substr(untitled.size() - 5), " the ");
}

TEST_F(Enemies_BossNames, TheSameSeedGivesTheSameNamesAndEachArrivalDrawsAnew) {
  BossNameData data{2, 2, "Samurai"};
  engine::Random::InitState(42);
  std::vector<std::string> first;
  for (int i = 0; i < 5; ++i) first.push_back(data.GetName());
  // Going back to the same seed must replay the same five names, so GetName may draw only from
  // this generator.
  engine::Random::InitState(42);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(data.GetName(), first[static_cast<size_t>(i)]);
  // Without this a name that never changes would pass the comparison above.
  EXPECT_GT(std::set<std::string>(first.begin(), first.end()).size(), 1u);
}

TEST_F(Enemies_BossNames, ReadsFromBossDataAndWarnsOfValuesWithoutTables) {
  BossNameData data;
  {
    const auto json = engine::Json::parse(R"({"world": 1, "gender": 2, "title": "Mimi"})");
    engine::ReadRecord(json, data, engine::Archive::Policy::Strict, "Bosses/Mimi.json");
  }
  EXPECT_EQ(data.world, 1);
  EXPECT_EQ(data.gender, 2);
  EXPECT_EQ(data.title, "Mimi");
  EXPECT_FALSE(log().Contains("gender", engine::LogType::Warning));

  // The warning is expected here, so echoing is off while the record is read; the log still
  // records it for the checks below.
  engine::Debug::SetEcho(false);
  BossNameData odd;
  {
    const auto json = engine::Json::parse(R"({"world": 5, "gender": 4, "title": "Odd"})");
    engine::ReadRecord(json, odd, engine::Archive::Policy::Strict, "Bosses/Odd.json");
  }
  engine::Debug::SetEcho(true);
  EXPECT_EQ(odd.world, 5) << "kept: it names the plains tables";
  EXPECT_EQ(odd.gender, 4);
  EXPECT_TRUE(log().Contains("Bosses/Odd.json", engine::LogType::Warning));
  EXPECT_TRUE(log().Contains("gender", engine::LogType::Warning));
}

}  // namespace
