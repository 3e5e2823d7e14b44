/*
 * Checks the rules of the single building kinds: output and caps of producers, what the school and
 * the storage add, the castle's gates and unlocks, the jewelcrafter's level and the quest checks.
 * Most tests place finished or half-built records on tiles with Stored and then ask the component
 * directly. Tests about time away or unlocks go through a whole save file and the save
 * orchestrator instead, with the last login set back from the fixed clock. Kinds influence each
 * other through the camp, so which other buildings stand, and in what order they are placed, is
 * part of each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/base/B_SaveData.h"
#include "game/base/BaseFixture.h"
#include "game/base/UIManager.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/building/T_Building.h"
#include "game/base/building/T_BuildingConstruction.h"
#include "game/base/grid/GridData.h"
#include "game/base/grid/GridManager.h"
#include "game/base/kinds/CastleUnlocks.h"
#include "game/base/kinds/T_BuildingOther.h"
#include "game/base/kinds/T_BuildingResource.h"
#include "game/base/kinds/T_Castle.h"
#include "game/base/kinds/T_Jewelcrafter.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/shop/BuildingShop.h"
#include "game/base/building/AllBuildingDataManager.h"
#include "game/base/standins/QuestManager.h"
#include "game/shell/save/DataPersistanceManager.h"
#include "game/shell/save/SaveFile.h"
#include "game/world/WorldProgressData.h"

namespace {

using Base::B_SaveData;
using Base::T_Building;
using Base::T_BuildingResource;
using Base::T_Castle;
using Q = QuestStatic::QuestType;

class Base_Kinds : public basetest::BaseTest {
 protected:
  void SetUp() override {
    BaseTest::SetUp();
    // The quest checks and the world progress are static and outlive a test, so each test starts
    // by emptying them.
    Base::QuestManager::checks.clear();
    Base::UIManager::ProgressData() = WorldProgressData{};
    even.modifier = {1, 1, 1, 1, 1};
    // Only the second entry differs. It is the one a Lumber Mill's output is multiplied by.
    rich.modifier = {1, 1.2f, 1, 1, 1};
  }
  // A building of `kind` loaded onto `tile` as stored, with no time away.
  T_Building& Stored(const std::string& kind, int tile, int level, int phase = B_SaveData::Done, int startLevel = -1) {
    B_SaveData r(kind, tile, 0);
    r.level = level;
    r.startLevel = startLevel;
    r.constructionPhase = phase;
    // The even tile data goes in before the building is loaded, so the tile's own modifiers cannot
    // colour the expected numbers. The data belongs to the fixture and is merely pointed to.
    Tile(tile).data = &even;
    Tile(tile).SetLoadedBuilding(r, Kind(kind), 0);
    return *Tile(tile).building;
  }
  // Loads `records` through the save orchestrator, `away` after the last save.
  static void LoadAway(std::vector<B_SaveData> records, std::chrono::seconds away) {
    Base::SaveFile file;
    file.buildingSaveFile.buildingDatas = std::move(records);
    // Covers the tiles on which the callers place their records: 31, 39, 40 and 41.
    file.buildingSaveFile.unlockedGridsIndex = {31, 39, 40, 41};
    // The clock stands at kNow, so the time away comes out as exactly the given duration.
    file.miscSaveFile.lastLogin = SaveClock::Format(kNow - away);
    auto& orchestrator = engine::GameObject::Create("Save").AddComponent<Base::DataPersistanceManager>();
    orchestrator.LoadGame(std::make_unique<Base::SaveFile>(file));
  }
  static T_BuildingResource& Producer(T_Building& b) { return *b.GetComponent<T_BuildingResource>(); }

  GridData even, rich;
};

TEST_F(Base_Kinds, AProducerMakesThreeToTheLevelTimesItsTileAndTheSchool) {
  T_Building& mill = Stored("Lumber Mill", 41, 2);
  // The tile data is swapped after loading, so the amounts below must be computed from the tile at
  // the time of the call.
  mill.grid->data = &rich;
  T_BuildingResource& p = Producer(mill);
  // Level 2 makes 3^2 = 9 a minute, times 1.2 for the tile. The argument is an offset to the
  // level, so 1 asks for 3^3 = 27.
  EXPECT_FLOAT_EQ(p.GetMinuteAmount(0), 9 * 1.2f);
  EXPECT_FLOAT_EQ(p.GetMinuteAmount(1), 27 * 1.2f) << "the upgrade sheet's next level";
  Stored("School", 39, 0);
  // A school at level 0 gives a factor of 1.1: 9 * 1.2 * 1.1 = 11.88, shown rounded to one
  // decimal.
  EXPECT_FLOAT_EQ(p.GetMinuteAmount(0), 11.88f);
  EXPECT_EQ(p.GetAmountText(0), "11.9/min");
  // Five minutes' worth (59.4) shows the button.
  mill.saveData.storedResources = 59.3f;
  EXPECT_FALSE(p.CanShowButton());
  mill.saveData.storedResources = 59.5f;
  EXPECT_TRUE(p.CanShowButton());
  mill.saveData.constructionPhase = B_SaveData::UnderConstruction;
  EXPECT_FALSE(p.CanShowButton()) << "not while upgrading";
}

TEST_F(Base_Kinds, TheStoreCapIsSixHundredPlusEveryStandingStorage) {
  T_BuildingResource& p = Producer(Stored("Clay Pit", 41, 7));  // 2187 a minute: five minutes exceed any cap here
  EXPECT_EQ(p.StorageAmount(), 600);
  Stored("Storage", 39, -1, B_SaveData::UnderConstruction);
  EXPECT_EQ(p.StorageAmount(), 600) << "a storage under its first construction adds nothing";
  // Tile 39 is cleared so that only the finished storage counts next.
  Tile(39).Reset();
  Stored("Storage", 31, 1);
  // A level 1 storage adds 4000 to the base of 600.
  EXPECT_EQ(p.StorageAmount(), 4600);
  // Five minutes of output would be 10935, more than the store can hold, so the button waits for a
  // full store instead: 4599 is one short.
  p.building->saveData.storedResources = 4599;
  EXPECT_FALSE(p.CanShowButton());
  p.OnUpdate(60);
  EXPECT_EQ(p.building->saveData.storedResources, 4600) << "clamped at the cap";
  EXPECT_TRUE(p.CanShowButton()) << "exactly at the cap";
  EXPECT_TRUE(p.building->IsButtonActive());
}

TEST_F(Base_Kinds, HarvestingEmptiesTheStoreIntoTheWallet) {
  T_Building& mill = Stored("Lumber Mill", 41, 0);
  // The wallet's starting amount is not set here, so the harvest is measured as a difference.
  const float before = Base::ResourceManager::GetResourceAmount(Base::Resource::Wood);
  mill.saveData.storedResources = 4;  // a unit a minute: five are worth a harvest
  mill.OnClick();
  EXPECT_EQ(mill.saveData.storedResources, 4) << "not yet worth a harvest";
  mill.saveData.storedResources = 120;
  mill.OnClick();
  EXPECT_EQ(mill.saveData.storedResources, 0);
  EXPECT_EQ(Base::ResourceManager::GetResourceAmount(Base::Resource::Wood), before + 120);
  EXPECT_FALSE(mill.IsButtonActive());
}

TEST_F(Base_Kinds, TheSchoolAndTheStorageShowWhatTheyGive) {
  auto& school = *Stored("School", 39, 3).GetComponent<Base::T_School>();
  // The factor starts at 1.1 and grows by 0.1 a level, so level 3 gives 1.4 and its next level
  // 1.5.
  EXPECT_FLOAT_EQ(school.GetAmount(0), 1.4f);
  EXPECT_EQ(school.GetAmountText(0), "+40%");
  EXPECT_EQ(school.GetAmountText(1), "+50%");
  EXPECT_FLOAT_EQ(Base::T_School::GetSchoolSpeed(), 1.4f);
  auto& storage = *Stored("Storage", 31, 0).GetComponent<Base::T_Storage>();
  // Each level holds four times the one before: 1000, 4000, 16000.
  EXPECT_EQ(storage.GetAmount(0), 1000);
  EXPECT_EQ(storage.GetAmount(2), 16000);
}

TEST_F(Base_Kinds, OtherBuildingsRiseNoMoreThanOneAboveTheCastle) {
  // Far more than any price here, so the castle alone can be what refuses the first attempt.
  world.wallet->resourceAmounts = {1e7f, 1e7f, 1e7f, 1e7f, 0};
  T_Building& storage = Stored("Storage", 31, 1);  // castle 0: the storage may reach level 1 only
  storage.TryToUpgrade();
  EXPECT_EQ(storage.saveData.constructionPhase, B_SaveData::Done);
  // With the castle at 1 the limit is 2, exactly the level the storage asks for.
  Stored("Castle", 40, 1);
  storage.TryToUpgrade();
  EXPECT_EQ(storage.saveData.constructionPhase, B_SaveData::UnderConstruction);
}

// A second ask while the upgrade is under way (a sheet tapped again as it slides away) must
// not pay again nor start the construction over.
TEST_F(Base_Kinds, AnUpgradeUnderWayIsNotPaidForTwice) {
  world.wallet->resourceAmounts = {5000, 5000, 5000, 5000, 0};
  Stored("Castle", 40, 1);  // its gate opens level 2 without world progress
  for (const char* kind : {"Lumber Mill", "Castle"}) {
    SCOPED_TRACE(kind);
    // The castle placed above is reused, as it also has to stand while the mill upgrades.
    T_Building& b = std::string(kind) == "Castle" ? *Tile(40).building : Stored(kind, 31, 0);
    b.TryToUpgrade();
    ASSERT_EQ(b.saveData.constructionPhase, B_SaveData::UnderConstruction);
    // A non-zero time makes a restarted construction visible, since starting over would lose the
    // 30.
    b.saveData.constructionTime = 30;
    // Taken after the first payment, so any further charge shows as a difference.
    const auto paid = world.wallet->resourceAmounts;
    b.TryToUpgrade();
    EXPECT_EQ(world.wallet->resourceAmounts, paid);
    EXPECT_EQ(b.saveData.constructionTime, 30) << "the construction goes on";
  }
}

TEST(Base_CastleGate, ProgressMustReachTheGateOfTheLevel) {
  struct Case {
    int level, progress;
    bool can;
  };
  // Pairs around a gate pin its value: level 7 fails at 98 and passes at 99, level 8 fails at 102
  // and passes at 103. Levels outside 0 to 13 are refused whatever the progress, as 14 at 1000
  // shows.
  const Case cases[] = {
      {0, 0, true},     {1, 0, true},      {2, 1, false},    {2, 2, true},   {7, 98, false},
      {7, 99, true},    {8, 103, true},    {8, 102, false},  {9, 103, true},  // 19 after 104: no wait
      {13, 308, true},  {13, 307, false},  {14, 1000, false}, {-1, 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(T_Castle::CanUpgrade(c.level, c.progress), c.can) << c.level << " at " << c.progress;
}

TEST_F(Base_Kinds, TheCastleSetsTheTilesAndReadsTheWorldProgress) {
  T_Building& castle = Stored("Castle", 40, 8);
  EXPECT_EQ(T_Castle::Level(), 8);
  EXPECT_EQ(Base::GridManager::inst->availableGrids, 9 + 4 * 8);
  EXPECT_EQ(T_Castle::GridAmount(1), 45);
  float damage = 0, health = 0, points = 0;
  T_Castle::GetAmount(damage, health, points, 0);
  // Damage and health grow by 1.2 a level and hero points by 1.1: 1.2^8 = 4.2998 and 1.1^8 =
  // 2.1436.
  EXPECT_NEAR(damage, 4.2998f, 1e-3);
  EXPECT_EQ(health, damage);
  EXPECT_NEAR(points, 2.1436f, 1e-3);
  EXPECT_FALSE(T_Castle::CanUpgrade());
  // Prestige and zone count together; this pair reaches the gate of 103 that level 8 waits for.
  // The level named to the player is one higher, 104.
  Base::UIManager::ProgressData().prestiegeIndex = 1;
  Base::UIManager::ProgressData().currentZone = 3;
  EXPECT_TRUE(T_Castle::CanUpgrade());
  EXPECT_EQ(T_Castle::ZoneLevelNeededToUpgrade(), 104);
  EXPECT_EQ(Base::QuestManager::checks, std::vector<Q>{Q::Castle});
  castle.HardDeleteBuilding();
  // The castle's level is read again after a step, once the removal has gone through.
  Step();
  EXPECT_EQ(T_Castle::Level(), 0) << "no castle";
}

TEST(Base_Jewelcrafter, ItsLevelFollowsTheCastle) {
  // The level rises at castle 5, 8 and 11, one for every three castle levels, and is 0 below 5.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {4, 0}, {5, 1}, {7, 1}, {8, 2}, {10, 2}, {11, 3}, {13, 3}};
  for (auto [castle, level] : cases) EXPECT_EQ(Base::T_Jewelcrafter::LevelForCastle(castle), level) << castle;
}

TEST_F(Base_Kinds, TheJewelcrafterTakesItsLevelWhenTheCastleCompletesOne) {
  T_Building& castle = Stored("Castle", 40, 4);
  T_Building& jewels = Stored("Jewelcrafter", 41, 0);
  EXPECT_EQ(jewels.saveData.level, 0);
  castle.saveData.level = 5;
  // Completion is called directly, without running a construction. It is what passes the castle's
  // new level on to the jewelcrafter.
  castle.constructor->OnConstructionComplete();
  EXPECT_EQ(jewels.saveData.level, 1);
}

TEST_F(Base_Kinds, AWoodProducersCompletionsRunTheLumberQuests) {
  struct Case {
    const char* kind;
    int level, startLevel;
    std::vector<Q> checks;
  };
  // The check depends on the distance from the start level: one level above it counts as a second
  // lumber mill, so 2 from 1 does, while 2 from -1 counts as reaching level 2. The Clay Pit runs
  // neither.
  const Case cases[] = {
      {"Lumber Mill", 0, -1, {Q::SecondLumber}},
      {"Lumber Mill", 2, 1, {Q::SecondLumber}},  // the first level of a catch-up mill
      {"Lumber Mill", 2, -1, {Q::LumberLvl2}},
      {"Clay Pit", 0, -1, {}},
  };
  int tile = 41;
  for (const Case& c : cases) {
    Base::QuestManager::checks.clear();
    // Each case takes the next tile, so the buildings of earlier cases stay and must not add
    // checks of their own.
    Stored(c.kind, tile++, c.level, B_SaveData::Done, c.startLevel);
    EXPECT_EQ(Base::QuestManager::checks, c.checks) << c.kind << " " << c.level << "/" << c.startLevel;
  }
}

static B_SaveData Done(const char* kind, int tile, int level) {
  B_SaveData r(kind, tile, 0);
  r.level = level;
  r.constructionPhase = B_SaveData::Done;
  return r;
}

TEST_F(Base_Kinds, TimeAwayFillsTheStoreUpToItsCap) {
  LoadAway({Done("Lumber Mill", 41, 3)}, std::chrono::hours(10));
  Step();
  // Level 3 makes 27 a minute before the tile's factor, thousands in ten hours, so the base cap of
  // 600 decides.
  EXPECT_EQ(Tile(41).building->saveData.storedResources, 600);
}

TEST_F(Base_Kinds, StoragesAndTheSchoolCountInTheTimeAway) {
  LoadAway({Done("Storage", 31, 1), Done("School", 39, 0), Done("Lumber Mill", 41, 0)}, std::chrono::hours(1));
  Step();
  const T_Building& mill = *Tile(41).building;
  // Here the tile keeps its own data, so the expected rate is read from it. The mill at level 0
  // contributes a factor of 1 and the school at level 0 a factor of 1.1.
  const float perMinute = Tile(41).data->Production(Base::Resource::Wood) * 1.1f;
  EXPECT_NEAR(mill.saveData.storedResources, 60 * perMinute, 0.01f) << "an hour at the school's speed";
  EXPECT_EQ(mill.GetComponent<T_BuildingResource>()->StorageAmount(), 4600);
}

TEST_F(Base_Kinds, ACastleLoadedMidUpgradeOffersTheKindsOfEveryLevelItReached) {
  B_SaveData castle = Done("Castle", 40, 4);
  castle.constructionPhase = B_SaveData::UnderConstruction;  // on its way to 5
  LoadAway({castle}, std::chrono::seconds(1));
  const std::vector<std::string> expected{"Storage", "Lumber Mill", "Clay Pit", "Mage Tower", "Quarry",
                                          "School",  "Archives",    "Jewelcrafter", "Iron Mine"};
  std::vector<std::string> offered;
  // The comparison includes the order in which the shop offers the kinds.
  for (const Base::B_StaticData* kind : Base::BuildingShop::Offered()) offered.push_back(kind->name());
  EXPECT_EQ(offered, expected);
  EXPECT_EQ(T_Castle::GetLevelUpBuildings(1).size(), 0u) << "level 5 opens nothing";
  // 9 + 4 * 4 = 25: the tiles follow the level already reached, not the one under construction.
  EXPECT_EQ(Base::GridManager::inst->availableGrids, 25);
}

TEST_F(Base_Kinds, StoredSeenMarksSurviveTheCastlesUnlocks) {
  Base::SaveFile file;
  file.buildingSaveFile.buildingDatas = {Done("Castle", 40, 0)};
  file.buildingSaveFile.unlockedGridsIndex = {40};
  // Storage is the one kind stored as seen. The castle's unlocks add the others as unseen and must
  // not overwrite this mark.
  file.buildingSaveFile.unlockedBuildings.Set("Storage", true);
  file.miscSaveFile.lastLogin = SaveClock::Format(kNow);
  auto& orchestrator = engine::GameObject::Create("Save").AddComponent<Base::DataPersistanceManager>();
  orchestrator.LoadGame(std::make_unique<Base::SaveFile>(file));
  const auto& marks = world.registry->unlockedAndSeenBuildings;
  ASSERT_TRUE(marks.contains("Lumber Mill"));
  EXPECT_FALSE(marks.at("Lumber Mill"));
  EXPECT_TRUE(marks.at("Storage")) << "seen before, still seen";
  Base::SaveFile saved;
  world.registry->SaveData(saved);
  EXPECT_EQ(saved.buildingSaveFile.unlockedBuildings, marks);
}

TEST_F(Base_Kinds, TheCastlesUnlockListsNameKnownKindsAtMostTwoALevel) {
  const auto* table = engine::Resources::Load<Base::CastleUnlocks>(Base::CastleUnlocks::kPath);
  ASSERT_NE(table, nullptr);
  EXPECT_LE(table->levelBuildingUnlocks.size(), static_cast<size_t>(T_Castle::kGates));
  for (const auto& level : table->levelBuildingUnlocks) {
    EXPECT_LE(level.datas.size(), 2u);
    // The table refers to kinds by name, so a misspelt one would surface only when it is looked
    // up.
    for (const std::string& name : level.datas) EXPECT_NE(Base::AllBuildingDataManager::Kind(name), nullptr) << name;
  }
}

}  // namespace
