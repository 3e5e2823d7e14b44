/*
 * Plays the hero page with touches and direct calls: sliding between heroes, unlocking them,
 * wearing rings and opening the talent tree. The page shows three cards, left, centre and right,
 * around currentIndex, and draws on three managers set up beforehand for heroes, rings and the
 * wallet. The centred hero becomes the one to run next only if it is unlocked. Slides take time
 * and a second one is dropped while the first runs, so each test steps past the slide before it
 * goes on or checks the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/resources/ResourceManager.h"
#include "game/heroes/Character.h"
#include "game/heroes/HeroDataManager.h"
#include "game/heroes/heropage/HeroPageInventory.h"
#include "game/heroes/heropage/HeroPageManager.h"
#include "game/heroes/heropage/HeroPanel.h"
#include "game/heroes/heropage/PurchaseNewHero.h"
#include "game/heroes/inventory/InventoryManager.h"
#include "game/heroes/talentpage/TalentPage.h"
#include "game/shell/ui/ShellLayout.h"
#include "support/EngineTest.h"

namespace {

using Base::HeroDataManager;
using Base::HeroPageManager;

// The page over the content's heroes (Bob unlocked, the rest locked), a wallet and rings.
class Heroes_HeroPage : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject::Create("Heroes").AddComponent<HeroDataManager>();
    inventory = &engine::GameObject::Create("InventoryManager").AddComponent<InventoryManager>();
    wallet = &engine::GameObject::Create("Wallet").AddComponent<Base::ResourceManager>();
    page = &HeroPageManager::Build(ShellLayout::BuildCanvas("Base Canvas", 0));
    HeroPageManager::Show();
    Step();
  }
  void TearDown() override {
    // Touch state is static in the input driver, so a finger left down would reach the next test.
    engine::Input::Driver::Reset();
    EngineTest::TearDown();
  }
  // Sets the amount outright instead of adding to it.
  void Gems(float n) { wallet->resourceAmounts[static_cast<size_t>(Base::ResourceIndex(Base::Resource::Gem))] = n; }
  // Three heroes, all unlocked, with `centre` in the middle.
  void ThreeHeroes(int centre) {
    auto all = HeroDataManager::GetAllCharacters();
    ASSERT_GE(all.size(), 3u);
    page->allCharacters.assign(all.begin(), all.begin() + 3);
    // The heroes are shared with HeroDataManager, so the unlock changes the very records it hands
    // out and not copies.
    for (auto& h : page->allCharacters) h->saveData->isUnlocked = true;
    // Index and character have to agree; both are set before UpdateUI fills the cards from them.
    page->currentIndex = centre;
    page->currentCharacter = page->allCharacters[static_cast<size_t>(centre)];
    page->UpdateUI();
  }
  // Down and up each get a frame of their own, so the page sees both. The signed distance toX -
  // fromX decides the direction: a negative one moves to the next hero, a positive one to the one
  // before.
  void Swipe(float fromX, float toX) {
    engine::Input::Driver::TouchDown(7, {fromX, 500.0f});
    Step();
    engine::Input::Driver::TouchUp(7, {toX, 500.0f});
    Step();
    StepSeconds(0.4);  // the slide
  }
  std::string Centre() const { return page->panel->character->name(); }

  InventoryManager* inventory = nullptr;
  Base::ResourceManager* wallet = nullptr;
  HeroPageManager* page = nullptr;
};

TEST_F(Heroes_HeroPage, SwipesWrapAroundTheHeroes) {
  ThreeHeroes(2);
  const std::string a = page->allCharacters[0]->name(), c = page->allCharacters[2]->name();
  // From index 2 a step to the right wraps to 0, so the right card holds hero 1 and the left card
  // hero 2.
  Swipe(900.0f, 700.0f);
  EXPECT_EQ(Centre(), a) << "a left swipe from the last hero shows the first";
  EXPECT_EQ(page->right->character->name(), page->allCharacters[1]->name());
  EXPECT_EQ(page->left->character->name(), c);
  Swipe(700.0f, 900.0f);
  EXPECT_EQ(Centre(), c) << "a right swipe from the first shows the last";
  EXPECT_EQ(HeroDataManager::CurrentCharacter()->name(), c) << "an unlocked centre hero runs next";
}

TEST_F(Heroes_HeroPage, ASwipeNeedsOneHundredAndFiftyPixels) {
  const struct {
    float distance;
    int index;
  } cases[] = {{-149.0f, 1}, {149.0f, 1}, {-150.0f, 2}, {150.0f, 0}};
  for (const auto& c : cases) {
    // Starts from the middle each time, so either direction has a different index to land on. The
    // limit itself counts: 150 pixels slide, 149 do not.
    ThreeHeroes(1);
    Swipe(900.0f, 900.0f + c.distance);
    EXPECT_EQ(page->currentIndex, c.index) << c.distance;
  }
}

TEST_F(Heroes_HeroPage, OneHeroFillsAllThreeCards) {
  auto bob = HeroDataManager::GetCharacter("Bob");
  page->allCharacters = {bob};
  page->currentIndex = 0;
  page->currentCharacter = bob;
  page->UpdateUI();
  // With one hero the next index wraps back to 0, and both neighbours are the hero itself.
  page->GoRight();
  StepSeconds(0.4);
  for (Base::HeroPanel* p : {page->panel.get(), page->left.get(), page->right.get()}) EXPECT_EQ(p->character, bob);
}

TEST_F(Heroes_HeroPage, ALockedHeroIsShownButTheLastUnlockedOneRunsNext) {
  auto all = HeroDataManager::GetAllCharacters();
  const auto bob = HeroDataManager::CurrentCharacter();
  ASSERT_EQ(bob->name(), "Bob");
  ASSERT_GE(all.size(), 2u);
  page->GoRight();
  StepSeconds(0.4);
  const auto shown = page->currentCharacter;
  ASSERT_FALSE(shown->saveData->isUnlocked);
  // Looking at a locked hero changes the page's currentCharacter but not the hero chosen for the
  // next run.
  EXPECT_EQ(HeroDataManager::CurrentCharacter(), bob);
  EXPECT_FLOAT_EQ(page->panel->grayIfLocked->alpha(), Base::HeroPanel::kLockedAlpha);
  EXPECT_FALSE(page->panel->grayIfLocked->interactable);
  EXPECT_TRUE(page->panel->lockedGroup->activeSelf());
}

TEST_F(Heroes_HeroPage, SlidesDuringASlideAndSwipesUnderTheUnlockDialogAreIgnored) {
  ThreeHeroes(0);
  page->GoRight();
  // Comes while the first slide is still running and is dropped, not queued; otherwise the index
  // would end at 2.
  page->GoRight();
  StepSeconds(0.4);
  EXPECT_EQ(page->currentIndex, 1) << "the second slide came while the first ran";

  HeroPageManager::ClickPurchaseHero(page->currentCharacter);
  ASSERT_TRUE(page->purchaseNewHeroPage->IsOpen());
  // At 400 pixels this is far beyond the swipe limit, so the open dialog is what holds the page
  // still.
  Swipe(900.0f, 500.0f);
  EXPECT_EQ(page->currentIndex, 1) << "the dialog covers the page";
}

TEST_F(Heroes_HeroPage, StatsShowOnlyWhatTheRingsChange) {
  auto bob = HeroDataManager::CurrentCharacter();
  // A tier 1 ring with health as its first stat adds 0.2 * 1.5 * 0.7 = 0.21, which the panel shows
  // as +21%.
  bob->saveData->equipedItems[0] = Item("ring_oak", 1, {0.7f, 0.3f});
  page->UpdateData();
  // The stat rows are indexed by the enum's value, so their order has to follow ItemStatTypes.
  const auto stat = [&](ItemStatTypes s) { return page->panel->statsObj[static_cast<size_t>(s)].get(); };
  ASSERT_TRUE(stat(ItemStatTypes::Health)->activeSelf());
  auto* health = stat(ItemStatTypes::Health)->transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
  EXPECT_EQ(health->text, "+21%");
  EXPECT_EQ(health->color, page->panel->green);
  EXPECT_FALSE(stat(ItemStatTypes::Damage)->activeSelf()) << "a stat at exactly 1 is hidden";

  engine::Text label;
  // Shows the distance from 1 as a percentage: 0.875 - 1 = -0.125, written with one decimal and in
  // red. Whole values such as 21 get no decimal.
  page->panel->ToPercent(label, 0.875f);
  EXPECT_EQ(label.text, "-12.5%");
  EXPECT_EQ(label.color, page->panel->red);
}

TEST_F(Heroes_HeroPage, AnEmptySlotsMarkShowsOnlyWhileARingWaits) {
  page->UpdateData();
  // Both slots are empty here, yet no mark shows, because the inventory has no ring to put in. A
  // single ring is then enough to light both marks.
  EXPECT_FALSE(page->panel->exclamationMarks[0]->activeSelf());
  InventoryManager::GainItems(Item("ring_oak", 0, {0.5f, 0.5f}));
  page->UpdateData();
  EXPECT_TRUE(page->panel->exclamationMarks[0]->activeSelf());
  EXPECT_TRUE(page->panel->exclamationMarks[1]->activeSelf());
}

TEST_F(Heroes_HeroPage, UnlocksCostTwoHundredGemsOrSixtyTokensPerUnlockedHero) {
  page->GoRight();
  StepSeconds(0.4);
  auto locked = page->currentCharacter;
  ASSERT_FALSE(locked->saveData->isUnlocked);
  HeroPageManager::ClickPurchaseHero(locked);
  PurchaseNewHero& dialog = *page->purchaseNewHeroPage;
  EXPECT_EQ(dialog.tokenCost->text, "60") << "one hero unlocked";

  // One short of each price. A refused purchase must leave the dialog open, the hero locked and
  // both balances as they were.
  Gems(199.0f);
  wallet->coins = 59;
  dialog.BuyWithGems();
  dialog.BuyWithTokens();
  EXPECT_TRUE(dialog.IsOpen());
  EXPECT_FALSE(locked->saveData->isUnlocked);
  EXPECT_FLOAT_EQ(wallet->GetResourceAmount(Base::Resource::Gem), 199.0f);
  EXPECT_EQ(wallet->coins, 59);

  Gems(250.0f);
  dialog.BuyWithGems();
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_TRUE(locked->saveData->isUnlocked);
  // The gem price is a flat 200, so 250 leaves 50.
  EXPECT_FLOAT_EQ(wallet->GetResourceAmount(Base::Resource::Gem), 50.0f);
  StepSeconds(2.0);  // the unlock fade
  EXPECT_FALSE(page->panel->lockedGroup->activeSelf());
  EXPECT_FLOAT_EQ(page->panel->grayIfLocked->alpha(), 1.0f);
  EXPECT_EQ(HeroDataManager::CurrentCharacter(), locked) << "the unlocked hero runs next";

  page->GoRight();
  StepSeconds(0.4);
  auto next = page->currentCharacter;
  ASSERT_FALSE(next->saveData->isUnlocked);
  HeroPageManager::ClickPurchaseHero(next);
  // Two heroes are unlocked now, so the token price is 2 * 60 = 120, and 130 coins leave 10. The
  // dialog object is the same one as before, filled again for the new hero.
  EXPECT_EQ(dialog.tokenCost->text, "120");
  wallet->coins = 130;
  dialog.BuyWithTokens();
  EXPECT_TRUE(next->saveData->isUnlocked);
  EXPECT_EQ(wallet->coins, 10);
}

TEST_F(Heroes_HeroPage, EquippingSwappingAndRemovingKeepEveryRing) {
  auto bob = HeroDataManager::CurrentCharacter();
  const Item a("ring_oak", 0, {0.5f, 0.5f}), b("ring_sage", 1, {0.6f, 0.4f});
  InventoryManager::GainItems({a, b});
  // Counts rings in the inventory plus rings worn. Moving a ring between the two must keep this at
  // 2; a different number means one was lost or doubled.
  const auto total = [&] {
    size_t n = inventory->allItems.size();
    for (const auto& worn : bob->saveData->equipedItems) n += worn ? 1 : 0;
    return n;
  };
  Base::HeroPageInventory& picker = *page->heroPageInventory;
  page->ClickItemSlot(0);
  ASSERT_TRUE(picker.IsOpen());
  EXPECT_EQ(picker.trashCan.size(), 2u);
  picker.EquipItem(a);
  EXPECT_EQ(bob->saveData->equipedItems[0], a);
  EXPECT_EQ(total(), 2u);
  page->ClickItemSlot(0);
  // The inventory gives up b and gets a back in the same step.
  picker.SwapItems(b);
  EXPECT_EQ(bob->saveData->equipedItems[0], b);
  EXPECT_EQ(inventory->allItems, std::vector<Item>{a}) << "the worn ring went back";
  EXPECT_EQ(total(), 2u);
  // At this point b is worn in slot 0, so equipping it again finds nothing to take and must not
  // create a second one.
  picker.EquipItem(b);  // no longer in the inventory
  EXPECT_EQ(total(), 2u) << "a ring not owned is never made";
  picker.RemoveCurrentItem(b);
  EXPECT_FALSE(bob->saveData->equipedItems[0]);
  EXPECT_EQ(total(), 2u);
}

TEST_F(Heroes_HeroPage, TheTalentTreeOpensForTheCentreHeroAndCoversThePage) {
  auto bob = HeroDataManager::CurrentCharacter();
  // Level 3 gives 3 - 1 = 2 talent points and none are spent, which turns the mark on.
  bob->saveData->level = 3;
  page->UpdateUI();
  EXPECT_TRUE(page->panel->talentExclamationMark->activeSelf()) << "two points to spend";
  page->ShowTalent();
  ASSERT_TRUE(page->talentPage->IsOpen());
  EXPECT_EQ(page->talentPage->currentCharacter, bob);
  // Gives the page unlocked neighbours to slide to, so the index would change if the swipe got
  // past the open tree.
  ThreeHeroes(0);
  const int before = page->currentIndex;
  Swipe(900.0f, 500.0f);
  EXPECT_EQ(page->currentIndex, before) << "the tree covers the page";
}

}  // namespace
