/*
 * Checks the inventory row: what it shows for a ring, what a press hands on and how wide it may
 * become. The fixture registers the ring types, loads the look with the tier colours and creates a
 * parent object, under which each test creates its rows. SetData fills a row with a ring and a
 * callback, and SetToNone empties it again.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/heroes/AllItems.h"
#include "game/heroes/ItemData.h"
#include "game/heroes/ui/InventorySlot.h"
#include "support/EngineTest.h"

namespace {

class Heroes_InventorySlot : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The ring types come first, since the rows take names, pictures and stats from them.
    AllItems::Initialize();
    look = engine::Resources::Load<ItemData>("Items/ItemData");
    ASSERT_TRUE(look);
    parent = &engine::GameObject::Create("List");
  }
  void TearDown() override {
    AllItems::Set({});
    EngineTest::TearDown();
  }
  const ItemData* look = nullptr;
  engine::GameObject* parent = nullptr;
};

TEST_F(Heroes_InventorySlot, ARowShowsTheRingInItsTiersLook) {
  // Shares of 0.7 and 0.3 give 14% and 3% at tier 0. Tier 3 gives 2.5 times as much, 35% and 7.5%,
  // which also covers a text with a decimal place.
  const struct {
    int tier;
    const char* name;
    const char* stat0;
    const char* stat1;
  } cases[] = {
      {0, "Minor Ring of the Oak", "+14%   Health", "+3%   Armour"},
      {3, "Legendary Ring of the Oak", "+35%   Health", "+7.5%   Armour"},
  };
  // One row serves both tiers, so the second case also shows that SetData replaces everything from
  // the first.
  InventorySlot& row = InventorySlot::Create(parent->transform());
  for (const auto& c : cases) {
    const Item ring("ring_oak", c.tier, {0.7f, 0.3f});
    row.SetData(ring, nullptr);
    EXPECT_EQ(row.itemName->text, c.name);
    EXPECT_EQ(row.itemName->color, look->colors[static_cast<size_t>(c.tier)]);
    EXPECT_EQ(row.icon->sprite, ring.GetSprite(0));
    EXPECT_TRUE(row.icon->gameObject().activeSelf());
    EXPECT_EQ(row.border->color, look->colors[static_cast<size_t>(c.tier)]) << "no frame picture: the tier's colour";
    EXPECT_EQ(row.stats[0]->text, c.stat0);
    EXPECT_EQ(row.stats[1]->text, c.stat1);
  }
  row.SetToNone();
  EXPECT_FALSE(row.currentItem);
  EXPECT_EQ(row.itemName->text, "");
  EXPECT_FALSE(row.icon->gameObject().activeSelf());
  EXPECT_EQ(row.stats[0]->text, "");
  EXPECT_EQ(row.stats[1]->text, "");
  EXPECT_EQ(InventorySlot::ToPercent(0.125f), "12.5%");
}

TEST_F(Heroes_InventorySlot, PressingARowHandsItsRingToTheCallbackIfAny) {
  InventorySlot& row = InventorySlot::Create(parent->transform());
  std::vector<Item> pressed;
  const Item ring("ring_oak", 1, {0.5f, 0.5f});
  row.SetData(ring, nullptr);
  // An empty callback must be accepted: this press does nothing and must not throw.
  row.OnClick();  // a list without an action
  row.SetData(ring, [&](const Item& r) { pressed.push_back(r); });
  row.OnClick();
  // Emptying the row comes after a working callback was set, so the last press shows that no ring
  // means no call. Three presses leave one entry.
  row.SetToNone();
  row.OnClick();  // an empty row hands nothing
  ASSERT_EQ(pressed.size(), 1u);
  EXPECT_EQ(pressed[0], ring);
}

TEST_F(Heroes_InventorySlot, AWideRowIsNarrowedEvenlyToTheMaximum) {
  const struct {
    // At 1500 the row is 300 too wide and loses 150 on each side, so its centre stays at 0;
    // exactly 1200 is left alone.
    float width, shown;
  } cases[] = {{640.0f, 640.0f}, {1200.0f, 1200.0f}, {1500.0f, 1200.0f}};
  for (const auto& c : cases) {
    InventorySlot& row = InventorySlot::Create(parent->transform(), {c.width, 100.0f});
    const auto& rt = engine::RectTransform::Of(row.gameObject());
    EXPECT_FLOAT_EQ(rt.rect().width, c.shown) << c.width;
    EXPECT_FLOAT_EQ(rt.anchoredPosition().x, 0.0f) << "narrowed about its centre";
  }
}

}  // namespace
