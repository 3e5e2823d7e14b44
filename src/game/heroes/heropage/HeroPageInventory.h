#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/heroes/Item.h"
#include "game/heroes/ItemStatTypes.h"
#include "game/heroes/inventory/ItemSorter.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine
class Character;
class InventorySlot;
class HeroPageInventoryFilter;

namespace Base {

class HeroPageManager;

// The ring picker of one ring slot: the ring worn there (a tap takes it off) over the
// unworn rings (a tap puts one on), filtered by up to two stats.
class HeroPageInventory final : public engine::Component {
 public:
  engine::Ref<HeroPageManager> manager;
  engine::Ref<engine::CanvasGroup> all;
  engine::Ref<engine::Transform> inventorySlotParent;
  engine::Ref<InventorySlot> currentItemSlot;
  engine::Ref<HeroPageInventoryFilter> filter;
  ItemSorter sorter;
  std::vector<engine::Ref<InventorySlot>> trashCan;
  std::shared_ptr<Character> character;
  int index = 0;

  void Show(int slot, std::shared_ptr<Character> hero);
  void Close();
  void UpdateCurrentItem();
  void UpdateItemSlots();
  void UpdateFilters(const std::array<ItemStatTypes, 2>& filters);
  void RemoveCurrentItem(const Item& ring);
  void EquipItem(const Item& ring);
  void SwapItems(const Item& ring);
  void ClearTrash();
  bool IsOpen() const;
};

}  // namespace Base
