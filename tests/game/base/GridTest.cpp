#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/base/B_SaveData.h"
#include "game/base/BaseFixture.h"
#include "game/base/building/T_Building.h"
#include "game/base/grid/BaseField.h"
#include "game/base/grid/GridInfo.h"
#include "game/base/grid/GridInfoLayout.h"
#include "game/base/grid/GridManager.h"

#include "game/shell/save/DataPersistanceManager.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/ui/ShellLayout.h"

namespace {

using Base::BaseGrid;
using Base::GridManager;
using State = Base::BaseGrid::State;

class Base_Grid : public basetest::BaseTest {
 protected:
  // Every tile disabled and nothing unlocked yet: a field before any load.
  void Bare() {
    for (int i = 0; i < BaseField::kTiles; ++i) Tile(i).state = State::Disabled;
    world.grid->unlockedGrids.clear();
  }
  std::vector<int> InState(State s) const {
    std::vector<int> out;
    for (int i = 0; i < BaseField::kTiles; ++i) {
      if (Tile(i).state == s) out.push_back(i);
    }
    return out;
  }
  Base::DataPersistanceManager& Orchestrator() {
    auto& o = engine::GameObject::Create("Save").AddComponent<Base::DataPersistanceManager>();
    Step();
    return o;
  }
};

TEST_F(Base_Grid, UnlockingATileMakesItsFourNeighboursUnlockableButNotAcrossTheRowEnd) {
  Bare();
  GridManager::UnlockGrid(17);  // the last tile of the second row
  EXPECT_EQ(InState(State::Unlocked), (std::vector<int>{17}));
  EXPECT_EQ(InState(State::Locked), (std::vector<int>{8, 16, 26})) << "18 starts the next row";
  GridManager::UnlockGrid(0);  // the first tile of the field: nothing left of it or above it
  EXPECT_EQ(InState(State::Locked), (std::vector<int>{1, 8, 9, 16, 26}));
  // Unlocking a neighbour again never locks an unlocked tile.
  GridManager::UnlockGrid(8);
  EXPECT_EQ(InState(State::Unlocked), (std::vector<int>{0, 8, 17}));
  EXPECT_EQ(world.grid->unlockedGrids, (std::vector<int>{17, 0, 8}));
  GridManager::UnlockGrid(8);
  EXPECT_EQ(world.grid->unlockedGrids.size(), 3u) << "a tile counts once";
}

TEST_F(Base_Grid, TheCastleLevelOpensTheBandsInTurn) {
  struct Case {
    int castle;
    int band;
    bool open;
  };
  const Case cases[] = {{0, 1, true},  {3, 1, true},  {3, 2, false}, {4, 2, true}, {8, 2, true},
                        {8, 3, false}, {9, 3, true},  {13, 3, true}, {0, 3, false}};
  Bare();
  for (const Case& c : cases) {
    EXPECT_EQ(GridManager::CanUnlock(c.band, c.castle), c.open) << "castle " << c.castle << ", band " << c.band;
  }
  // The band tiles of the field fit the allowances the castle gives while each band is open.
  EXPECT_EQ(Tile(40).rowIndex, 1);
  EXPECT_EQ(Tile(20).rowIndex, 1);
  EXPECT_EQ(Tile(10).rowIndex, 2);
  EXPECT_EQ(Tile(0).rowIndex, 3);
}

TEST_F(Base_Grid, ANewBaseHasItsNineTilesCountedAndTheAllowanceHoldsUntilTheCastleRaisesIt) {
  Orchestrator().LoadGame(nullptr);
  EXPECT_EQ(InState(State::Unlocked), (std::vector<int>{30, 31, 32, 39, 40, 41, 48, 49, 50}));
  EXPECT_EQ(world.grid->unlockedGrids.size(), 9u) << "the first tiles count at once, not after a save";
  BaseGrid& next = Tile(33);
  ASSERT_EQ(next.state, State::Locked);
  EXPECT_FALSE(GridManager::CanUnlock(next.rowIndex)) << "allowance 9, 9 used";
  EXPECT_FALSE(next.expandIcon->activeSelf());

  GridManager::SetGridAmount(13);  // the castle reached level 1
  EXPECT_TRUE(next.expandIcon->activeSelf());
  for (int t : {33, 42, 51, 29}) {
    ASSERT_TRUE(GridManager::CanUnlock(Tile(t).rowIndex)) << t;
    GridManager::UnlockGrid(t);
  }
  EXPECT_FALSE(GridManager::CanUnlock(1)) << "13 used";
  EXPECT_FALSE(Tile(38).expandIcon->activeSelf());

  // The castle stands on its tile, done.
  ASSERT_TRUE(Tile(40).building);
  EXPECT_EQ(Tile(40).building->saveData.staticDataName, "Castle");
  EXPECT_EQ(Tile(40).building->saveData.level, 0);
  EXPECT_EQ(Tile(40).building->saveData.constructionPhase, Base::B_SaveData::Done);
}

TEST_F(Base_Grid, UnlockedTilesAreSavedAscendingAndComeBackCounted) {
  auto& orchestrator = Orchestrator();
  orchestrator.LoadGame(nullptr);
  GridManager::SetGridAmount(13);
  GridManager::UnlockGrid(42);
  GridManager::UnlockGrid(33);
  ASSERT_TRUE(orchestrator.SaveGame());
  std::unique_ptr<Base::SaveFile> stored = SaveFileCollector::LoadLocal();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->buildingSaveFile.unlockedGridsIndex, (std::vector<int>{30, 31, 32, 33, 39, 40, 41, 42, 48, 49, 50}));

  Bare();
  world.grid->LoadData(*stored);
  EXPECT_EQ(world.grid->unlockedGrids.size(), 11u);
  EXPECT_EQ(Tile(34).state, State::Locked);
}

// A second building stored for one tile is dropped quietly, as a record of an unknown kind
// is: as an error it would hold the save system in its error state at every visit.
TEST_F(Base_Grid, ASecondBuildingForATakenTileIsDroppedWithoutTheErrorState) {
  WithDebugLog();
  Base::SaveFile file;
  Base::B_SaveData castle("Castle", 40, 0);
  castle.level = 0;
  castle.constructionPhase = Base::B_SaveData::Done;
  Base::B_SaveData intruder("Storage", 40, 0);
  Base::B_SaveData unknown("Bakery", 41, 0);
  Base::B_SaveData storage("Storage", 41, 0);
  file.buildingSaveFile.buildingDatas = {castle, intruder, unknown, storage};
  file.buildingSaveFile.unlockedGridsIndex = {40, 41};
  auto& orchestrator = Orchestrator();
  orchestrator.LoadGame(std::make_unique<Base::SaveFile>(file));

  EXPECT_FALSE(orchestrator.hasError());
  EXPECT_EQ(log().Count(engine::LogType::Error), 0);
  EXPECT_TRUE(log().Contains("Storage dropped: tile 40 already holds a building"));
  EXPECT_EQ(Tile(40).building->saveData.staticDataName, "Castle");
  EXPECT_EQ(Tile(41).building->saveData.staticDataName, "Storage");
  ASSERT_TRUE(orchestrator.SaveGame());
  std::unique_ptr<Base::SaveFile> stored = SaveFileCollector::LoadLocal();
  ASSERT_TRUE(stored);
  ASSERT_EQ(stored->buildingSaveFile.buildingDatas.size(), 2u) << "the dropped records are gone for good";
  EXPECT_EQ(stored->buildingSaveFile.buildingDatas[0].positionIndex, 40);
  EXPECT_EQ(stored->buildingSaveFile.buildingDatas[1].positionIndex, 41);
}

// A tile index beyond the field never reaches the grid: the stored record is dropped as it is
// read, and the rest of the list stays.
TEST_F(Base_Grid, AStoredBuildingBeyondTheFieldIsDroppedAsTheSaveIsRead) {
  const struct {
    int tile;
    bool kept;
  } cases[] = {{0, true}, {80, true}, {81, false}, {500, false}, {-1, false}};
  for (const auto& c : cases) {
    BuildingSave part;
    const std::string text = R"({"buildingDatas":[{"staticDataName":"Castle","positionIndex":40},)"
                             R"({"staticDataName":"Storage","positionIndex":)" +
                             std::to_string(c.tile) + "}]}";
    const auto repairs = savetest::ReadText(text, part);
    ASSERT_EQ(part.buildingDatas.size(), c.kept ? 2u : 1u) << c.tile;
    EXPECT_EQ(repairs.empty(), c.kept) << c.tile;
    EXPECT_EQ(part.buildingDatas[0].staticDataName, "Castle");
  }
}

// A tap reaches a tile through the physics point query, as a player's finger does.
class Base_GridTaps : public Base_Grid {
 protected:
  void SetUp() override {
    Base_Grid::SetUp();
    engine::Screen::Driver::SetSize(1200, 1200);
    engine::GameObject& camera = engine::GameObject::Create("Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>().SetOrthographicSize(6);
    sheet = &Base::GridInfoLayout::Build(ShellLayout::BuildCanvas("Base Canvas", 0));
  }
  void TearDown() override {
    engine::Screen::Driver::Reset();
    Base_Grid::TearDown();
  }
  // A tap on the middle of tile `index`: 100 pixels a unit, the field's centre on (600, 600).
  void Tap(int index) {
    const engine::Vector2 at{600.0f + static_cast<float>(index % 9 - 4) * 100.0f,
                             600.0f + static_cast<float>(4 - index / 9) * 100.0f};
    engine::Input::Driver::TouchDown(1, at);
    Step();
    engine::Input::Driver::TouchUp(1, at);
    Step();
  }
  bool SheetOpen() const { return sheet->all->gameObject().activeSelf(); }
  Base::GridInfo* sheet = nullptr;
};

TEST_F(Base_GridTaps, ATapOpensTheSheetOfATileThatCanBeUnlockedAndItsButtonUnlocksIt) {
  Orchestrator().LoadGame(nullptr);
  GridManager::SetGridAmount(13);
  struct Case {
    const char* what;
    int tile;
    bool opens;
    const char* button;
  };
  GridManager::UnlockGrid(29);  // 28 beside it is in band 2: locked, not yet unlockable
  const Case cases[] = {
      {"a disabled tile", 0, false, ""},
      {"a locked tile beyond the open band", 28, false, ""},
      {"an unlocked empty tile", 30, true, "Unlocked"},
      {"a locked tile within the allowance", 33, true, "Unlock Tile"},
  };
  for (const Case& c : cases) {
    Tap(c.tile);
    EXPECT_EQ(SheetOpen(), c.opens) << c.what;
    if (!c.opens) continue;
    EXPECT_EQ(sheet->currentGrid.get(), &Tile(c.tile)) << c.what;
    EXPECT_EQ(sheet->buttonText->text, c.button) << c.what;
    EXPECT_EQ(sheet->button->interactable(), std::string(c.button) == "Unlock Tile") << c.what;
    if (c.tile != 33) sheet->Close();
  }
  EXPECT_EQ(sheet->nameText->text, "Firm Ground");
  EXPECT_EQ(sheet->descriptions[0]->text, "+25%");
  EXPECT_EQ(sheet->descriptions[0]->color, engine::Color(0, 1, 0, 1)) << "faster building: green";
  EXPECT_EQ(sheet->descriptions[1]->color, engine::Color(1, 0, 0, 1)) << "less wood: red";
  sheet->Unlock();
  StepSeconds(0.5);
  EXPECT_EQ(Tile(33).state, BaseGrid::State::Unlocked);
  EXPECT_FALSE(SheetOpen());
  EXPECT_EQ(Tile(34).state, BaseGrid::State::Locked);

  // The castle's tile holds a building: the tap is the building's, not the tile's.
  Tap(40);
  EXPECT_FALSE(SheetOpen());
}

}  // namespace
