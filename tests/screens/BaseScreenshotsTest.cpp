#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlScreenshot.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/BaseScenes.h"
#include "game/base/CastleUpgradeAnimator.h"
#include "game/base/UIManager.h"
#include "game/base/building/T_Building.h"
#include "game/base/kinds/T_Castle.h"
#include "game/base/building/T_BuildingConstruction.h"
#include "game/base/page/BuildingPageManager.h"
#include "game/base/page/BuildingPageSections.h"
#include "game/base/page/BuildingPanelUpgrade.h"
#include "game/shell/ui/ShellLayout.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/base/grid/GridInfo.h"
#include "game/base/page/BuildingPageManagerUI.h"
#include "game/base/research/page/ResearchPanels.h"
#include "game/base/grid/GridManager.h"
#include "game/base/resources/ResourceHeaderIcon.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/resources/ResourceManagerUI.h"
#include "game/base/shop/BuildingShop.h"
#include "game/base/shop/BuildingShopButton.h"
#include "game/base/shop/BuildingShopUI.h"
#include "game/base/shop/DragAndDrop.h"
#include "game/base/shop/DragAndDropObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/TextRenderer.h"
#include "game/base/building/AllBuildingDataManager.h"
#include "game/base/building/B_StaticData.h"
#include "game/run/scenes/RunScenes.h"
#include "game/shell/loading/ApplicationStatus.h"
#include "game/shell/save/DataPersistanceManager.h"
#include "game/shell/save/SaveClock.h"
#include "game/shell/save/SaveCloud.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/services/FirebaseManager.h"
#include "game/shell/settings/InGameSettings.h"
#include "platform/fakes/FakeServices.h"
#include "GameScreenFixture.h"
#include "ScreenShots.h"
#include "support/EngineTest.h"

// The base camp as a returning player sees it from a fixed save: the field with its castle,
// a building under construction, the header's counters.
namespace {

using backend::sdl::Image;
using engine::Color;

using screen_testing::Luma;
using screen_testing::Near;

class NoCloud : public SaveCloud {
 public:
  void SaveGame(const Base::SaveFile&) override {}
  void LoadData(LoadDone done) override { done(nullptr, nullptr); }
  std::string PlayerId() const override { return "player-7"; }
  void LogCrash(const std::string&) override {}
};

class Base_Screenshots : public screen_testing::GameScreenTest {
 protected:
  // The view shows 6 world units above and below its middle, which is 0.35 above the field's
  // centre: 90 pixels a unit on a 1920 x 1080 screen.
  static constexpr float kPixelsPerUnit = 90.0f;
  static constexpr float kRaise = 0.35f;

  SaveCloud& Cloud() override { return cloud_; }
  void SetUp() override {
    GameScreenTest::SetUp();
    SaveClock::SetNow(SaveClock::Utc(2024, 5, 2, 8, 0, 0));
  }
  void TearDown() override {
    SaveClock::SetNow(std::nullopt);
    GameScreenTest::TearDown();
  }

  // A camp past its guide: 136 wood and 10 gems, the castle, a lumber mill half through its
  // first minute on tile 41, saved just now.
  static void SaveTheCamp() {
    Base::SaveFile r;
    r.stateSaveFile.tutorialState = 10;
    r.stateSaveFile.tutorialComplete = true;
    r.miscSaveFile.lastLogin = SaveClock::Format(SaveClock::UtcNow());
    BuildingSave& camp = r.buildingSaveFile;
    camp.resources = {136, 0, 0, 0, 10};
    Base::B_SaveData castle("Castle", 40, 0);
    castle.level = 0;
    castle.constructionPhase = Base::B_SaveData::Done;
    Base::B_SaveData mill("Lumber Mill", 41, 0);
    mill.constructionTime = 30;
    camp.buildingDatas = {castle, mill};
    camp.unlockedGridsIndex = {30, 31, 32, 39, 40, 41, 48, 49, 50};
    ASSERT_TRUE(SaveFileCollector::SaveData(r));
  }
  void OpenTheBase() {
    ApplicationStatus::SetFirstLoadIn();
    engine::SceneManager::LoadSceneAsync("Base");
    Step(3);
  }
  static Image Shoot() { return screen_testing::ShootFinished(); }
  // The pixel at world point (x, y), and at the same place within tile `index`.
  static Color At(const Image& img, float x, float y) {
    return img.At(static_cast<int>(960 + x * kPixelsPerUnit), static_cast<int>(540 - (y - kRaise) * kPixelsPerUnit));
  }
  static Color InTile(const Image& img, int index, float dx, float dy) {
    return At(img, static_cast<float>(index % 9 - 4) + dx, static_cast<float>(4 - index / 9) + dy);
  }

  NoCloud cloud_;
};

TEST_F(Base_Screenshots, TheFieldShowsWhatIsOpenWhatIsBuiltAndWhatIsHeld) {
  SaveTheCamp();
  OpenTheBase();
  ASSERT_TRUE(Base::GridManager::inst);
  ASSERT_TRUE(Base::DataPersistanceManager::instance->hasInitialized());
  const Image img = Shoot();
  if (const char* keep = std::getenv("EMBER_KEEP_SHOTS")) backend::sdl::SavePng(img, std::string(keep) + "/field.png");

  // Tiles 36 and 39 are both plain ground; 36 is not yet reachable and lies under a dark veil
  // (its ground at 0.9, a tenth-grey veil of 0.2 over it: about 0.74 of the open tile's light).
  auto light = [&](int tile) {
    float sum = 0;
    int n = 0;
    for (float dx = -0.3f; dx <= 0.3f; dx += 0.05f) {
      for (float dy = -0.3f; dy <= 0.3f; dy += 0.05f, ++n) sum += Luma(InTile(img, tile, dx, dy));
    }
    return sum / static_cast<float>(n);
  };
  EXPECT_NEAR(light(36) / light(39), 0.74f, 0.05f);

  // The mill's bar is half full: green on its left, the dark back on its right.
  const float barY = -0.38f;
  // (Its time left reads in the middle, so look at either end.)
  EXPECT_TRUE(Near(InTile(img, 41, -0.28f, barY), Color(0x4C / 255.0f, 0xD9 / 255.0f, 0x64 / 255.0f), 0.15f));
  const Color back = InTile(img, 41, 0.28f, barY);
  EXPECT_LT(Luma(back), 0.25f);

  // The wood counter holds 136 beside its icon; clay, stone and iron (none held) are hidden,
  // so the gems come next.
  Base::ResourceManagerUI& ui = *Base::ResourceManager::inst->UI;
  EXPECT_EQ(ui.resourceTexts[0]->amountText->text, "136");
  EXPECT_FALSE(ui.resourceTexts[1]->shown());
  EXPECT_TRUE(ui.resourceTexts[4]->shown());
  // The wood counter's plate spans x 90 to 320 and y 70 to 146 of the screen; its amount
  // stands right of the icon, from x 170 on.
  int ink = 0;
  for (int x = 165; x < 250; ++x) {
    for (int y = 88; y < 128; ++y) ink += Luma(img.At(x, y)) > 0.8f ? 1 : 0;
  }
  EXPECT_GT(ink, 150) << "the amount's digits, light on the dark counter";
  EXPECT_LT(Luma(img.At(300, 112)), 0.2f) << "the counter's dark plate";
}

// A tapped tile's sheet: the terrain's name over its picture, each modifier in its colour.
TEST_F(Base_Screenshots, TheTileSheetShowsTheTerrainAndItsModifiers) {
  SaveTheCamp();
  OpenTheBase();
  Base::GridManager::SetGridAmount(13);
  Base::GridInfo::Show(*Base::GridManager::Tile(33));  // firm ground: building +25 %, production -10 %
  StepSeconds(0.5);
  const Image img = Shoot();
  if (const char* keep = std::getenv("EMBER_KEEP_SHOTS")) backend::sdl::SavePng(img, std::string(keep) + "/tile-sheet.png");
  ASSERT_TRUE(Base::GridInfo::inst);
  Base::GridInfo& sheet = *Base::GridInfo::inst;
  EXPECT_EQ(sheet.nameText->text, "Firm Ground");
  // Pixels of a label's box in a colour: the screen canvas places its pieces in screen pixels,
  // counted from the bottom.
  auto count = [&](engine::Component& label, auto is) {
    const engine::Vector3 p = label.transform().position();
    int n = 0;
    for (int x = static_cast<int>(p.x) - 90; x < static_cast<int>(p.x) + 90; ++x) {
      for (int y = 1080 - static_cast<int>(p.y) - 24; y < 1080 - static_cast<int>(p.y) + 24; ++y) n += is(img.At(x, y));
    }
    return n;
  };
  auto green = [](Color c) { return c.g > 0.8f && c.r < 0.3f && c.b < 0.3f; };
  auto red = [](Color c) { return c.r > 0.8f && c.g < 0.3f && c.b < 0.3f; };
  EXPECT_GT(count(*sheet.descriptions[0], green), 60) << "faster building reads green";
  EXPECT_EQ(count(*sheet.descriptions[0], red), 0);
  for (int m = 1; m < 5; ++m) {
    EXPECT_GT(count(*sheet.descriptions[static_cast<size_t>(m)], red), 60) << "less of resource " << m << " reads red";
  }
  EXPECT_TRUE(sheet.button->interactable());
  EXPECT_EQ(sheet.buttonText->text, "Unlock Tile");
}

// The production folder open over the field: both kinds the castle opened are new to the player.
TEST_F(Base_Screenshots, AnOpenFolderMarksTheKindsThePlayerHasNotSeen) {
  SaveTheCamp();
  OpenTheBase();
  ASSERT_TRUE(Base::BuildingShop::inst);
  Base::BuildingShop& shop = *Base::BuildingShop::inst;
  shop.OnClick(1);
  StepSeconds(0.5);
  const Image img = Shoot();
  if (const char* keep = std::getenv("EMBER_KEEP_SHOTS")) backend::sdl::SavePng(img, std::string(keep) + "/shop-folder.png");
  const auto& buttons = shop.UI->buttons[1];
  ASSERT_EQ(buttons.size(), 2u);
  for (const auto& b : buttons) {
    SCOPED_TRACE(b->data->name());
    ASSERT_TRUE(b->exclamationMark->activeSelf()) << "still marked while the folder is open";
    const engine::Vector3 p = b->exclamationMark->transform().position();
    int red = 0;
    for (int x = static_cast<int>(p.x) - 15; x < static_cast<int>(p.x) + 15; ++x) {
      for (int y = 1080 - static_cast<int>(p.y) - 15; y < 1080 - static_cast<int>(p.y) + 15; ++y) {
        const Color c = img.At(x, y);
        red += c.r > 0.7f && c.g < 0.35f && c.b < 0.35f;
      }
    }
    EXPECT_GT(red, 200) << "the red mark on the kind";
    EXPECT_TRUE(Base::AllBuildingDataManager::IsSeen(b->data->name())) << "seen once the folder opened";
  }
}

// A lumber mill carried over woodland: the ghost sits on the tile and tells its build speed and
// its wood output there.
TEST_F(Base_Screenshots, TheGhostOverATileShowsWhatTheTileDoesToTheBuilding) {
  SaveTheCamp();
  OpenTheBase();
  const auto* mill = Base::AllBuildingDataManager::Kind("Lumber Mill");
  ASSERT_NE(mill, nullptr);
  Base::DragAndDrop::StartDrag(*mill, mill->BaseCost());
  // Tile 30 is woodland: wood +30 %, building -10 %.
  const engine::Vector2 at{960.0f + (30 % 9 - 4) * kPixelsPerUnit, 540.0f + (4 - 30 / 9 - kRaise) * kPixelsPerUnit};
  engine::Input::Driver::TouchDown(1, at);
  Step(3);
  const Image img = Shoot();
  if (const char* keep = std::getenv("EMBER_KEEP_SHOTS")) backend::sdl::SavePng(img, std::string(keep) + "/shop-ghost.png");
  Base::DragAndDrop& drag = *Base::DragAndDrop::inst;
  ASSERT_TRUE(drag.activeDragObject);
  Base::DragAndDropObject& ghost = *drag.activeDragObject;
  EXPECT_EQ(ghost.resourceText->text, "+30%");
  EXPECT_EQ(ghost.speedText->text, "-10%");
  EXPECT_TRUE(ghost.modParent->activeSelf());
  const engine::Vector3 tile = Base::GridManager::Tile(30)->transform().position();
  EXPECT_EQ(ghost.transform().position().x, tile.x);
  EXPECT_EQ(ghost.transform().position().y, tile.y);
  engine::Input::Driver::TouchUp(1, at);
  Step(2);
  EXPECT_TRUE(Base::GridManager::Tile(30)->building) << "dropped on the tile";
}

}  // namespace

namespace {

// The castle's reward screen once its rows have risen: the new level's bonuses in gold, the
// kinds it opens, and the way back.
TEST_F(Base_Screenshots, TheCastleRewardScreenShowsTheNewLevelOnceItsRowsHaveRisen) {
  SaveTheCamp();
  OpenTheBase();
  ASSERT_TRUE(Base::T_Castle::inst && Base::T_Castle::inst->building);
  Base::T_Castle::inst->building->saveData.level = 2;
  Base::CastleUpgradeAnimator::Show();
  StepSeconds(2.0);
  const Image img = Shoot();
  if (const char* keep = std::getenv("EMBER_KEEP_SHOTS")) backend::sdl::SavePng(img, std::string(keep) + "/castle-reward.png");
  ASSERT_TRUE(Base::CastleUpgradeAnimator::inst);
  Base::CastleUpgradeAnimator& screen = *Base::CastleUpgradeAnimator::inst;
  EXPECT_TRUE(screen.clickToClose->activeSelf());
  EXPECT_EQ(screen.healthDamage->text, "+44%");
  EXPECT_EQ(screen.gridAmount->text, "17");
  // The damage value's box shows gold digits.
  const engine::Vector3 p = screen.healthDamage->transform().position();
  int gold = 0;
  for (int x = static_cast<int>(p.x) - 100; x < static_cast<int>(p.x) + 100; ++x) {
    for (int y = 1080 - static_cast<int>(p.y) - 30; y < 1080 - static_cast<int>(p.y) + 30; ++y) {
      const Color c = img.At(x, y);
      gold += c.r > 0.8f && c.g > 0.6f && c.b < 0.45f;
    }
  }
  EXPECT_GT(gold, 150) << "the risen row's value in gold";
  for (const auto& icon : screen.levelUpBuildings) EXPECT_TRUE(icon->gameObject().activeSelf());
}

// The building page over the camp, from a tap on the lumber mill.
class Base_PageScreenshots : public Base_Screenshots {
 protected:
  // The camp with its mill finished at `level` (first level 0).
  void OpenWithMill(int level, Base::B_SaveData::Phase phase) {
    SaveTheCamp();
    OpenTheBase();
    mill = Base::GridManager::Tile(41)->building.get();
    ASSERT_TRUE(mill);
    mill->saveData.level = level;
    mill->saveData.constructionPhase = phase;
    mill->saveData.storedResources = 0;
    mill->HideButton();
    page = Base::BuildingPageManager::inst.get();
    ASSERT_TRUE(page);
  }
  Image ShootAs(const char* file) {
    const Image img = Shoot();
    if (const char* keep = std::getenv("EMBER_KEEP_SHOTS")) backend::sdl::SavePng(img, std::string(keep) + "/" + file);
    return img;
  }
  // Pixels of a label's box that are drawn in `near` (within 0.2 on each channel).
  static int Inked(const Image& img, const engine::Text& label, Color near) {
    const engine::Vector3 p = label.transform().position();
    int n = 0;
    for (int x = static_cast<int>(p.x) - 60; x < static_cast<int>(p.x) + 60; ++x) {
      for (int y = 1080 - static_cast<int>(p.y) - 18; y < 1080 - static_cast<int>(p.y) + 18; ++y) n += Near(img.At(x, y), near, 0.2f);
    }
    return n;
  }

  Base::T_Building* mill = nullptr;
  Base::BuildingPageManager* page = nullptr;
};

TEST_F(Base_PageScreenshots, AProducersPageShowsItsOutputAndTheNextLevelsPrice) {
  OpenWithMill(0, Base::B_SaveData::Done);
  mill->OnClick();
  StepSeconds(0.5);
  const Image img = ShootAs("page-producer.png");
  ASSERT_TRUE(Base::BuildingPageManager::IsOpen());
  Base::BuildingPageManagerUI& view = *page->UI;
  EXPECT_EQ(view.shownType(), Base::BuildingPageManager::PanelType::Resource);
  EXPECT_EQ(view.buildingName->text, "Lumber Mill");
  EXPECT_EQ(view.level->text, "Lvl. 1");
  EXPECT_EQ(view.resource->production->text, "1/min");
  EXPECT_TRUE(view.upgradePanel->activeInHierarchy()) << "the next level's price";
  EXPECT_TRUE(view.resources.rows[0]->activeInHierarchy());
  EXPECT_GT(Inked(img, *view.resources.amounts[0], Color::white()), 60) << "the wood price, white on the panel";
  EXPECT_GT(Inked(img, *view.resource->production, ShellLayout::kGold), 60) << "the output in gold";
  EXPECT_FALSE(view.Section(Base::BuildingPageManager::PanelType::Construction)->activeSelf());
}

TEST_F(Base_PageScreenshots, TheConstructionViewOffersTheGemFinishAndTheAdCut) {
  OpenWithMill(2, Base::B_SaveData::UnderConstruction);
  mill->saveData.constructionTime = mill->constructor->ConstructionSeconds() - 30.5f * 60.0f;
  mill->OnClick();
  StepSeconds(0.5);
  const Image img = ShootAs("page-construction.png");
  Base::BuildingPageManagerUI& view = *page->UI;
  ASSERT_EQ(view.shownType(), Base::BuildingPageManager::PanelType::Construction);
  EXPECT_EQ(view.construction->finishLabel->text, "Finish Construction - 7");
  EXPECT_EQ(view.construction->timeLabel->text, "31 minutes remaining...");
  EXPECT_TRUE(view.construction->adButton->activeInHierarchy());
  EXPECT_FALSE(view.upgradeButton->gameObject().activeSelf()) << "no second upgrade over the one under way";
  EXPECT_GT(Inked(img, *view.construction->timeLabel, ShellLayout::kInk), 60);
  EXPECT_GT(Inked(img, *view.construction->finishLabel, Color(0.11f, 0.08f, 0.13f, 1.0f)), 40) << "the button's dark text";
}

TEST_F(Base_PageScreenshots, TheUpgradeSheetShowsAPriceBeyondTheWalletInRed) {
  OpenWithMill(0, Base::B_SaveData::Done);
  Base::ResourceManager::inst->resourceAmounts[0] = 10;  // short of any wood price
  mill->OnClick();
  StepSeconds(0.5);
  page->Upgrade();
  StepSeconds(0.5);
  const Image img = ShootAs("page-upgrade-red.png");
  Base::BuildingPanelUpgrade& sheet = *page->upgradePanel;
  ASSERT_TRUE(sheet.IsOpen());
  EXPECT_FALSE(sheet.affordable());
  int red = 0;
  for (int r = 0; r < Base::CostRow::kCosts; ++r) {
    if (!sheet.costs.rows[static_cast<size_t>(r)]->activeSelf()) continue;
    const engine::Text& amount = *sheet.costs.amounts[static_cast<size_t>(r)];
    if (amount.color == Base::CostRow::kShort) red += Inked(img, amount, Base::CostRow::kShort);
  }
  EXPECT_GT(red, 60) << "a price the wallet cannot pay, drawn red";
  const float wood = Base::ResourceManager::GetResourceAmount(Base::Resource::Wood);
  sheet.upgradeButton->Press();
  StepSeconds(0.5);
  EXPECT_EQ(mill->saveData.constructionPhase, Base::B_SaveData::Done) << "a red price keeps the button from acting";
  EXPECT_EQ(Base::ResourceManager::GetResourceAmount(Base::Resource::Wood), wood);
}

}  // namespace

namespace {

// The whole camp at a glance: the castle with three buildings, the header's counters and the
// footer along the bottom, its unfinished pages dimmed.
TEST_F(Base_Screenshots, TheOverviewShowsTheCampTheHeaderAndTheFooter) {
  Base::SaveFile r;
  r.stateSaveFile.tutorialState = 10;
  r.stateSaveFile.tutorialComplete = true;
  r.miscSaveFile.lastLogin = SaveClock::Format(SaveClock::UtcNow());
  BuildingSave& camp = r.buildingSaveFile;
  camp.resources = {420, 130, 0, 0, 10};
  auto done = [](const char* kind, int tile, int level) {
    Base::B_SaveData b(kind, tile, 0);
    b.level = level;
    b.constructionPhase = Base::B_SaveData::Done;
    return b;
  };
  camp.buildingDatas = {done("Castle", 40, 1), done("Storage", 41, 0), done("Lumber Mill", 30, 1), done("Clay Pit", 50, 0)};
  camp.unlockedGridsIndex = {30, 31, 32, 39, 40, 41, 48, 49, 50};
  ASSERT_TRUE(SaveFileCollector::SaveData(r));
  OpenTheBase();
  StepSeconds(0.5);
  const Image img = Shoot();
  if (const char* keep = std::getenv("EMBER_KEEP_SHOTS")) backend::sdl::SavePng(img, std::string(keep) + "/overview.png");
  ASSERT_TRUE(Base::UIManager::inst);
  for (int tile : {30, 40, 41, 50}) EXPECT_TRUE(Base::GridManager::Tile(tile)->building) << "a building on tile " << tile;

  // The footer's buttons in screen pixels, counted from the top: their middles 58 above the
  // bottom edge.
  using Base::BaseFooter::Slot;
  auto middle = [&](Slot s) {
    const engine::Vector3 p = Base::UIManager::inst->footer.buttons[s]->transform().position();
    return img.At(static_cast<int>(p.x) - 60, 1080 - static_cast<int>(p.y) + 30);
  };
  const Color heroes = middle(Slot::Heroes);
  EXPECT_GT(heroes.g, heroes.r + 0.15f) << "the heroes button in green";
  EXPECT_GT(Luma(middle(Slot::Settings)), Luma(middle(Slot::Shop)) + 0.2f) << "the shop waits dimmed beside the open settings";
  // The header still counts the wood and the clay.
  Base::ResourceManagerUI& ui = *Base::ResourceManager::inst->UI;
  EXPECT_EQ(ui.resourceTexts[0]->amountText->text, "420");
  EXPECT_TRUE(ui.resourceTexts[1]->shown());
}

}  // namespace

// A camp deep in research: the grown mage tower with points to spend, and research buildings
// of every row standing beside it.
namespace {

TEST_F(Base_Screenshots, TheResearchBuildingsStandInTheCampBesideTheGrownTower) {
  Base::SaveFile r;
  r.stateSaveFile.tutorialState = 10;
  r.stateSaveFile.tutorialComplete = true;
  r.miscSaveFile.lastLogin = SaveClock::Format(SaveClock::UtcNow());
  MageTowerTalentData& research = r.mageTowerSaveFile.mageTowerData.emplace();
  research.talentPoints = 14;
  const struct {
    const char* name;
    int row, col, level, tile;
  } standing[] = {{"Seer's Lodge", 0, 0, 1, 30}, {"Market", 1, 1, 2, 32}, {"Church", 2, 1, 0, 48},
                  {"Colosseum", 3, 2, 0, 50},   {"Ryokan", 4, 2, 0, 39}, {"Tree of Wisdom", 0, 2, 0, 31}};
  BuildingSave& camp = r.buildingSaveFile;
  Base::B_SaveData castle("Castle", 40, 0);
  castle.level = 2;
  castle.constructionPhase = Base::B_SaveData::Done;
  Base::B_SaveData tower("Mage Tower", 41, 0);
  tower.level = 0;
  tower.constructionPhase = Base::B_SaveData::Done;
  camp.buildingDatas = {castle, tower};
  for (const auto& s : standing) {
    research.talentLevels.Set(s.row, s.col, s.level + 1);
    Base::B_SaveData b(s.name, s.tile, 0);
    b.level = s.level;
    b.constructionPhase = Base::B_SaveData::Done;
    camp.buildingDatas.push_back(b);
  }
  camp.unlockedGridsIndex = {30, 31, 32, 39, 40, 41, 48, 49, 50};
  ASSERT_TRUE(SaveFileCollector::SaveData(r));
  OpenTheBase();
  const Image img = Shoot();
  if (const char* keep = std::getenv("EMBER_KEEP_SHOTS")) backend::sdl::SavePng(img, std::string(keep) + "/research-camp.png");
  for (const auto& s : standing) EXPECT_TRUE(Base::GridManager::Tile(s.tile)->building) << s.name << " stays: researched";
  Base::T_Building& towerBuilding = *Base::GridManager::Tile(41)->building;
  EXPECT_EQ(towerBuilding.saveData.level, 3) << "nine picked levels";
  EXPECT_EQ(towerBuilding.BuildingSprite(), "Base/Buildings/MageTower3");
  // The tower's mark of unspent points glows over its roof.
  int marked = 0;
  for (float dx = 0.2f; dx <= 0.45f; dx += 0.02f) {
    for (float dy = 0.82f; dy <= 1.08f; dy += 0.02f) marked += Luma(InTile(img, 41, dx, dy)) > 0.6f ? 1 : 0;
  }
  EXPECT_GT(marked, 10);
}

// The tower's page: its study a third of the way to the next point, a +150 % boost running.
TEST_F(Base_Screenshots, TheMageTowersPageShowsItsProgressAndTheRunningBoost) {
  Base::SaveFile r;
  r.stateSaveFile.tutorialState = 10;
  r.stateSaveFile.tutorialComplete = true;
  r.miscSaveFile.lastLogin = SaveClock::Format(SaveClock::UtcNow());
  MageTowerTalentData& research = r.mageTowerSaveFile.mageTowerData.emplace();
  research.talentPoints = 2;
  research.boost = ResearchBoost(20000, 2.5f);
  Base::B_SaveData castle("Castle", 40, 0);
  castle.level = 1;
  castle.constructionPhase = Base::B_SaveData::Done;
  Base::B_SaveData tower("Mage Tower", 41, 0);
  tower.level = 0;
  tower.constructionPhase = Base::B_SaveData::Done;
  tower.storedResources = 2640;  // a third of 7920
  r.buildingSaveFile.buildingDatas = {castle, tower};
  r.buildingSaveFile.unlockedGridsIndex = {30, 31, 32, 39, 40, 41, 48, 49, 50};
  ASSERT_TRUE(SaveFileCollector::SaveData(r));
  OpenTheBase();
  Base::GridManager::Tile(41)->building->OnClick();
  StepSeconds(0.6);
  const Image img = Shoot();
  if (const char* keep = std::getenv("EMBER_KEEP_SHOTS")) backend::sdl::SavePng(img, std::string(keep) + "/mage-tower-page.png");
  Base::BuildingPanelMageTower& section = *Base::BuildingPageManager::inst->UI->mageTower;
  ASSERT_TRUE(section.gameObject().activeInHierarchy());
  EXPECT_EQ(section.boostAmount->text, "+150%");
  EXPECT_EQ(section.boostTime->text, "5h");
  // The bar: purple over its first third, the dark trough after it.
  const engine::Rect bar = screen_testing::ScreenRect(*section.progressBar);
  const float full = section.fullWidth();
  EXPECT_NEAR(bar.width, full / 3.0f, 2.0f);
  const Color filled = screen_testing::At(img, bar.x + 0.2f * bar.width, bar.y + 0.25f * bar.height);
  const Color empty = screen_testing::At(img, bar.x + bar.width + 0.5f * (full - bar.width), bar.y + 0.25f * bar.height);
  EXPECT_GT(filled.b, 0.7f);
  EXPECT_GT(filled.r, 0.4f);
  EXPECT_LT(Luma(empty), 0.2f);
}

}  // namespace

namespace {

using engine::Vector2;
using D = engine::Input::Driver;

// The base camp played with a finger through the event system, as a player plays it.
class Base_PlayThrough : public Base_Screenshots {
 protected:
  // Where tile `index`'s middle shows, in touch pixels (from the bottom left).
  static Vector2 TileAt(int index) {
    return {960.0f + static_cast<float>(index % 9 - 4) * kPixelsPerUnit,
            540.0f + (static_cast<float>(4 - index / 9) - kRaise) * kPixelsPerUnit};
  }
  static Vector2 Where(const engine::Component& c) {
    const engine::Vector3 p = c.transform().position();
    return {p.x, p.y};
  }
  void Tap(Vector2 at) {
    D::TouchDown(1, at);
    Step();
    D::TouchUp(1, at);
    Step(2);
  }
  // A finger put down at `from`, moved to `to` over `steps` frames, lifted there.
  void Drag(Vector2 from, Vector2 to, int steps = 8) {
    D::TouchDown(1, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
      D::TouchMove(1, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Step();
    }
    D::TouchUp(1, to);
    Step(2);
  }
  static bool SheetOpen() {
    const Base::GridInfo* sheet = Base::GridInfo::inst.get();
    return sheet && sheet->all && sheet->all->gameObject().activeSelf();
  }
};

TEST_F(Base_PlayThrough, AKindDraggedFromTheShopStandsOnTheTileItIsLetGoOver) {
  SaveTheCamp();
  OpenTheBase();
  Base::BuildingShop& shop = *Base::BuildingShop::inst;
  const auto* mill = Base::AllBuildingDataManager::Kind("Lumber Mill");
  ASSERT_NE(mill, nullptr);
  Base::BuildingShopButton* button = nullptr;
  for (const auto& b : shop.UI->buttons[1]) {
    if (b->data == mill) button = b.get();
  }
  ASSERT_NE(button, nullptr);
  // The Production tab opens its folder; the mill is carried from its button to tile 30.
  Tap({170.0f, 90.0f});  // the Production tab, in the bottom left corner
  StepSeconds(0.5);
  ASSERT_TRUE(shop.UI->folders[1]->gameObject().activeSelf());
  const float wood = Base::ResourceManager::GetResourceAmount(Base::Resource::Wood);
  Drag(Where(*button), TileAt(30), 12);
  ASSERT_TRUE(Base::GridManager::Tile(30)->building) << "placed where the finger let go";
  EXPECT_EQ(Base::GridManager::Tile(30)->building->staticData, mill);
  EXPECT_FLOAT_EQ(Base::ResourceManager::GetResourceAmount(Base::Resource::Wood), wood - static_cast<float>(mill->BaseCost()[0]));
  EXPECT_FALSE(Base::DragAndDrop::inst->dragging);
}

TEST_F(Base_PlayThrough, APanOverATileOpensNothingWhereATapOpensItsSheet) {
  SaveTheCamp();
  OpenTheBase();
  const engine::Vector3 before = engine::Camera::main()->transform().position();
  Drag(TileAt(31), TileAt(31) + Vector2{160.0f, 0.0f});
  EXPECT_FALSE(SheetOpen()) << "a pan is no tap";
  EXPECT_NE(engine::Camera::main()->transform().position().x, before.x) << "the view moved";
  StepSeconds(2.0);  // glides back inside its bounds
  Tap(TileAt(31));
  EXPECT_TRUE(SheetOpen()) << "a tap on the empty tile opens its sheet";
}

TEST_F(Base_PlayThrough, ATapOnAFullProducerHarvestsIt) {
  SaveTheCamp();
  OpenTheBase();
  Base::T_Building& mill = *Base::GridManager::Tile(41)->building;
  mill.saveData.level = 0;
  mill.saveData.constructionPhase = Base::B_SaveData::Done;
  mill.saveData.storedResources = 300;
  Step(2);
  const float wood = Base::ResourceManager::GetResourceAmount(Base::Resource::Wood);
  Tap(TileAt(41));
  EXPECT_NEAR(Base::ResourceManager::GetResourceAmount(Base::Resource::Wood), wood + 300.0f, 1.0f);
  EXPECT_LT(mill.saveData.storedResources, 1.0f);
}

}  // namespace
