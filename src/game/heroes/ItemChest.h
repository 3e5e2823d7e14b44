#pragma once
#include <vector>

#include "engine/util/EnumNames.h"
#include "game/heroes/Item.h"

// A ring chest and the rings it holds, created with the chest. Run chests hold one to three
// rings whose tier odds grow with the rarity modifier; shop chests hold five of one tier.
// No chest yields a Legendary ring: those come only from combining.
class ItemChest {
 public:
  enum class ChestType { GameMinior = 0, GameSuperior = 1, GameEpic = 2, ShopMinor = 3, ShopSuperior = 4, ShopEpic = 5 };

  static constexpr int kMaxRunRings = 3;
  static constexpr int kShopRings = 5;
  static constexpr float kExtraRingChance = 0.2f;

  // Fills the chest at once from the shared generator and the ring type registry
  // (AllItems); a kind outside 0..5 stays empty.
  ItemChest(ChestType type, float rarityMod);

  ChestType Type() const { return type_; }
  std::vector<Item> itemsContained;

  // The contained rings themselves, for the opener to move out.
  std::vector<Item>& OpenChest() { return itemsContained; }

  // The tier of one ring of a chest kind; draws one number for every kind.
  static int GetTier(ChestType type, float rarityChance);

 private:
  void CreateItemsGame(float rarityMod);
  void CreateItemsShop();

  ChestType type_;
};

EMBER_ENUM_NAMES(ItemChest::ChestType, {ItemChest::ChestType::GameMinior, "GameMinior"},
                 {ItemChest::ChestType::GameSuperior, "GameSuperior"}, {ItemChest::ChestType::GameEpic, "GameEpic"},
                 {ItemChest::ChestType::ShopMinor, "ShopMinor"}, {ItemChest::ChestType::ShopSuperior, "ShopSuperior"},
                 {ItemChest::ChestType::ShopEpic, "ShopEpic"})
