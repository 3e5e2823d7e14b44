/*
 * Drives the chest page frame by frame and checks which chest comes up, when its rings reach the
 * inventory, and what the button, the loot screen and the save show. Chests enter through the
 * static AcquireChest, which adds to the counts in allChests; Show brings up a chest, StartOpening
 * pays out its rings, and ClickToSkip carries skipState from 0 (revealing) to 1 (all shown) to 2
 * (sliding away). The helpers OpenOne and MoveOn must run in that order for each chest, since a
 * tap before the opening is ignored. The same fixture serves the save tests under a second suite
 * name, where counts and rings pass through a record and back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serial/Json.h"
#include "engine/serial/Record.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/input/MouseInfo.h"
#include "game/heroes/AllItems.h"
#include "game/heroes/chests/ChestPageManager.h"
#include "game/heroes/chests/ChestPageScreens.h"
#include "game/heroes/inventory/InventoryManager.h"
#include "game/heroes/ui/InventorySlot.h"
#include "game/run/chests/ChestViews.h"
#include "game/shell/save/SaveFile.h"
#include "game/shell/ui/ShellLayout.h"
#include "support/EngineTest.h"

namespace {

using Kind = ItemChest::ChestType;

// The chest page on its own canvas, over the content's ring types, with the chest button on
// a stand-in base screen.
class ChestPageTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MouseInfo::Reset();
    inventory = &engine::GameObject::Create("InventoryManager").AddComponent<InventoryManager>();
    engine::Transform& canvas = ShellLayout::BuildCanvas("Base Canvas", 0);
    engine::Transform& screen = ShellLayout::Rect("Base Screen", canvas, ShellLayout::kMiddle, {}, {1920, 1080}).transform();
    page = &ChestPageManager::Build(canvas, screen);
    open = page->openScreen.get();
  }
  void TearDown() override {
    MouseInfo::Reset();
    // The registry of ring types is static and outlives the fixture, so it is emptied here.
    AllItems::Set({});
    EngineTest::TearDown();
  }
  // Checks before each frame, so a condition that already holds costs no step, and once more after
  // the last frame. On timeout it returns false instead of hanging; seconds are game time counted
  // in kFrame, not wall time.
  bool StepUntil(const std::function<bool()>& done, double seconds = 5.0) {
    for (double t = 0.0; t < seconds; t += kFrame) {
      if (done()) return true;
      Step(1);
    }
    return done();
  }
  bool Landed() const { return open->openButtons->activeSelf(); }
  // The chest on screen landed, opened, and its rings all shown.
  void OpenOne(bool all = false) {
    // A failed ASSERT in a helper returns from the helper alone, and the calling test goes on.
    ASSERT_TRUE(StepUntil([&] { return Landed(); })) << "the chest lands and offers to open";
    open->StartOpening(all);
    ASSERT_TRUE(StepUntil([&] { return open->opened(); })) << "the chest opens";
  }
  // Every tile of the current chest shown, then on to the next chest.
  void MoveOn() {
    // A first tap is needed only while tiles are still being revealed. After an open-all,
    // skipState is already 1, and a tap here would use up the one that moves on.
    if (open->skipState == 0) open->ClickToSkip();
    open->ClickToSkip();
    // There are two ways out: a next chest arrives and sets skipState back to 0, or the last chest
    // is done and the chest page is switched off. Waiting for the first alone would time out on
    // the last chest.
    ASSERT_TRUE(StepUntil([&] { return open->skipState == 0 || !page->chestPage->activeSelf(); }));
  }
  int ShownTiles() const {
    int shown = 0;
    for (int i = 0; i < open->itemParent->childCount(); ++i) {
      shown += open->itemParent->GetChild(i)->gameObject().activeSelf();
    }
    return shown;
  }
  int LootRows() const {
    int rows = 0;
    // Rows may be null or hold no ring; neither kind counts.
    for (const auto& r : page->loot->trash) rows += r && r->currentItem;
    return rows;
  }

  InventoryManager* inventory = nullptr;
  ChestPageManager* page = nullptr;
  ChestPageOpeScreen* open = nullptr;
};

using Heroes_ChestPage = ChestPageTest;

TEST_F(Heroes_ChestPage, OpensTheLowestKindFirstAndEndsWithEveryRing) {
  ChestPageManager::AcquireChest(Kind::ShopSuperior, 2);
  ChestPageManager::AcquireChest(Kind::ShopEpic, 1);
  ChestPageManager::AcquireChest(Kind::GameEpic, 4);
  // The array holds minor, superior and epic in that order. The four GameEpic chests leave no
  // trace, while the shop chests give 2 at index 1 and 1 at index 2.
  EXPECT_EQ(page->allChests, (std::array<int, 3>{0, 2, 1})) << "a run's chest is not the page's";
  page->Show();
  EXPECT_FALSE(MouseInfo::canDragg) << "the map holds still under the page";
  std::vector<int> kinds;
  for (int chest = 0; chest < 3; ++chest) {
    SCOPED_TRACE("chest " + std::to_string(chest));
    // The rarity is read before the chest is opened, because MoveOn brings in the next chest and
    // with it the next rarity.
    kinds.push_back(open->chestRarity);
    OpenOne();
    MoveOn();
  }
  EXPECT_EQ(kinds, (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(page->allChests, (std::array<int, 3>{0, 0, 0}));
  EXPECT_FALSE(page->chestPage->activeSelf());
  ASSERT_TRUE(page->loot->gameObject().activeSelf());
  // Three chests with five rings each make 15.
  ASSERT_EQ(page->allCollectedItems.size(), 15u);
  EXPECT_EQ(LootRows(), 15);
  // Rings are collected in opening order: the two superior chests fill indices 0 to 9 with tier 1,
  // the epic one fills 10 to 14 with tier 2.
  for (size_t i = 0; i < 15; ++i) EXPECT_EQ(page->allCollectedItems[i].tier, i < 10 ? 1 : 2) << i;
  EXPECT_EQ(inventory->allItems, page->allCollectedItems) << "every ring is in the inventory";
  EXPECT_FALSE(page->button->activeSelf()) << "no chest left: no button";
}

TEST_F(Heroes_ChestPage, OpenAllAddsEveryChestsRingsAndRevealsNone) {
  ChestPageManager::AcquireChest(Kind::ShopMinor, 5);
  page->Show();
  OpenOne(true);
  // One call opens all five chests: 5 * 5 = 25 rings, in the inventory before any tap moves on.
  EXPECT_EQ(inventory->allItems.size(), 25u);
  for (const Item& r : inventory->allItems) EXPECT_EQ(r.tier, 0);
  EXPECT_EQ(page->GetChestAmount(0), 0);
  EXPECT_EQ(open->itemParent->childCount(), 0) << "nothing to reveal";
  EXPECT_EQ(open->skipState, 1) << "the next tap moves on";
  open->ClickToSkip();
  ASSERT_TRUE(StepUntil([&] { return page->loot->gameObject().activeSelf(); }));
  EXPECT_EQ(LootRows(), 25);
}

TEST_F(Heroes_ChestPage, TheChestButtonCountsUpTo99) {
  const struct {
    int minor, epic;
    const char* first;
    const char* second;  // empty: hidden
    bool overflow;
    const char* icon;
  } cases[] = {
      {7, 0, "UI/Digits/7", "", false, "Chests/Minor"},
      {40, 2, "UI/Digits/4", "UI/Digits/2", false, "Chests/Epic"},
      {120, 0, "UI/Digits/9", "UI/Digits/9", true, "Chests/Minor"},
  };
  EXPECT_FALSE(page->button->activeSelf()) << "hidden without chests";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.minor + c.epic);
    // Writing the counts directly refreshes nothing, so UpdateButtonState has to follow. The
    // digits show the sum over the kinds: 40 + 2 gives 4 and 2, and 120 is held at 99 with the
    // third icon lit as the overflow mark.
    page->allChests = {c.minor, 0, c.epic};
    page->UpdateButtonState();
    ASSERT_TRUE(page->button->activeSelf());
    EXPECT_EQ(page->icon->sprite, c.icon) << "the best kind's chest";
    EXPECT_EQ(page->numberIcons[0]->sprite, c.first);
    // A one-digit sum such as 7 uses the first icon alone; the second must then be off, and its
    // sprite is not checked.
    EXPECT_EQ(page->numberIcons[1]->gameObject().activeSelf(), *c.second != '\0');
    if (*c.second) {
      EXPECT_EQ(page->numberIcons[1]->sprite, c.second);
    }
    EXPECT_EQ(page->numberIcons[2]->gameObject().activeSelf(), c.overflow);
  }
}

TEST_F(Heroes_ChestPage, TapsHurryTheRevealMoveOnAndWaitOutTheSlide) {
  ChestPageManager::AcquireChest(Kind::ShopMinor, 2);
  page->Show();
  ASSERT_TRUE(StepUntil([&] { return Landed(); }));
  open->ClickToSkip();
  EXPECT_EQ(open->skipState, 0) << "a tap before the chest opens changes nothing";
  EXPECT_EQ(page->GetChestAmount(0), 2);
  open->StartOpening(false);
  ASSERT_TRUE(StepUntil([&] { return open->opened(); }));
  Step(1);
  // One frame after opening, fewer than the chest's five tiles may be active; that leaves
  // something for the next tap to hurry.
  EXPECT_LT(ShownTiles(), 5) << "revealed one by one";
  open->ClickToSkip();
  EXPECT_EQ(ShownTiles(), 5) << "a tap shows them all";
  EXPECT_EQ(open->skipState, 1);
  open->ClickToSkip();
  EXPECT_EQ(open->skipState, 2) << "the next moves on";
  // A few frames put the next two taps in the middle of the slide.
  Step(5);
  open->ClickToSkip();
  open->ClickToSkip();
  EXPECT_EQ(open->skipState, 2) << "taps during the slide do nothing";
  // One of the two chests was used up by the opening. The extra taps must not take the second one
  // as well.
  EXPECT_EQ(page->GetChestAmount(0), 1);
  ASSERT_TRUE(StepUntil([&] { return open->skipState == 0; }));
  EXPECT_EQ(open->chestRarity, 0) << "the second minor chest";
  Step(1);
  EXPECT_EQ(open->itemParent->childCount(), 0) << "the last chest's tiles are gone";
}

TEST_F(Heroes_ChestPage, WithoutChestsThePageStaysShut) {
  // The base screen of SetUp is 1920 wide, yet the page takes only 1200 of it.
  EXPECT_FLOAT_EQ(page->rt->rect().width, 1200.0f) << "a wide screen's page keeps a phone's width";
  EXPECT_FLOAT_EQ(page->rt->anchoredPosition().x, 0.0f) << "centred";
  page->Show();
  // With all three counts at zero, Show must neither switch the page on nor lock dragging; a lock
  // without a page would leave no button to release it.
  EXPECT_FALSE(page->all->activeSelf());
  EXPECT_TRUE(MouseInfo::canDragg);
}

TEST_F(Heroes_ChestPage, ASaveMidRevealAlreadyHoldsTheRings) {
  ChestPageManager::AcquireChest(Kind::ShopEpic, 3);
  page->Show();
  OpenOne();
  ASSERT_EQ(open->skipState, 0) << "still revealing";
  Base::SaveFile file;
  inventory->SaveData(file);
  page->SaveData(file);
  // The five rings are saved though the reveal is still running, and the count is already down
  // from 3 to 2. Saving one without the other would lose the rings or let the same chest pay out
  // twice.
  EXPECT_EQ(file.itemSaveFile.allItems.size(), 5u);
  EXPECT_EQ(file.itemSaveFile.chests, (std::vector<int>{0, 0, 2}));
}

TEST_F(Heroes_ChestPage, TheLootScreensButtonLeavesThePage) {
  ChestPageManager::AcquireChest(Kind::ShopMinor, 1);
  page->Show();
  OpenOne();
  MoveOn();
  ASSERT_TRUE(page->loot->gameObject().activeSelf());
  engine::Button* done = nullptr;
  for (engine::Button* b : page->loot->gameObject().GetComponentsInChildren<engine::Button>()) {
    if (b->gameObject().name() == "Done") done = b;
  }
  ASSERT_TRUE(done);
  // Calls the button's handlers directly, so no pointer position or hit test is involved.
  done->onClick.Invoke();
  EXPECT_FALSE(page->all->activeSelf());
  EXPECT_TRUE(MouseInfo::canDragg);
}

using Heroes_RingSave = ChestPageTest;

TEST_F(Heroes_RingSave, RingsAndCountsComeBackAndOddChestListsLoadAsThreeCounts) {
  InventoryManager::GainItems({Item("ring_oak", 2, {0.6f, 0.4f}), Item("ring_sage", 0, {0.9f, 0.1f})});
  page->allChests = {3, 0, 7};
  Base::SaveFile saved;
  inventory->SaveData(saved);
  page->SaveData(saved);
  ItemSave back;
  // Writes the record out and reads it into a fresh ItemSave, so the comparison covers the stored
  // form and not just a copy in memory.
  engine::ReadRecord(engine::WriteRecord(saved.itemSaveFile), back, engine::Archive::Policy::Repair);
  Base::SaveFile loaded;
  loaded.itemSaveFile = back;
  // Rings and counts are wiped before loading; otherwise the old values would satisfy the checks
  // even if loading did nothing.
  InventoryManager::AllAcquiredItems().clear();
  page->allChests = {};
  inventory->LoadData(loaded);
  page->LoadData(loaded);
  EXPECT_EQ(inventory->allItems, (std::vector<Item>{Item("ring_oak", 2, {0.6f, 0.4f}), Item("ring_sage", 0, {0.9f, 0.1f})}));
  EXPECT_EQ(page->allChests, (std::array<int, 3>{3, 0, 7}));
  EXPECT_TRUE(page->button->activeSelf());

  // A short list is filled up with zeros, a long one is cut after the third count, a negative
  // count becomes 0, and a value that is no list reads as no chests. With the Repair policy the
  // bad text is mended rather than thrown out.
  const struct {
    const char* stored;
    std::array<int, 3> counts;
  } cases[] = {
      {R"({"chests": [4]})", {4, 0, 0}},
      {R"({"chests": [1, 2, 3, 4, 5]})", {1, 2, 3}},
      {R"({"chests": [-2, 5, 1]})", {0, 5, 1}},
      {R"({"chests": []})", {0, 0, 0}},
      {R"({"chests": "three"})", {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Base::SaveFile file;
    engine::ReadRecord(engine::ParseJson(c.stored, {}), file.itemSaveFile, engine::Archive::Policy::Repair);
    // Zeroed for each row, so that counts from the row before can't pass as loaded ones.
    page->allChests = {};
    page->LoadData(file);
    EXPECT_EQ(page->allChests, c.counts);
  }
}

}  // namespace
