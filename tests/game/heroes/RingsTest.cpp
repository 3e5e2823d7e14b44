/*
 * Checks how rings split, scale, name and load their stats, and how many rings of which tier a
 * chest holds. Ring types are registered first, through RingType or AllItems::Initialize, because
 * items and chests draw on that registry. The tests that measure odds call InitState with a fixed
 * seed, so their draws repeat from run to run. Both suite names are aliases of one fixture and
 * share its setup.
 */
#include <map>

#include "engine/assets/AssetError.h"
#include "engine/random/Random.h"
#include "engine/serial/Record.h"
#include "game/heroes/HeroFixture.h"
#include "game/heroes/ItemChest.h"

namespace {

using heroes_testing::HeroTest;
using Heroes_Rings = HeroTest;
using Heroes_Chests = HeroTest;

TEST_F(Heroes_Rings, AFreshSplitGivesTheFirstStatTheLargerShare) {
  const StaticItem* type = RingType("hc", ItemStatTypes::Health, ItemStatTypes::Crit);
  for (uint64_t seed = 1; seed <= 500; ++seed) {
    engine::Random::InitState(seed);
    Item ring(type);
    ASSERT_EQ(ring.StaticId, "hc");
    EXPECT_EQ(ring.tier, 0);
    auto [first, second] = ring.amountDistributions;
    EXPECT_GE(first, 0.5f);
    EXPECT_LE(first, 0.99f);
    // The two shares add up to 1, so the second reaches down to 1 - 0.99 = 0.01; the 1e-6 absorbs
    // the float rounding of that difference.
    EXPECT_GE(second, 0.01f - 1e-6f);
    EXPECT_LE(second, 0.5f);
    EXPECT_FLOAT_EQ(first + second, 1.0f);
  }
}

TEST_F(Heroes_Rings, ValuesGrowByHalfTheBaseAmountPerTier) {
  // The returned pointer is not needed, but the call is: the rings below find their stats through
  // the id "hd" alone.
  RingType("hd", ItemStatTypes::Health, ItemStatTypes::Damage);
  const struct {
    int tier;
    float health, damage;
  } cases[] = {{0, 0.1f, 0.05f}, {1, 0.15f, 0.075f}, {2, 0.2f, 0.1f}, {3, 0.25f, 0.125f}};
  for (const auto& c : cases) {
    Item ring("hd", c.tier, {0.5f, 0.5f});
    auto values = ring.GetStats();
    EXPECT_FLOAT_EQ(values[0], c.health) << "tier " << c.tier;
    EXPECT_FLOAT_EQ(values[1], c.damage) << "tier " << c.tier;
  }
  Item orphan("none", 2, {0.5f, 0.5f});
  EXPECT_EQ(orphan.GetStats(), (std::array<float, 2>{0, 0}));
  EXPECT_EQ(orphan.GetSprite(0), "");
}

TEST_F(Heroes_Rings, NamesAndIconsComeFromTheRingType) {
  AllItems::Initialize();
  const StaticItem* oak = AllItems::GetItem("ring_oak");
  ASSERT_NE(oak, nullptr);
  Item ring(oak);
  EXPECT_EQ(ring.GetName(), "Minor Ring of the Oak");
  ring.tier = 3;
  EXPECT_EQ(ring.GetName(), "Legendary Ring of the Oak");
  // The argument is added to the ring's tier: 3 + 0 names sprite 3, while 3 + 1 runs past the last
  // tier and gives an empty name.
  EXPECT_EQ(ring.GetSprite(0), "Rings/ring_oak_3");
  EXPECT_EQ(ring.GetSprite(1), "") << "no tier above Legendary";
  ring.tier = 2;
  EXPECT_EQ(ring.GetSprite(1), "Rings/ring_oak_3") << "the combiner's preview of the next tier";
  // Tier 7 has no prefix word, but the space that joins prefix and name stays, hence the leading
  // blank.
  ring.tier = 7;
  EXPECT_EQ(ring.GetName(), " Ring of the Oak");
}

TEST_F(Heroes_Rings, StoredRingsMayBeLegendaryButNoHigher) {
  auto read = [](const char* text, Item& ring) {
    return engine::ReadRecord(engine::Json::parse(text), ring, engine::Archive::Policy::Repair).repairs;
  };
  Item ring;
  EXPECT_TRUE(read(R"({"StaticId": "ring_oak", "tier": 3, "amountDistributions": [0.6, 0.4]})", ring).empty());
  EXPECT_EQ(ring.tier, 3);
  Item higher;
  // A tier of 4 falls back to 0 instead of being cut down to 3. The record also omits
  // amountDistributions, yet one repair is reported, so a missing field does not count as one.
  const auto repairs = read(R"({"StaticId": "ring_oak", "tier": 4})", higher);
  ASSERT_EQ(repairs.size(), 1u);
  EXPECT_EQ(repairs[0].path, "tier");
  EXPECT_EQ(higher.tier, 0);
}

TEST_F(Heroes_Rings, TheRegistryRefusesASecondTypeWithOneId) {
  auto a = std::make_unique<StaticItem>();
  auto b = std::make_unique<StaticItem>();
  a->Id = b->Id = "same";
  EXPECT_THROW(AllItems::Set({a.get(), b.get()}), engine::AssetError);
  EXPECT_TRUE(AllItems::allItems().empty());
  EXPECT_EQ(AllItems::GetRandomItem(), nullptr);
  Item typeless = Item::Random();
  EXPECT_EQ(typeless.StaticId, "");
  EXPECT_EQ(typeless.amountDistributions, (std::array<float, 2>{0, 0}));
}

TEST_F(Heroes_Chests, RunChestsHoldOneToThreeRingsWithTierOddsOfTheirKind) {
  RingType("a", ItemStatTypes::Health, ItemStatTypes::Crit);
  RingType("b", ItemStatTypes::Damage, ItemStatTypes::Size);
  engine::Random::InitState(7);
  constexpr int kChests = 20000;
  std::map<size_t, int> counts;
  std::map<int, int> tiers;
  std::map<std::string, int> types;
  int rings = 0;
  for (int i = 0; i < kChests; ++i) {
    ItemChest chest(ItemChest::ChestType::GameMinior, 1.0f);
    counts[chest.itemsContained.size()]++;
    for (const Item& ring : chest.OpenChest()) {
      ++rings;
      tiers[ring.tier]++;
      types[ring.StaticId]++;
      ASSERT_GE(ring.tier, 0);
      ASSERT_LE(ring.tier, 2) << "no chest yields a Legendary ring";
    }
  }
  EXPECT_NEAR(counts[1] / double(kChests), 0.80, 0.015);
  EXPECT_NEAR(counts[2] / double(kChests), 0.16, 0.01);
  EXPECT_NEAR(counts[3] / double(kChests), 0.04, 0.006);
  // count looks for a key without inserting it, unlike the operator[] above, so this shows that no
  // chest was empty or held four rings.
  EXPECT_EQ(counts.count(0) + counts.count(4), 0u);
  // Tier odds are taken per ring, not per chest: 0.8 x 1 + 0.16 x 2 + 0.04 x 3 = 1.24 rings a
  // chest, about 24800 in all.
  EXPECT_NEAR(tiers[2] / double(rings), 0.01, 0.003);
  EXPECT_NEAR(tiers[1] / double(rings), 0.09, 0.008);
  EXPECT_NEAR(types["a"] / double(rings), 0.5, 0.02) << "types are drawn uniformly";
}

TEST_F(Heroes_Chests, TheRarityModifierMovesTheTierOdds) {
  engine::Random::InitState(3);
  constexpr int kDraws = 20000;
  int heroic = 0;
  for (int i = 0; i < kDraws; ++i) {
    int tier = ItemChest::GetTier(ItemChest::ChestType::GameMinior, 20);
    ASSERT_NE(tier, 0) << "with a modifier of 20 every draw is below 0.1 x 20";
    heroic += tier == 2 ? 1 : 0;
  }
  // The threshold for tier 2 scales as well, from 0.01 to 0.01 x 20 = 0.2, and the other draws
  // land on tier 1.
  EXPECT_NEAR(heroic / double(kDraws), 0.2, 0.01);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(ItemChest::GetTier(ItemChest::ChestType::GameMinior, 0), 0);
    ASSERT_EQ(ItemChest::GetTier(ItemChest::ChestType::GameSuperior, 0), 1);
    ASSERT_EQ(ItemChest::GetTier(ItemChest::ChestType::GameEpic, 0), 2);
  }
}

TEST_F(Heroes_Chests, ShopChestsHoldFiveRingsOfTheirTierAndUnknownKindsNone) {
  RingType("a", ItemStatTypes::Health, ItemStatTypes::Crit);
  // The modifier of 5 used below would lift about half of GameMinior's draws (0.1 x 5), but the
  // shop kinds keep their fixed tier. The cast value 6 is an unknown kind whose chest stays empty,
  // so its tier is not compared.
  const struct {
    ItemChest::ChestType type;
    size_t minRings, maxRings;
    int tier;
  } cases[] = {{ItemChest::ChestType::ShopMinor, 5, 5, 0},
               {ItemChest::ChestType::ShopSuperior, 5, 5, 1},
               {ItemChest::ChestType::ShopEpic, 5, 5, 2},
               {ItemChest::ChestType::GameEpic, 1, 3, 2},
               {static_cast<ItemChest::ChestType>(6), 0, 0, 0}};
  for (const auto& c : cases) {
    for (int i = 0; i < 50; ++i) {
      ItemChest chest(c.type, 5.0f);
      EXPECT_EQ(chest.Type(), c.type);
      ASSERT_GE(chest.itemsContained.size(), c.minRings);
      ASSERT_LE(chest.itemsContained.size(), c.maxRings);
      for (const Item& ring : chest.itemsContained) EXPECT_EQ(ring.tier, c.tier);
    }
  }
}

}  // namespace
