/*
 * Follows a purchase in the base's building shop: which kinds are offered, how one is carried onto
 * a tile, and what the wallet does meanwhile. The price is taken when the drag starts; a drop on a
 * free, unlocked tile makes a building, while a failed drop or a save in mid-drag gives the price
 * back. The fixture loads a small camp through the save system and feeds touches to the input
 * driver, with frames stepped in between so that drag, folders and camera can react. Further tests
 * cover the folders' marks, edge scrolling, the info sheet and the ghost's text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UISystem.h"
#include "game/base/B_SaveData.h"
#include "game/base/BaseFixture.h"
#include "game/base/building/AllBuildingDataManager.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/building/GlobalBuildingData.h"
#include "game/base/building/T_Building.h"
#include "game/base/input/MouseInfo.h"
#include "game/base/input/WorldCameraController.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/shop/BuildingShop.h"
#include "game/base/shop/BuildingShopButton.h"
#include "game/base/shop/BuildingShopLayout.h"
#include "game/base/shop/BuildingShopUI.h"
#include "game/base/shop/DragAndDrop.h"
#include "game/base/shop/DragAndDropObject.h"
#include "game/base/shop/ShopInfoPanel.h"
#include "engine/ui/Text.h"
#include "game/shell/save/DataPersistanceManager.h"
#include "game/shell/save/SaveFile.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/ui/ShellLayout.h"

namespace {

using Base::B_SaveData;
using Base::BuildingShop;
using Base::DragAndDrop;
using engine::Vector2;
using D = engine::Input::Driver;

// Keeps the order of `kinds`, so comparing the result with a list also checks the order of the
// offer.
std::vector<std::string> Names(const std::vector<const Base::B_StaticData*>& kinds) {
  std::vector<std::string> names;
  for (const auto* k : kinds) names.push_back(k->name());
  return names;
}

// Asks the shop afresh at each call, so it can be used before and after a building comes or goes.
bool Offers(const std::string& name) {
  const auto offered = Names(BuildingShop::Offered());
  return std::find(offered.begin(), offered.end(), name) != offered.end();
}

// A camp at castle level 1 with a full wallet, its shop on the screen: a square screen of 1200
// pixels at size 6 puts 100 pixels on a tile, the field's middle (tile 40) on (600, 600).
class Base_Shop : public basetest::BaseTest {
 protected:
  // BaseTest::SetUp comes first because the world and the DragAndDrop instance used below must
  // already exist. The screen gets its size before the camera and the canvas are made.
  void SetUp() override {
    BaseTest::SetUp();
    engine::Screen::Driver::SetSize(1200, 1200);
    engine::UISystem::Get();
    engine::GameObject& go = engine::GameObject::Create("Camera");
    go.SetTag("MainCamera");
    go.transform().SetPosition({0, 0, -10});
    go.AddComponent<engine::Camera>().SetOrthographicSize(6);
    camera = &go.AddComponent<WorldCameraController>();
    camera->SetBounds({Vector2{-20, -20}, Vector2{20, 20}}, {Vector2{-22, -22}, Vector2{22, 22}}, true);
    // The drag scrolls through this controller, so it has to be the same one whose movement the
    // tests watch.
    drag().cameraController = camera;
    drag().cam = go.GetComponent<engine::Camera>();
    ui = &Base::BuildingShopLayout::Build(ShellLayout::BuildCanvas("Base Canvas", 0), *world.shop);

    Base::SaveFile file;
    B_SaveData castle("Castle", 40, 0);
    castle.level = 1;
    castle.constructionPhase = B_SaveData::Done;
    file.buildingSaveFile.buildingDatas = {castle};
    // The unlocked tiles are the 3 by 3 block around the castle on tile 40. Tile 22, two rows
    // above the castle, stays locked and serves as a bad drop target.
    file.buildingSaveFile.unlockedGridsIndex = {30, 31, 32, 39, 40, 41, 48, 49, 50};
    file.buildingSaveFile.resources = {5000, 5000, 5000, 5000, 50};
    file.miscSaveFile.lastLogin = SaveClock::Format(kNow);
    orchestrator = &engine::GameObject::Create("Save").AddComponent<Base::DataPersistanceManager>();
    // One frame passes before the load, for the objects just created, and one after it, so that
    // each test starts from a settled camp.
    Step();
    orchestrator->LoadGame(std::make_unique<Base::SaveFile>(file));
    Step();
  }
  void TearDown() override {
    // The screen size is static driver state; left alone, it would carry over into the tests that
    // follow.
    engine::Screen::Driver::Reset();
    BaseTest::TearDown();
  }
  static DragAndDrop& drag() { return *DragAndDrop::inst; }
  // Searches all folders, so callers need not know where a kind is kept. Empty slots are skipped,
  // and a kind without a button throws, so the reference returned is never null.
  Base::BuildingShopButton& Button(const std::string& kind) {
    for (const auto& folder : ui->buttons) {
      for (const auto& b : folder) {
        if (b && b->data->name() == kind) return *b;
      }
    }
    throw std::runtime_error("no button for " + kind);
  }
  // Tiles are numbered row by row from the top, 9 to a row, and screen y grows upwards. Index 31
  // is column 4, row 3, which gives (600, 700); index 30 is one tile to the left, at (500, 700).
  static Vector2 TileOnScreen(int index) {
    return {600.0f + static_cast<float>(index % 9 - 4) * 100.0f, 600.0f + static_cast<float>(4 - index / 9) * 100.0f};
  }
  // Buys `kind` from its button, carries it from `from` to `at` and lets go.
  void DragTo(const std::string& kind, Vector2 at, Vector2 from = {600, 1100}) {
    // The touch goes down before the drag begins, so the drag has a pointer to follow. The
    // button's handler is called directly, so `from` need not lie on the button; the default (600,
    // 1100) would be row -1, above the field.
    D::TouchDown(1, from);
    Button(kind).OnBeginDrag();
    Step(2);
    D::TouchMove(1, at);
    Step(2);
    D::TouchUp(1, at);
    Step(2);
  }
  // Amounts stand in the order of the Resource enum, with wood at 0. The result is a copy, so a
  // test can keep the wallet from before and compare all five amounts at once.
  static std::array<float, 5> Wallet() {
    std::array<float, 5> w{};
    for (int r = 0; r < 5; ++r) w[static_cast<size_t>(r)] = Base::ResourceManager::GetResourceAmount(static_cast<Base::Resource>(r));
    return w;
  }

  // SetUp fills these pointers; the engine's objects own what they point to, so they must not be
  // used after TearDown.
  WorldCameraController* camera = nullptr;
  Base::BuildingShopUI* ui = nullptr;
  Base::DataPersistanceManager* orchestrator = nullptr;
};

TEST_F(Base_Shop, TheCastleLevelsOfferTheirKindsInTheirFolders) {
  EXPECT_EQ(Names(BuildingShop::Offered()), (std::vector<std::string>{"Storage", "Lumber Mill", "Clay Pit", "Mage Tower"}));
  // Folder 0 holds the Mage Tower alone and folder 1 the other three kinds; the tests below rely
  // on these indices.
  EXPECT_EQ(ui->buttons[0].size(), 1u) << "the mage tower furthers the hero";
  EXPECT_EQ(ui->buttons[1].size(), 3u);
}

TEST_F(Base_Shop, AOnePerBaseKindLeavesWhenPlacedAndComesBackWhenItsBuildingGoes) {
  const auto before = Wallet();
  const Base::B_StaticData& storage = Kind("Storage");
  const auto cost = storage.BaseCost();
  DragTo("Storage", TileOnScreen(31));
  ASSERT_TRUE(Tile(31).building);
  EXPECT_EQ(Tile(31).building->saveData.staticDataName, "Storage");
  EXPECT_FALSE(Offers("Storage"));
  EXPECT_FLOAT_EQ(Wallet()[0], before[0] - static_cast<float>(cost[0]));
  Tile(31).building->Sell();  // its first construction cancelled
  // The offer is read a frame after the sale, to give the removal time to take effect.
  Step();
  EXPECT_TRUE(Offers("Storage"));

  // The rule must also hold for a finished building that is loaded onto its tile, not just for one
  // dropped there and still under construction.
  B_SaveData done("Storage", 32, 0);
  done.level = 0;
  done.constructionPhase = B_SaveData::Done;
  Tile(32).SetLoadedBuilding(done, storage, 0);
  EXPECT_FALSE(Offers("Storage"));
  Tile(32).building->Sell();
  Step();
  EXPECT_TRUE(Offers("Storage"));
  // A producer may stand many times over: it stays.
  DragTo("Lumber Mill", TileOnScreen(30));
  EXPECT_TRUE(Tile(30).building);
  EXPECT_TRUE(Offers("Lumber Mill"));
}

// The gesture as a player makes it: a press on a kind in the open folder, the drag out over the
// field (the folder slides away under the finger) and the release on an empty tile.
TEST_F(Base_Shop, AKindDraggedOutOfItsFolderIsBuiltWhereItIsLetGo) {
  world.shop->OnClick(1);
  // Gives the folder time to slide in, so that the button position read below is its resting place
  // and a press there hits it.
  StepSeconds(0.5);
  const auto before = Wallet();
  const engine::Vector3 b = Button("Storage").transform().position();
  const Vector2 from{b.x, b.y};
  const Vector2 to = TileOnScreen(31);
  D::TouchDown(1, from);
  Step();
  // Five moves of a fifth of the way, a frame apart, make this a drag and not a jump. The last, at
  // 5/5, ends exactly on the tile.
  for (int i = 1; i <= 5; ++i) {
    D::TouchMove(1, from + (to - from) * (static_cast<float>(i) / 5.0f));
    Step();
  }
  ASSERT_TRUE(drag().dragging) << "the button's drag started it";
  StepSeconds(0.3);
  EXPECT_FALSE(ui->IsOpen(1));
  // Before the release the drag must already have found its target: one tile, the one under the
  // finger.
  ASSERT_EQ(drag().currentGrid.size(), 1u);
  EXPECT_EQ(drag().currentGrid[0].get(), &Tile(31));
  D::TouchUp(1, to);
  Step(2);
  ASSERT_TRUE(Tile(31).building);
  EXPECT_EQ(Tile(31).building->saveData.staticDataName, "Storage");
  EXPECT_LT(Wallet()[0], before[0]);
  EXPECT_FALSE(drag().activeDragObject);
}

TEST_F(Base_Shop, ADropWhereNothingCanBeBuiltGivesThePriceBack) {
  const struct {
    const char* where;
    int tile;  // -1: over the shop's tab
  } cases[] = {{"a locked tile", 22}, {"the castle's tile", 40}, {"the shop", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    const auto before = Wallet();
    Vector2 at;
    if (c.tile >= 0) {
      at = TileOnScreen(c.tile);
    } else {
      // The mark's parent is the tab, so this point lies over the shop's own interface and not
      // over the field.
      const engine::Vector3 tab = ui->exclamationMarks[0]->transform().parent()->position();
      at = {tab.x, tab.y};
    }
    DragTo("Storage", at);
    EXPECT_FALSE(drag().dragging);
    EXPECT_FALSE(drag().activeDragObject);
    // Compared exactly and in all five resources, so a partial refund would fail. Each case also
    // starts from the wallet that the previous one left.
    EXPECT_EQ(Wallet(), before);
    EXPECT_TRUE(Offers("Storage"));
    EXPECT_TRUE(MouseInfo::canDragg) << "panning allowed again";
  }
  EXPECT_FALSE(Tile(22).building);
  EXPECT_EQ(Tile(40).building->saveData.staticDataName, "Castle");
}

// The price of a kind rises with the best level any building of it reached; one completing
// a level during the drag must not change what a failed drop gives back.
TEST_F(Base_Shop, AFailedDropGivesBackWhatWasPaidEvenWhenThePriceChangedMeanwhile) {
  const Base::B_StaticData& mill = Kind("Lumber Mill");
  const auto before = Wallet();
  const auto paid = mill.BaseCost();
  // DragTo presses and releases in one go. Here the price has to change in between, so the steps
  // are written out.
  D::TouchDown(1, TileOnScreen(22));
  Button("Lumber Mill").OnBeginDrag();
  Step();
  // From here on BaseCost gives another price. The refund therefore has to come from the amount
  // taken at the start, not from asking for the cost again.
  Base::GlobalBuildingData::UpdateLevelData(4, mill);
  ASSERT_NE(mill.BaseCost(), paid) << "the price has changed";
  D::TouchUp(1, TileOnScreen(22));
  Step(2);
  EXPECT_EQ(Wallet(), before);
}

TEST_F(Base_Shop, ASaveDuringADragStoresTheWalletWithThePriceAndEndsTheDrag) {
  const auto before = Wallet();
  D::TouchDown(1, TileOnScreen(31));
  Button("Storage").OnBeginDrag();
  Step(2);
  ASSERT_TRUE(drag().dragging);
  ASSERT_NE(Wallet(), before);
  // The save comes while the price is out of the wallet. It has to end the drag and refund first,
  // and only then write the amounts.
  ASSERT_TRUE(orchestrator->SaveGame());
  EXPECT_FALSE(drag().dragging);
  EXPECT_EQ(Wallet(), before);
  std::unique_ptr<Base::SaveFile> stored = SaveFileCollector::LoadLocal();
  ASSERT_TRUE(stored);
  // Without the refund in the file, loading it would lose the price of a building that was never
  // placed.
  for (int r = 0; r < 5; ++r) EXPECT_EQ(stored->buildingSaveFile.resources[static_cast<size_t>(r)], before[static_cast<size_t>(r)]) << r;
  EXPECT_EQ(stored->buildingSaveFile.buildingDatas.size(), 1u) << "the castle only";
  // The finger is still down after the save, so its release arrives with no drag left to finish.
  D::TouchUp(1, TileOnScreen(31));
  Step(2);
  EXPECT_FALSE(Tile(31).building) << "the drop after the save builds nothing";
  EXPECT_EQ(Wallet(), before);
}

TEST_F(Base_Shop, OpeningTheOtherFolderSlidesTheOpenOneOutAndMarksTheNewOnesSeen) {
  Base::BuildingShop& shop = *world.shop;
  // As the messages tell, mark 0 stands for the production kinds, which sit in folder 1, and mark
  // 1 for the Mage Tower's folder 0.
  ASSERT_TRUE(ui->exclamationMarks[0]->activeSelf()) << "new production kinds";
  ASSERT_TRUE(ui->exclamationMarks[1]->activeSelf()) << "a new progress kind";
  shop.OnClick(0);
  StepSeconds(0.5);
  EXPECT_TRUE(ui->IsOpen(0));
  EXPECT_FALSE(MouseInfo::canDragg) << "no panning under an open folder";
  EXPECT_TRUE(Base::AllBuildingDataManager::IsSeen("Mage Tower"));
  EXPECT_FALSE(Base::AllBuildingDataManager::IsSeen("Storage"));
  // Folder 0 is still open here: opening the other one must close it without a separate call.
  shop.OnClick(1);
  StepSeconds(0.5);
  EXPECT_FALSE(ui->IsOpen(0));
  EXPECT_TRUE(ui->IsOpen(1));
  EXPECT_EQ(ui->currentFolder, 1);
  for (const char* kind : {"Storage", "Lumber Mill", "Clay Pit"}) EXPECT_TRUE(Base::AllBuildingDataManager::IsSeen(kind)) << kind;
  EXPECT_FALSE(ui->exclamationMarks[1]->activeSelf()) << "the progress tab's mark went with its folder";
  BuildingShop::CloseAll();
  StepSeconds(0.5);
  EXPECT_FALSE(ui->IsOpen(1));
  EXPECT_FALSE(ui->exclamationMarks[0]->activeSelf());
  EXPECT_TRUE(MouseInfo::canDragg);
  EXPECT_FALSE(Button("Storage").exclamationMark->activeSelf());
}

TEST_F(Base_Shop, APointerHeldInACornerScrollsTheCameraDiagonallyAtItsSpeed) {
  // 10 pixels from the right and the upper edge, so both axes scroll at once.
  D::TouchDown(1, {1190, 1190});
  Button("Storage").OnBeginDrag();
  Step();
  const engine::Vector3 from = camera->transform().position();
  // Called by hand right after the position is noted, so that `dir`, the point the camera heads
  // for, shows the step of a single frame.
  drag().LateUpdate();
  // One frame is 1/60 of a second. The factor 0.7071 is 1 / sqrt(2): it shortens each axis so that
  // a diagonal scroll covers the same distance as a straight one.
  const float step = camera->speed * WorldCameraController::kEdgeSpeed * (1.0f / 60.0f) * 0.70710678f;
  EXPECT_NEAR(camera->dir.x - from.x, step, 1e-4f);
  EXPECT_NEAR(camera->dir.y - from.y, step, 1e-4f);
  StepSeconds(1);
  EXPECT_GT(camera->transform().position().x, 0.5f);
  EXPECT_NEAR(camera->transform().position().x, camera->transform().position().y, 1e-3f);
  D::TouchMove(1, {600, 600});
  Step();
  // Away from the edges the target must fall back to the camera's own position, or the camera
  // would keep drifting.
  drag().LateUpdate();
  EXPECT_NEAR(camera->dir.x, camera->transform().position().x, 1e-4f) << "no scrolling in the middle";
  D::TouchUp(1, {600, 600});
  Step();
}

TEST_F(Base_Shop, TheInfoSheetShowsEachCostRedOnlyWhenTheWalletHoldsLess) {
  const Base::B_StaticData& storage = Kind("Storage");
  const int wood = storage.BaseCost()[0];
  ASSERT_GT(wood, 0);
  const struct {
    int held;
    bool white;
  } cases[] = {{wood, true}, {wood - 1, false}, {wood + 1, true}};
  for (const auto& c : cases) {
    // ChangeResource takes a difference, so the current amount is subtracted: going from 5000 to
    // 80 would mean passing -4920.
    Base::ResourceManager::ChangeResource(Base::Resource::Wood, static_cast<float>(c.held) - Wallet()[0]);
    Base::ShopInfoPanel::Show(storage);
    ASSERT_TRUE(Base::ShopInfoPanel::inst);
    const auto& sheet = *Base::ShopInfoPanel::inst;
    EXPECT_TRUE(sheet.all->activeSelf());
    EXPECT_EQ(sheet.buildingName->text, "Storage");
    EXPECT_EQ(sheet.costs[0]->color == engine::Color::white(), c.white) << c.held;
    EXPECT_TRUE(sheet.costGameObjects[0]->activeSelf());
    EXPECT_EQ(sheet.costGameObjects[3]->activeSelf(), storage.BaseCost()[3] > 0) << "iron only when it costs some";
    Base::ShopInfoPanel::SClose(true);
    EXPECT_FALSE(sheet.all->activeSelf());
  }
}

TEST_F(Base_Shop, TheGhostTellsWhatATileDoesToTheBuilding) {
  const struct {
    float mod;
    const char* text;
  } cases[] = {{1.2f, "+20%"}, {0.9f, "-10%"}, {1.0f, "+0%"}, {1.25f, "+25%"}};
  // The text is the distance from 1 in percent: 0.9 is a tenth less and gives -10%. The sign is
  // always written, so a neutral tile reads +0%.
  for (const auto& c : cases) EXPECT_EQ(Base::DragAndDropObject::GetText(c.mod), c.text) << c.mod;
}

}  // namespace
