/*
 * Checks the base camp's data assets against the rules the game's balance and layout rest on.
 * Buildings, the cost table, the field and the terrains are loaded through Resources, and a price
 * is a building's modifier times the table's cost for that resource and row. The last test instead
 * damages copies of the field's JSON and expects the strict reader to refuse each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/serial/Json.h"
#include "engine/serial/Record.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/grid/BaseField.h"
#include "game/base/grid/GridData.h"
#include "game/base/resources/ResourceCost.h"
#include "support/EngineTest.h"

// The base camp's shipped content: every kind loads, and the prices keep a new camp playable.
namespace {

using Base::B_StaticData;
using Base::Resource;

class Base_Content : public engine::testing::EngineTest {
 protected:
  static const Base::ResourceCost& Table() { return *engine::Resources::Load<Base::ResourceCost>("Base/BuildingCost"); }
  // `name` is the asset's file name, spaces included, and must exist, since the result is
  // dereferenced at once.
  static const B_StaticData& Kind(const std::string& name) {
    return *engine::Resources::Load<B_StaticData>("Base/BuildingData/" + name);
  }
  // The cost of `kind` at row `row` of resource `r`, as the game rounds it.
  static int Price(const B_StaticData& kind, Resource r, int row) {
    // The Resource value is the index into `modifiers`. nearbyint rounds halves to the even number
    // in the default rounding mode, so 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int>(std::nearbyint(kind.modifiers[static_cast<size_t>(r)] * Table().Cost(r, row)));
  }
};

TEST_F(Base_Content, TheCampsBuildingsAreTheDesignedOnes) {
  // Building name to prefab. The whole map is compared, so an extra building fails the test just
  // as a missing one does.
  std::map<std::string, std::string> classes;
  for (const B_StaticData* k : engine::Resources::LoadAll<B_StaticData>("Base/BuildingData")) classes[k->name()] = k->prefab;
  const std::map<std::string, std::string> expected = {
      {"Archives", "T_Archive"},     {"Castle", "T_Castle"},         {"Clay Pit", "T_BuildingResource"},
      {"Iron Mine", "T_BuildingResource"}, {"Jewelcrafter", "T_Jewelcrafter"}, {"Lumber Mill", "T_BuildingResource"},
      {"Mage Tower", "T_MageTower"}, {"Quarry", "T_BuildingResource"}, {"School", "T_School"},
      {"Storage", "T_Storage"}};
  // The research buildings are checked with the research content.
  for (const B_StaticData* k : engine::Resources::LoadAll<B_StaticData>("Base/BuildingData")) {
    // Drops the buildings that have `mageTower` set. The Mage Tower itself is in the expected
    // list, so it must not have it set.
    if (k->mageTower) classes.erase(k->name());
  }
  EXPECT_EQ(classes, expected);
  EXPECT_EQ(Kind("Castle").maxLevel, 13);
  EXPECT_FALSE(Kind("Castle").canBeSold);
  EXPECT_EQ(Kind("Archives").maxLevel, 3);
  EXPECT_EQ(Kind("Lumber Mill").startTier, 0) << "a one-minute first build";
  for (const char* producer : {"Lumber Mill", "Clay Pit", "Quarry", "Iron Mine"}) {
    EXPECT_TRUE(Kind(producer).isResource) << producer;
    EXPECT_FALSE(Kind(producer).removeOnPlay) << producer << ": several may stand";
  }
  // Fourteen rows are indexes 0 to 13, which reaches the Castle's highest level.
  EXPECT_GE(Table().Rows(), 14);
}

TEST_F(Base_Content, ANewCampAffordsItsFirstBuildingsAndGemsBuyNoLevels) {
  // The guide places a storage and a lumber mill before anything is harvested.
  EXPECT_LE(Price(Kind("Storage"), Resource::Wood, 0) + Price(Kind("Lumber Mill"), Resource::Wood, 0), 200);
  for (Resource r : {Resource::Clay, Resource::Stone, Resource::Iron}) {
    EXPECT_EQ(Price(Kind("Storage"), r, 0) + Price(Kind("Lumber Mill"), r, 0), 0) << engine::EnumName(r);
  }
  for (const B_StaticData* k : engine::Resources::LoadAll<B_StaticData>("Base/BuildingData")) {
    // Modifier and table cost are both held at zero, though either alone would make the gem price
    // zero.
    EXPECT_EQ(k->modifiers[static_cast<size_t>(Resource::Gem)], 0.0f) << k->name();
  }
  for (int row = 0; row < Table().Rows(); ++row) EXPECT_EQ(Table().Cost(Resource::Gem, row), 0) << row;
}

// A row is paid when the castle stands one level below it (an upgrade's row is at most the
// castle's level + 1); by then the producer of every resource in it can be built.
TEST_F(Base_Content, NoRowAsksForAResourceBeforeItsProducerCanStand) {
  // The castle level at which each producer can first be built. Stone at 2 means rows 0 to 2 must
  // be free of it and row 3 must ask for it. Wood is absent because the first buildings already
  // cost it.
  const std::map<Resource, int> producerCastleLevel = {{Resource::Clay, 1}, {Resource::Stone, 2}, {Resource::Iron, 4}};
  for (const auto& [r, castle] : producerCastleLevel) {
    for (int row = 0; row <= castle; ++row) {
      EXPECT_EQ(Table().Cost(r, row), 0) << engine::EnumName(r) << " in row " << row;
    }
    EXPECT_GT(Table().Cost(r, castle + 1), 0) << engine::EnumName(r) << " is wanted once it can be made";
  }
}

// An upgrade costs a few hours of what one producer makes at the level the castle then
// allows (3^level a minute on plain ground).
TEST_F(Base_Content, AnUpgradeCostsAFewHoursOfOneProducersOutput) {
  const std::map<Resource, const char*> producers = {
      {Resource::Wood, "Lumber Mill"}, {Resource::Clay, "Clay Pit"}, {Resource::Stone, "Quarry"}, {Resource::Iron, "Iron Mine"}};
  for (const auto& [r, name] : producers) {
    const B_StaticData& producer = Kind(name);
    // Starts at 1 because row 0 would give a castle level of -1 below.
    for (int row = 1; row < Table().Rows(); ++row) {
      const int cost = Table().Cost(r, row);
      // A row that does not use the resource would count as 0 hours and fail the lower limit.
      if (cost == 0) continue;
      const int castle = row - 1;
      const int level = castle - producer.startTier;
      ASSERT_GE(level, 0) << name << " cannot stand when row " << row << " asks for its resource";
      // At level 3 a producer makes 27 a minute, or 1620 an hour, so a cost from 1620 to 12960
      // passes.
      const double hours = cost / std::pow(3.0, level) / 60.0;
      EXPECT_GE(hours, 1.0) << engine::EnumName(r) << " row " << row;
      EXPECT_LE(hours, 8.0) << engine::EnumName(r) << " row " << row;
    }
  }
}

TEST_F(Base_Content, TheFieldHasItsBandsAndTerrainsAndEveryModifierIsAboveZero) {
  const BaseField& field = *engine::Resources::Load<BaseField>("Base/Field");
  EXPECT_EQ(field.Band(BaseField::kCastleTile), 1);
  // The counts are cumulative: band 2 adds 24 tiles to the first 25, and band 3 adds 32 more to
  // reach all 81.
  EXPECT_EQ(field.TilesUpToBand(1), 25);
  EXPECT_EQ(field.TilesUpToBand(2), 49);
  EXPECT_EQ(field.TilesUpToBand(3), 81);
  // With nine tiles to a row, these are the 3 x 3 block around tile 40, in row 3, 4 and 5.
  EXPECT_EQ(field.startUnlocked, (std::vector<int>{30, 31, 32, 39, 40, 41, 48, 49, 50}));
  std::set<std::string> kinds;
  for (int t = 0; t < BaseField::kTiles; ++t) kinds.insert(field.Kind(t)->name());
  EXPECT_GE(kinds.size(), 4u);
  EXPECT_TRUE(kinds.count("Meadow")) << "plain ground";
  for (const GridData* d : engine::Resources::LoadAll<GridData>("Base/GridData")) {
    // A terrain passes if all its modifiers are exactly 1, or if it has at least one above and one
    // below 1. One at 1.2 with the rest at 1 would fail.
    bool plain = true, better = false, worse = false;
    for (float m : d->modifier) {
      EXPECT_GT(m, 0.0f) << d->name();
      plain = plain && m == 1.0f;
      better = better || m > 1.0f;
      worse = worse || m < 1.0f;
    }
    EXPECT_TRUE(plain || (better && worse)) << d->name() << ": a favour costs something elsewhere";
  }
}

// The field is checked as it loads: a faulty layout names its member and is refused.
TEST_F(Base_Content, AFieldThatBreaksItsRulesIsRefusedByName) {
  std::ifstream in(engine::Resources::Root() + "/Base/Field.json");
  const engine::Json shipped = engine::Json::parse(in);
  // One way to spoil the field: `what` labels it in failures, `change` edits a fresh copy of the
  // JSON, and `member` must appear in the error's text.
  struct Case {
    const char* what;
    std::function<void(engine::Json&)> change;
    const char* member;
  };
  // Each case aims at one rule. The unknown terrain and the band 4 keep their rows nine characters
  // long, so length is not what is refused. In "321121123" the middle character, tile 40, turns to
  // 2. Erasing index 4 of the start tiles removes 40, and tile 10 lies in row 1, column 1.
  const Case cases[] = {
      {"eight rows", [](engine::Json& j) { j["terrain"].erase(j["terrain"].begin()); }, "terrain"},
      {"a row of ten", [](engine::Json& j) { j["bands"][0] = "3333333333"; }, "bands"},
      {"an unknown terrain", [](engine::Json& j) { j["terrain"][0] = "XWWMMSSOO"; }, "terrain"},
      {"the castle outside band 1", [](engine::Json& j) { j["bands"][4] = "321121123"; }, "bands"},
      {"band 1 too small for castle level 3",
       [](engine::Json& j) {
         j["bands"][2] = "322222223";
         j["bands"][6] = "322222223";
       },
       "bands"},
      {"a band 4", [](engine::Json& j) { j["bands"][0] = "433333333"; }, "bands"},
      {"a start tile beyond band 1", [](engine::Json& j) { j["startUnlocked"].push_back(10); }, "startUnlocked"},
      {"no castle tile to start with", [](engine::Json& j) { j["startUnlocked"].erase(4); }, "startUnlocked"},
  };
  {
    // The untouched field must load under the same strict policy, or the refusals below would
    // prove nothing about the changes.
    BaseField field;
    EXPECT_NO_THROW(engine::ReadRecord(shipped, field, engine::Archive::Policy::Strict, "Field.json"));
  }
  for (const Case& c : cases) {
    engine::Json j = shipped;
    c.change(j);
    BaseField field;
    try {
      engine::ReadRecord(j, field, engine::Archive::Policy::Strict, "Field.json");
      ADD_FAILURE() << c.what << " was taken";
    } catch (const engine::AssetError& e) {
      // Being refused is not enough: the message has to name the member at fault. Any other
      // exception type escapes this handler and fails the test.
      EXPECT_NE(std::string(e.what()).find(c.member), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

}  // namespace
