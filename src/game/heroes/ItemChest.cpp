/*
 * Fills a chest on construction: each ring is made with a random type and split at tier 0, then
 * gets the tier drawn for the chest's kind.
 */
#include "game/heroes/ItemChest.h"

#include "engine/random/Random.h"

ItemChest::ItemChest(ChestType type, float rarityMod) : type_(type) {
  switch (type) {
    case ChestType::GameMinior:
    case ChestType::GameSuperior:
    case ChestType::GameEpic: CreateItemsGame(rarityMod); break;
    case ChestType::ShopMinor:
    case ChestType::ShopSuperior:
    case ChestType::ShopEpic: CreateItemsShop(); break;
  }
}

void ItemChest::CreateItemsGame(float rarityMod) {
  while (static_cast<int>(itemsContained.size()) < kMaxRunRings) {
    Item ring = Item::Random();
    ring.tier = GetTier(type_, rarityMod);
    itemsContained.push_back(std::move(ring));
    // With a chance of 0.2 per further ring, about 80 % of chests hold one ring, 16 % two and 4 %
    // three.
    if (!(engine::Random::value() < kExtraRingChance)) break;
  }
}

void ItemChest::CreateItemsShop() {
  for (int i = 0; i < kShopRings; ++i) {
    Item ring = Item::Random();
    ring.tier = GetTier(type_, 1.0f);
    itemsContained.push_back(std::move(ring));
  }
}

int ItemChest::GetTier(ChestType type, float m) {
  float x = engine::Random::value();
  switch (type) {
    // One draw is held against rising limits: with m = 2, below 0.02 is tier 2, below 0.2 tier 1,
    // the rest tier 0.
    case ChestType::GameMinior: return x < 0.01f * m ? 2 : x < 0.1f * m ? 1 : 0;
    case ChestType::GameSuperior: return x < 0.1f * m ? 2 : 1;
    case ChestType::GameEpic:
    case ChestType::ShopEpic: return 2;
    case ChestType::ShopSuperior: return 1;
    case ChestType::ShopMinor: return 0;
  }
  return 0;
}
