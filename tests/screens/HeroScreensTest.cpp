/*
 * Builds the hero page on a headless 1920 x 1080 screen and checks single pixels against the
 * colours its widgets hold. The fixture makes the screen first, then the hero and inventory
 * managers, then the page. A test edits save data, shows a view, steps the engine and only then
 * takes its one picture, since later changes would not be in it. Positions come from the live
 * RectTransforms, so the samples follow the layout when it moves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "backend/sdl/SdlScreenshot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/heroes/AllItems.h"
#include "game/heroes/Character.h"
#include "game/heroes/HeroDataManager.h"
#include "game/heroes/heropage/HeroPageManager.h"
#include "game/heroes/heropage/HeroPanel.h"
#include "game/heroes/inventory/InventoryManager.h"
#include "game/heroes/talentpage/TalentPage.h"
#include "game/shell/ui/ShellLayout.h"
#include "screens/ScreenShots.h"
#include "support/EngineTest.h"

// The hero page and a talent tree as a player sees them, drawn to pixels: the locked
// neighbour is dimmed, and picked talents wear the active border.
namespace {

using backend::sdl::Image;
using engine::Color;
using engine::Rect;
using screen_testing::At;
using screen_testing::Luma;
using screen_testing::Near;
using screen_testing::ScreenRect;
using screen_testing::Shoot;

class Heroes_HeroScreens : public engine::testing::EngineTest {
 protected:
  // The managers are in place before the page that shows their heroes and rings is built. The page
  // pointer is only borrowed from Build.
  void SetUp() override {
    EngineTest::SetUp();
    backend_ = screen_testing::HeadlessScreen(1920, 1080);
    engine::GameObject::Create("Heroes").AddComponent<Base::HeroDataManager>();
    engine::GameObject::Create("InventoryManager").AddComponent<InventoryManager>();
    page = &Base::HeroPageManager::Build(ShellLayout::BuildCanvas("Base Canvas", 0));
  }
  void TearDown() override {
    // The item list is static state, so it is emptied here and nothing carries over into the next
    // test. The backend is released last and is still alive while the base class tears down.
    AllItems::Set({});
    EngineTest::TearDown();
    backend_.reset();
  }
  // Written where EMBER_KEEP_SHOTS points, else beside the other test files.
  static void Keep(const Image& img, const std::string& name) {
    const char* dir = std::getenv("EMBER_KEEP_SHOTS");
    const std::filesystem::path to = dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path() / "hero-screens";
    std::filesystem::create_directories(to);
    backend::sdl::SavePng(img, (to / name).string());
  }
  static Color Middle(const Image& img, const engine::RectTransform& rt) {
    const Rect r = ScreenRect(rt);
    return At(img, r.x + 0.5f * r.width, r.y + 0.5f * r.height);
  }
  // The border's band: inside its edge, outside the dark well.
  static Color BorderAt(const Image& img, const engine::RectTransform& rt) {
    const Rect r = ScreenRect(rt);
    // For a border at x 100, y 200 and 80 x 80 in size this reads (102.5, 240). A thinner border
    // or a wider well would put the sample on the wrong colour.
    return At(img, r.x + 2.5f, r.y + 0.5f * r.height);
  }

  Base::HeroPageManager* page = nullptr;

 private:
  std::unique_ptr<backend::headless::Backend> backend_;
};

TEST_F(Heroes_HeroScreens, BobWithOneRingBesideALockedNeighbour) {
  auto bob = Base::HeroDataManager::CurrentCharacter();
  ASSERT_EQ(bob->name(), "Bob");
  bob->saveData->level = 3;
  // Slot 0 is filled and slot 1 left empty, while the ring gained next stays in the inventory.
  // Together they give the second slot its exclamation mark, which the last check expects. All of
  // this is set before Show.
  bob->saveData->equipedItems[0] = Item("ring_oak", 1, {0.7f, 0.3f});
  InventoryManager::GainItems(Item("ring_gale", 0, {0.5f, 0.5f}));
  Base::HeroPageManager::Show();
  StepSeconds(0.5);
  // The brightness comparison below means something only if this neighbour is locked, so the test
  // stops here otherwise.
  ASSERT_FALSE(page->right->character->saveData->isUnlocked) << "the neighbour is locked";
  const Image img = Shoot();
  Keep(img, "hero-page.png");

  // The brightest ink of the hero's name: gold on an unlocked card, a third of it on a locked one.
  const auto brightest = [&](const Base::HeroPanel& card) {
    const Rect r = ScreenRect(engine::RectTransform::Of(card.heroName->gameObject()));
    float best = 0.0f;
    // Every second pixel is read both ways, so a 200 x 40 box gives 100 x 20 samples. The maximum
    // is taken because letters cover only part of the box and a mean would mostly measure the
    // background.
    for (float y = r.y; y < r.y + r.height; y += 2.0f) {
      for (float x = r.x; x < r.x + r.width; x += 2.0f) best = std::max(best, Luma(At(img, x, y)));
    }
    return best;
  };
  // With gold at 0.75 a locked name comes to about 0.25, well under the 0.5 that the margin
  // allows.
  EXPECT_GT(brightest(*page->panel), brightest(*page->right) + 0.25f) << "the locked card is dimmed";
  const Color ring = BorderAt(img, engine::RectTransform::Of(page->panel->ringBorders[0]->gameObject()));
  EXPECT_TRUE(Near(ring, page->panel->ringBorders[0]->color)) << "the worn ring's frame in its tier colour";
  EXPECT_TRUE(page->panel->exclamationMarks[1]->activeInHierarchy()) << "a ring waits for the empty slot";
}

TEST_F(Heroes_HeroScreens, BossesTreeWithTwoPicks) {
  auto bosse = Base::HeroDataManager::GetCharacter("Bosse");
  ASSERT_TRUE(bosse);
  bosse->saveData->isUnlocked = true;
  // The level has to pay for the two picks below and still leave a point, or the info button would
  // not be active at the end.
  bosse->saveData->level = 4;
  Base::TalentPage& tree = *page->talentPage;
  tree.Show(bosse);
  StepSeconds(0.5);
  // The order matters: the tier 0 pick comes before the one in tier 1. OnClick takes no talent and
  // acts on the one last shown, so each is shown right before its click.
  for (auto [tier, col] : {std::pair{0, 0}, {1, 1}}) {
    tree.ShowTalentInfo(*bosse->GetTalent(tier, col));
    tree.info->OnClick();
  }
  // Shown but not clicked, so the talent stays unpicked and the info panel's button refers to it.
  tree.ShowTalentInfo(*bosse->GetTalent(2, 0));
  StepSeconds(0.5);
  const Image img = Shoot();
  Keep(img, "talent-tree.png");

  const auto border = [&](int tier, int col) {
    return BorderAt(img, engine::RectTransform::Of(tree.ButtonAt(tier, col)->border->gameObject()));
  };
  // One button supplies the three state colours for all the checks, which relies on the buttons
  // sharing them.
  const Base::TalentButton& any = *tree.ButtonAt(0, 0);
  EXPECT_TRUE(Near(border(0, 0), any.activeColor)) << "a pick wears the active border";
  EXPECT_TRUE(Near(border(1, 1), any.activeColor));
  EXPECT_TRUE(Near(border(2, 0), any.inactiveColor)) << "opened by the tier-1 pick";
  EXPECT_TRUE(Near(border(0, 2), any.inactiveColor)) << "tier 0 stays open";
  // Nothing in tier 2 was picked, so tier 3 is still shut, unlike (2, 0) above.
  EXPECT_TRUE(Near(border(3, 1), any.disabledColor));
  EXPECT_TRUE(tree.info->button->activeInHierarchy()) << "one point left for the open talent";
}

}  // namespace
