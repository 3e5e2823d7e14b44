/*
 * Plays the chest page and the ring combiner through their own calls and compares frame pixels
 * with the tier colours of the ItemData asset. Both views are built on one canvas by the fixture
 * and take their rings from the inventory manager or from acquired chests. Reveals and pop-ups
 * take time, so the tests step the engine until a state is reached, or for a set number of frames,
 * before they take a picture. Pixels are read from that picture, while active flags come from the
 * live objects and must be checked before stepping on.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "backend/sdl/SdlScreenshot.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/heroes/AllItems.h"
#include "game/heroes/ItemData.h"
#include "game/heroes/chests/ChestPageManager.h"
#include "game/heroes/chests/ChestPageScreens.h"
#include "game/heroes/combine/CombineInventory.h"
#include "game/heroes/combine/RingCombineManager.h"
#include "game/heroes/inventory/InventoryManager.h"
#include "game/heroes/ui/InventorySlot.h"
#include "game/run/chests/ChestViews.h"
#include "game/shell/ui/ShellLayout.h"
#include "screens/ScreenShots.h"
#include "support/EngineTest.h"

// The chest page and the jewelcrafter as a player sees them, drawn to pixels and read where
// the player looks: the revealed rings, the list of rings gained, the combiner's slots.
namespace {

using backend::sdl::Image;
using engine::Color;
using engine::Rect;
using screen_testing::At;
using screen_testing::Near;
using screen_testing::ScreenRect;
using screen_testing::Shoot;

class Heroes_RingScreens : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    backend_ = screen_testing::HeadlessScreen(1920, 1080);
    inventory = &engine::GameObject::Create("InventoryManager").AddComponent<InventoryManager>();
    engine::Transform& canvas = ShellLayout::BuildCanvas("Base Canvas", 0);
    engine::Transform& screen = ShellLayout::Rect("Base Screen", canvas, ShellLayout::kMiddle, {}, {1920, 1080}).transform();
    combiner = &RingCombineManager::Build(canvas);
    page = &ChestPageManager::Build(canvas, screen);
    look = engine::Resources::Load<ItemData>("Items/ItemData");
    // A fatal failure in SetUp keeps the test body from running, so Tier never meets a null look.
    // TearDown still runs.
    ASSERT_TRUE(look);
  }
  void TearDown() override {
    AllItems::Set({});
    EngineTest::TearDown();
    backend_.reset();
  }
  // The condition is tested before each step, so one that already holds costs no frame. The check
  // after the loop catches a condition met by the very last step. False means the time ran out.
  bool StepUntil(const std::function<bool()>& done, double seconds = 6.0) {
    for (double t = 0.0; t < seconds; t += kFrame) {
      if (done()) return true;
      Step(1);
    }
    return done();
  }
  static void Keep(const Image& img, const std::string& name) {
    // Pictures are written only when the variable is set, and no folder is created here.
    if (const char* dir = std::getenv("EMBER_KEEP_SHOTS")) backend::sdl::SavePng(img, std::string(dir) + "/" + name);
  }
  // The tier is the index itself, with no range check here. The tests use 0 to 3, so the asset
  // needs at least four colours.
  Color Tier(int tier) const { return look->colors[static_cast<size_t>(tier)]; }
  // The frame's band: inside its edge, outside the dark well.
  static Color FrameAt(const Image& img, const engine::RectTransform& frame) {
    const Rect r = ScreenRect(frame);
    // A frame whose left edge is at x 300 is read at x 302.5, halfway up.
    return At(img, r.x + 2.5f, r.y + 0.5f * r.height);
  }
  ChestPageOpeScreen& Open() const { return *page->openScreen; }
  // Opens one chest and can be called again for the next. It first waits for the open buttons,
  // which mark the chest as landed. A failed ASSERT leaves only this helper: the failure is
  // recorded, and the calling test carries on after the call.
  void OpenChest() {
    ASSERT_TRUE(StepUntil([&] { return Open().openButtons->activeSelf(); }));
    Keep(Shoot(), "chest-landed.png");
    Open().StartOpening(false);
    ASSERT_TRUE(StepUntil([&] { return Open().opened(); }));
  }

  std::unique_ptr<backend::headless::Backend> backend_;
  // These pointers own nothing. They refer to objects made in SetUp and must not be used after the
  // base teardown.
  InventoryManager* inventory = nullptr;
  RingCombineManager* combiner = nullptr;
  ChestPageManager* page = nullptr;
  const ItemData* look = nullptr;
};

// Counts direct children by their own active flag, each true adding 1. An inactive parent does not
// lower the count.
int Shown(const engine::Transform& parent) {
  int n = 0;
  for (int i = 0; i < parent.childCount(); ++i) n += parent.GetChild(i)->gameObject().activeSelf();
  return n;
}

TEST_F(Heroes_RingScreens, AChestMidRevealShowsItsRingsFramedInTheirTier) {
  ChestPageManager::AcquireChest(ItemChest::ChestType::ShopSuperior, 1);
  page->Show();
  OpenChest();
  // Stops as soon as two tiles are on, so the picture falls in the middle of the reveal. Waiting
  // longer could show all five and leave no hidden tile for the last counts.
  ASSERT_TRUE(StepUntil([&] { return Shown(*Open().itemParent) >= 2; }));
  Step(1);
  const Image img = Shoot();
  Keep(img, "chest-reveal.png");
  const engine::Transform& parent = *Open().itemParent;
  // childCount includes inactive tiles, so all five exist from the start and the loop visits both
  // kinds. The counts at the end accept 2, 3 or 4 revealed tiles.
  ASSERT_EQ(parent.childCount(), 5);
  // A spot in the middle near the top edge, taken as plain background to compare the chest with.
  const Color backdrop = At(img, 960.0f, 1040.0f);
  int framed = 0, hidden = 0;
  for (int i = 0; i < parent.childCount(); ++i) {
    SCOPED_TRACE("tile " + std::to_string(i));
    auto* tile = parent.GetChild(i)->gameObject().GetComponent<EndScreenChestItem>();
    ASSERT_TRUE(tile);
    const Color frame = FrameAt(img, tile->border->rectTransform());
    if (tile->gameObject().activeSelf()) {
      EXPECT_TRUE(Near(frame, Tier(1), 0.03f)) << "a superior ring's frame is green";
      ++framed;
    } else {
      // The tolerance is wider than for a revealed tile, so a hidden one has to be clearly off the
      // tier colour. A difference of 0.05 would fail either check.
      EXPECT_FALSE(Near(frame, Tier(1), 0.1f)) << "a tile not yet revealed does not show";
      ++hidden;
    }
  }
  EXPECT_GE(framed, 2);
  EXPECT_GE(hidden, 1) << "the reveal is still going";
  // The opened chest stands below the rings.
  const Rect chest = ScreenRect(Open().chestFront->rectTransform());
  EXPECT_FALSE(Near(At(img, chest.x + 0.5f * chest.width, chest.y + 0.4f * chest.height), backdrop, 0.05f));
}

TEST_F(Heroes_RingScreens, TheLootScreenListsEveryRingGainedInItsTiersColours) {
  ChestPageManager::AcquireChest(ItemChest::ChestType::ShopMinor, 1);
  ChestPageManager::AcquireChest(ItemChest::ChestType::ShopEpic, 1);
  page->Show();
  for (int chest = 0; chest < 2; ++chest) {
    OpenChest();
    // Two clicks skip what is left of the reveal. The wait then accepts either outcome: skipState
    // back at 0, or the loot list opened.
    Open().ClickToSkip();
    Open().ClickToSkip();
    ASSERT_TRUE(StepUntil([&] { return Open().skipState == 0 || page->loot->gameObject().activeSelf(); }));
  }
  ASSERT_TRUE(page->loot->gameObject().activeSelf());
  Step(2);
  const Image img = Shoot();
  Keep(img, "chest-loot.png");
  const auto& rows = page->loot->trash;
  // Despite its name, trash holds the rows of the loot list, one for each of the ten rings from
  // the two chests.
  ASSERT_EQ(rows.size(), 10u);
  // The parent of slotParent is the window that the list scrolls in, so its rectangle bounds what
  // can be seen.
  const Rect view = ScreenRect(engine::RectTransform::Of(page->loot->slotParent->parent()->gameObject()));
  int checked = 0;
  for (const auto& ref : rows) {
    const InventorySlot& row = *ref;
    const Rect r = ScreenRect(row.border->rectTransform());
    // A row cut by the window's edge is skipped too, since its frame might not be drawn where it
    // is sampled. In a window from y 200 to 800, a row starting at 190 is left out and one at 200
    // is read.
    if (r.y < view.y || r.y + r.height > view.y + view.height) continue;  // scrolled out of view
    SCOPED_TRACE(row.itemName->text);
    EXPECT_TRUE(Near(FrameAt(img, row.border->rectTransform()), Tier(row.currentItem->tier), 0.03f));
    ++checked;
  }
  // Without this minimum the loop could skip every row and the test would pass having checked
  // nothing.
  EXPECT_GE(checked, 5) << "most of the list shows at once";
}

TEST_F(Heroes_RingScreens, TheCombinerPreviewsMixedRingsAsUnknown) {
  // Three different rings of the same tier: the equal tiers let them combine, and the different
  // names make the preview unknown.
  const Item a("ring_oak", 2, {0.6f, 0.4f}), b("ring_sage", 2, {0.7f, 0.3f}), c("ring_gale", 2, {0.8f, 0.2f});
  InventoryManager::GainItems({a, b, c});
  // One ring below and one above the heroic tier. Of the five rings owned the picker lists four,
  // leaving out the one of tier 3.
  InventoryManager::GainItems({Item("ring_titan", 0, {0.5f, 0.5f}), Item("ring_ember", 3, {0.5f, 0.5f})});
  RingCombineManager::Show();
  // The picker first: the rings as rows, the Legendary one left out.
  combiner->ClickIcon(0);
  Step(10);
  const Image picker = Shoot();
  Keep(picker, "combiner-picker.png");
  ASSERT_EQ(combiner->inventory->allSlots.size(), 4u);
  for (const auto& row : combiner->inventory->allSlots) {
    SCOPED_TRACE(row->itemName->text);
    EXPECT_TRUE(Near(FrameAt(picker, row->border->rectTransform()), Tier(row->currentItem->tier), 0.03f));
  }
  // The picker is closed and the rings are set directly, the second argument being the input slot
  // from 0 to 2.
  combiner->inventory->Close();
  combiner->SelectRing(a, 0);
  combiner->SelectRing(b, 1);
  combiner->SelectRing(c, 2);
  Step(2);
  const Image img = Shoot();
  Keep(img, "combiner.png");
  EXPECT_EQ(combiner->rewardText->text, "???");
  for (int s = 0; s < 3; ++s) {
    // Borders 0 to 2 frame the inputs and border 3 the result, which is one tier above them.
    EXPECT_TRUE(Near(FrameAt(img, combiner->borders[static_cast<size_t>(s)]->rectTransform()), Tier(2), 0.03f))
        << "input " << s << " in the heroic frame";
  }
  EXPECT_TRUE(Near(FrameAt(img, combiner->borders[3]->rectTransform()), Tier(3), 0.03f)) << "the result is legendary";
  // The "???" is written in the legendary colour.
  const Rect text = ScreenRect(combiner->rewardText->rectTransform());
  int inked = 0;
  for (float y = text.y; y < text.y + text.height; y += 2.0f) {
    // Only the middle fifth of the width is scanned, where the short centred text stands: in a box
    // 400 wide, x runs from 160 to 240. The looser tolerance allows for softened letter edges, and
    // the minimum count below keeps a few stray pixels from passing as text.
    for (float x = text.x + 0.4f * text.width; x < text.x + 0.6f * text.width; x += 2.0f) {
      inked += Near(At(img, x, y), Tier(3), 0.08f);
    }
  }
  EXPECT_GT(inked, 10);
  EXPECT_TRUE(combiner->combineButton->activeSelf());

  // The new ring's pop-up, once its entrance has played.
  combiner->ClickButton();
  // Long enough for the pop-up's entrance to end. A frame still moving or fading would not match
  // at the sampled pixel.
  Step(90);
  const Image made = Shoot();
  Keep(made, "combiner-result.png");
  ASSERT_TRUE(combiner->acquiredItem->activeSelf());
  // This is the pop-up's own border, not one of the four in borders.
  EXPECT_TRUE(Near(FrameAt(made, combiner->border->rectTransform()), Tier(3), 0.03f)) << "a legendary frame";
}

}  // namespace
