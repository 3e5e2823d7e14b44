/*
 * Combines rings three at a time and checks the result, the picker that offers rings for the
 * slots, and what closing leaves behind. Rings go from the inventory into slots, either through
 * the picker (ClickIcon, then ClickItem) or straight in through SelectRing, and leave the
 * inventory only when ClickButton combines them. The first placed ring sets the tier the picker
 * may offer. The picker builds its list over several frames, so tests must step before they read
 * its rows, whereas AllItems gives the offered rings at once.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/heroes/AllItems.h"
#include "game/heroes/combine/CombineInventory.h"
#include "game/heroes/combine/RingCombineManager.h"
#include "game/heroes/inventory/HeroPageInventoryFilter.h"
#include "game/heroes/inventory/InventoryManager.h"
#include "game/heroes/ui/InventorySlot.h"
#include "game/shell/ui/ShellLayout.h"
#include "support/EngineTest.h"

namespace {

// The combiner on its own canvas, over an inventory of the content's ring types.
class Heroes_Combiner : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    inventory = &engine::GameObject::Create("InventoryManager").AddComponent<InventoryManager>();
    combiner = &RingCombineManager::Build(ShellLayout::BuildCanvas("Base Canvas", 0));
    picker = combiner->inventory.get();
    RingCombineManager::Show();
  }
  void TearDown() override {
    AllItems::Set({});
    EngineTest::TearDown();
  }
  // Uses a ring's position in the list as its slot number and goes around the picker, so nothing
  // has to be stepped and no tier filter applies.
  void Place(const std::vector<Item>& rings) {
    for (size_t i = 0; i < rings.size(); ++i) combiner->SelectRing(rings[i], static_cast<int>(i));
  }
  // Reads the rows built so far. A list that is still filling gives a shorter result, so step
  // enough frames first.
  std::vector<Item> Listed() const {
    std::vector<Item> out;
    for (const auto& row : picker->allSlots) {
      if (row && row->currentItem) out.push_back(*row->currentItem);
    }
    return out;
  }

  InventoryManager* inventory = nullptr;
  RingCombineManager* combiner = nullptr;
  CombineInventory* picker = nullptr;
};

TEST_F(Heroes_Combiner, ThreeOfOneTypeAverageTheirSplitOneTierUp) {
  const Item a("ring_oak", 0, {0.6f, 0.4f}), b("ring_oak", 0, {0.7f, 0.3f}), c("ring_oak", 0, {0.8f, 0.2f});
  const Item other("ring_sage", 1, {0.5f, 0.5f});
  InventoryManager::GainItems({a, other, b, c});
  Place({a, b, c});
  EXPECT_EQ(combiner->rewardText->text, "the Oak");
  EXPECT_EQ(combiner->icons[3]->sprite, "Rings/ring_oak_1") << "the type's next-tier icon";
  EXPECT_TRUE(combiner->combineButton->activeSelf());

  combiner->ClickButton();
  ASSERT_EQ(inventory->allItems.size(), 2u) << "three in, one out";
  // The unrelated ring keeps its place at the front, and the made one is added behind it.
  EXPECT_EQ(inventory->allItems[0], other);
  const Item& made = inventory->allItems[1];
  EXPECT_EQ(made.StaticId, "ring_oak");
  EXPECT_EQ(made.tier, 1);
  // The exact comparison works because the sum is formed in the same order here as in the
  // combiner; adding the floats in another order could differ in the last bit. The shares are (0.6
  // + 0.7 + 0.8) / 3 = 0.7.
  const float first = (0.6f + 0.7f + 0.8f) / 3.0f;
  EXPECT_EQ(made.amountDistributions[0], first);
  // The second share is taken as the rest to 1, not averaged on its own, so rounding can't make
  // the two drift from a total of 1.
  EXPECT_EQ(made.amountDistributions[1], 1.0f - first);
  EXPECT_NEAR(made.amountDistributions[0], 0.7f, 1e-6f);
  EXPECT_NEAR(made.amountDistributions[1], 0.3f, 1e-6f);
  EXPECT_TRUE(combiner->acquiredItem->activeSelf());
  EXPECT_EQ(combiner->titel->text, "Superior Ring of the Oak");
  EXPECT_TRUE(combiner->itemsInSlots.empty()) << "the slots are cleared";
  EXPECT_FALSE(combiner->combineButton->activeSelf());
}

TEST_F(Heroes_Combiner, MixedTypesGiveARandomRingOfTheNextTier) {
  // Two oaks and one sage: a single ring of another type is enough to make the result random. All
  // three are of tier 2, so the result is tier 3.
  const Item a("ring_oak", 2, {0.6f, 0.4f}), b("ring_sage", 2, {0.7f, 0.3f}), c("ring_oak", 2, {0.8f, 0.2f});
  InventoryManager::GainItems({a, b, c});
  Place({a, b, c});
  EXPECT_EQ(combiner->rewardText->text, "???");
  EXPECT_EQ(combiner->icons[3]->sprite, combiner->randomRingSprite);
  combiner->ClickButton();
  ASSERT_EQ(inventory->allItems.size(), 1u);
  const Item& made = inventory->allItems[0];
  EXPECT_EQ(made.tier, 3);
  // The type is drawn at random, so the test asks that it is registered and not which one it is.
  // The split is checked the same way: it sums to 1 with the larger share first.
  EXPECT_TRUE(AllItems::GetItem(made.StaticId)) << "a registered type";
  EXPECT_FLOAT_EQ(made.amountDistributions[0] + made.amountDistributions[1], 1.0f);
  EXPECT_GE(made.amountDistributions[0], made.amountDistributions[1]) << "a fresh split";
}

TEST_F(Heroes_Combiner, ThePlacedTierLocksThePickerUntilTheOnlyRingIsReplaced) {
  const Item a("ring_oak", 1, {0.6f, 0.4f});
  InventoryManager::GainItems({a, Item("ring_sage", 0, {0.5f, 0.5f}), Item("ring_gale", 1, {0.5f, 0.5f})});
  combiner->ClickIcon(0);
  // No slot is filled yet, so rings of any combinable tier may be picked and the rarity button
  // stays usable.
  EXPECT_TRUE(picker->raritySortButton->interactable());
  Step(5);
  picker->ClickItem(a);
  EXPECT_FALSE(picker->gameObject().activeSelf()) << "a pick closes the picker";
  EXPECT_EQ(picker->sorter.itemOnTop, a) << "its type is listed first";

  // Slot 0 now holds a tier 1 ring, so choosing for slot 1 fixes the picker to that tier.
  combiner->ClickIcon(1);
  EXPECT_FALSE(picker->raritySortButton->interactable());
  EXPECT_EQ(picker->sorter.rarity, ItemSorter::Rarity::Superior);
  EXPECT_EQ(picker->filter->rarityTitle->text, "Superior");
  Step(5);
  for (const Item& r : Listed()) EXPECT_EQ(r.tier, 1);
  // Of the three rings owned, the sage is of tier 0 and the oak already sits in slot 0, which
  // leaves the gale.
  EXPECT_EQ(Listed().size(), 1u) << "the placed ring itself is not offered again";

  picker->Close();
  combiner->ClickIcon(0);
  EXPECT_TRUE(picker->raritySortButton->interactable()) << "refilling the only filled slot frees the tier";
}

TEST_F(Heroes_Combiner, LegendaryAndPlacedRingsAreNeverListed) {
  const Item twin("ring_oak", 0, {0.6f, 0.4f}), legend("ring_sage", 3, {0.5f, 0.5f});
  InventoryManager::GainItems({twin, legend, twin, Item("ring_gale", 2, {0.5f, 0.5f})});
  combiner->SelectRing(twin, 0);
  const std::vector<Item> offered = picker->AllItems();
  // A placed ring takes away one equal entry from the offer, not all of them: two twins less one
  // placed leaves one. The tier 3 ring is left out because no tier lies above it to combine into.
  EXPECT_EQ(offered, (std::vector<Item>{twin, Item("ring_gale", 2, {0.5f, 0.5f})}))
      << "the second of two equal rings is still there to place";
}

TEST_F(Heroes_Combiner, TheListFillsOneRowAFrameAndARestartListsEachRingOnce) {
  // The first shares run from 0.50 to 0.79 in steps of 0.01, so each ring can be told apart by its
  // share and a doubled row shows up as a smaller set.
  for (int i = 0; i < 30; ++i) InventoryManager::GainItems(Item("ring_oak", 0, {0.5f + 0.01f * i, 0.5f - 0.01f * i}));
  combiner->ClickIcon(0);
  Step(10);
  EXPECT_LT(picker->allSlots.size(), 30u) << "still filling";
  Step(20);
  EXPECT_EQ(picker->allSlots.size(), 30u);

  // Two filter changes a few frames apart: the second build replaces the first.
  picker->UpdateFilers({ItemStatTypes::Health, ItemStatTypes::TOTAL});
  // Only a few of the 30 rows can be built in three frames, so the next filter change interrupts a
  // running build.
  Step(3);
  picker->UpdateFilers({ItemStatTypes::DamageReduction, ItemStatTypes::TOTAL});
  Step(40);
  const std::vector<Item> listed = Listed();
  EXPECT_EQ(listed.size(), 30u);
  std::set<float> shares;
  for (const Item& r : listed) shares.insert(r.amountDistributions[0]);
  EXPECT_EQ(shares.size(), 30u) << "each ring once";
  // Counts the children under the list's parent and not allSlots, since rows of the stopped build
  // could have been dropped from that vector and still stand in the scene.
  int live = 0;
  for (int i = 0; i < picker->slotparent->childCount(); ++i) {
    live += picker->slotparent->GetChild(i)->gameObject().GetComponent<InventorySlot>() != nullptr;
  }
  EXPECT_EQ(live, 30) << "no row of the stopped build is left";
}

TEST_F(Heroes_Combiner, ClosingClearsTheSlotsAndTheFilters) {
  const Item a("ring_oak", 1, {0.6f, 0.4f});
  InventoryManager::GainItems({a});
  // Sets a filter first, so that closing has something to reset; TOTAL stands for no filter.
  picker->UpdateFilers({ItemStatTypes::Health, ItemStatTypes::TOTAL});
  combiner->SelectRing(a, 0);
  combiner->Close();
  EXPECT_FALSE(combiner->all->activeSelf());
  EXPECT_TRUE(combiner->itemsInSlots.empty());
  EXPECT_EQ(picker->sorter.filter1, ItemStatTypes::TOTAL);
  EXPECT_FALSE(picker->sorter.itemOnTop);
  EXPECT_FALSE(combiner->icons[0]->gameObject().activeSelf());
  // Placing a ring leaves it in the inventory, so closing has nothing to give back.
  EXPECT_EQ(inventory->allItems, (std::vector<Item>{a})) << "a placed ring is not consumed";
}

}  // namespace
