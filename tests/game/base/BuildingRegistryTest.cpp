/*
 * Drives the building registry through loading and saving: records go in through the save
 * orchestrator, become buildings on the fixture's tiles, and come back out as the registry writes
 * them. The tests check the order of that output, what becomes of a kind with no data, and how the
 * highest level of a kind outlives the building that reached it. Two tests skip the orchestrator:
 * one hands re-read data straight to the registry, the other takes progress data through UIManager
 * and back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/base/B_SaveData.h"
#include "game/base/BaseFixture.h"
#include "game/base/UIManager.h"
#include "game/base/building/AllBuildingDataManager.h"
#include "game/base/building/GlobalBuildingData.h"
#include "game/base/building/T_Building.h"
#include "game/base/building/T_BuildingConstruction.h"
#include "game/base/grid/GridData.h"
#include "game/shell/save/DataPersistanceManager.h"
#include "game/shell/save/SaveFile.h"

namespace {

using Base::B_SaveData;

// Level and phase are set after construction, so a test can take the finished record and change
// one field, as the mid-upgrade test does with the phase.
B_SaveData Done(const char* kind, int tile, int level) {
  B_SaveData r(kind, tile, 0);
  r.level = level;
  r.constructionPhase = B_SaveData::Done;
  return r;
}

class Base_Registry : public basetest::BaseTest {
 protected:
  // Loads `records` through the save orchestrator, with every tile they name unlocked.
  Base::DataPersistanceManager& Load(const std::vector<B_SaveData>& records) {
    Base::SaveFile file;
    file.buildingSaveFile.buildingDatas = records;
    for (const B_SaveData& r : records) file.buildingSaveFile.unlockedGridsIndex.push_back(r.positionIndex);
    // The last login equals the test clock's now, so loading credits no time away and the records
    // stay as given.
    file.miscSaveFile.lastLogin = SaveClock::Format(kNow);
    auto& orchestrator = engine::GameObject::Create("Save").AddComponent<Base::DataPersistanceManager>();
    orchestrator.LoadGame(std::make_unique<Base::SaveFile>(file));
    return orchestrator;
  }
  std::vector<std::string> SavedKinds() const {
    Base::SaveFile saved;
    world.registry->SaveData(saved);
    std::vector<std::string> kinds;
    for (const B_SaveData& r : saved.buildingSaveFile.buildingDatas) kinds.push_back(r.staticDataName);
    return kinds;
  }
};

TEST_F(Base_Registry, EveryOtherKindIsSavedBeforeTheProducersInPlacingOrder) {
  // Storage and School must move ahead of Lumber Mill, while each group keeps the order of the
  // records and not of the tiles: Storage on 31 still follows Castle on 40.
  Load({Done("Castle", 40, 1), Done("Lumber Mill", 41, 0), Done("Storage", 31, 0), Done("Clay Pit", 39, 0),
        Done("School", 49, 0)});
  const std::vector<std::string> expected{"Castle", "Storage", "School", "Lumber Mill", "Clay Pit"};
  EXPECT_EQ(SavedKinds(), expected);
}

TEST_F(Base_Registry, AnUnknownKindIsDroppedWithAPlainLogLine) {
  WithDebugLog();
  Load({Done("Castle", 40, 0), Done("Bakery", 41, 0)});
  EXPECT_TRUE(log().Contains("Bakery not found", engine::LogType::Log));
  EXPECT_EQ(log().Count(engine::LogType::Error), 0);
  EXPECT_EQ(Tile(41).building.get(), nullptr);
  EXPECT_EQ(SavedKinds(), std::vector<std::string>{"Castle"}) << "never written back";
}

TEST_F(Base_Registry, ASoldKindKeepsItsHighestLevel) {
  Load({Done("Castle", 40, 4), Done("Lumber Mill", 41, 3)});
  const Base::B_StaticData& mill = Kind("Lumber Mill");
  EXPECT_EQ(Base::GlobalBuildingData::GetLevel(mill), 3) << "a done building reports its level as it loads";
  Tile(41).building->Sell();
  // The sold building goes at the end of the frame, so a step has to pass before the registry's
  // list is counted.
  Step();
  EXPECT_EQ(Tile(41).building.get(), nullptr);
  EXPECT_EQ(Base::GlobalBuildingData::GetLevel(mill), 3) << "selling never lowers it";
  EXPECT_EQ(world.registry->allBuildings.size(), 1u);
}

TEST_F(Base_Registry, ABuildingLoadedMidUpgradeReportsItsLevelOnlyOnceTheUpgradeCompletes) {
  B_SaveData mill = Done("Lumber Mill", 41, 2);
  mill.constructionPhase = B_SaveData::UnderConstruction;
  Load({Done("Castle", 40, 4), mill});
  // The mill already stands at level 2, yet the kind still reads 0, because loading an unfinished
  // upgrade reports nothing.
  EXPECT_EQ(Base::GlobalBuildingData::GetLevel(Kind("Lumber Mill")), 0);
}

// Back from the background the standing buildings catch up once each, whatever the re-read
// records hold: one beyond the field, one on an empty tile, one twice.
TEST_F(Base_Registry, ReturningFromTheBackgroundCatchesUpEachStandingBuildingOnce) {
  Load({Done("Castle", 40, 0), Done("Lumber Mill", 41, 0)});
  Base::SaveFile file;
  file.buildingSaveFile.buildingDatas = {Done("Castle", 40, 0), Done("Storage", 200, 0), Done("Storage", 30, 0),
                                         Done("Lumber Mill", 41, 0), Done("Lumber Mill", 41, 0)};
  // Ten minutes away at the tile's rate per minute make 10 times Production; catching up once per
  // Lumber Mill record would make it 20 times.
  file.miscSaveFile.lastLogin = SaveClock::Format(kNow - std::chrono::minutes(10));
  world.registry->UpdateLoadedData(file);
  EXPECT_FLOAT_EQ(Tile(41).building->saveData.storedResources, 10 * Tile(41).data->Production(Base::Resource::Wood));
  EXPECT_EQ(Tile(30).building.get(), nullptr);
}

TEST_F(Base_Registry, TheProgressTheCastleReadsComesFromTheSaveAndGoesBack) {
  auto& ui = engine::GameObject::Create("UI").AddComponent<Base::UIManager>();
  Base::SaveFile file;
  file.characterSaveFile.progressData.currentZone = 3;
  file.characterSaveFile.progressData.prestiegeIndex = 1;
  file.archiveSaveFile.prestiegeData.reset();  // an older save
  ui.LoadData(file);
  // Zone 3 with prestige index 1 reads as 103: a hundred for the prestige step plus the zone.
  EXPECT_EQ(Base::UIManager::ProgressData().GetMaxCompletedZone(true), 103);
  EXPECT_EQ(Base::UIManager::PrestiegeData(), PrestiegeData{});
  // The call hands back a reference to the live data, so this write is what SaveData stores below.
  Base::UIManager::PrestiegeData().critPoints = 4;
  Base::SaveFile saved;
  ui.SaveData(saved);
  EXPECT_EQ(saved.characterSaveFile.progressData, file.characterSaveFile.progressData);
  ASSERT_TRUE(saved.archiveSaveFile.prestiegeData);
  EXPECT_EQ(saved.archiveSaveFile.prestiegeData->critPoints, 4);
}

}  // namespace
