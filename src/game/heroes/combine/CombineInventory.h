#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/heroes/Item.h"
#include "game/heroes/inventory/ItemSorter.h"
#include "game/run/helpers/Published.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine
class HeroPageInventoryFilter;
class InventorySlot;
class RingCombineManager;

// The combiner's ring picker for one input slot. Once a ring is placed the other slots offer
// only rings of its tier. The list fills one row per frame.
class CombineInventory final : public engine::Component {
 public:
  engine::Ref<RingCombineManager> combineManager;
  engine::Ref<HeroPageInventoryFilter> filter;
  engine::Ref<engine::Transform> slotparent;
  engine::Ref<engine::Button> raritySortButton;
  int currentIndex = 0;
  ItemSorter sorter;
  std::vector<engine::Ref<InventorySlot>> allSlots;

  // The inventory without Legendary rings and without the rings placed in a slot.
  std::vector<Item> AllItems() const;
  void Show(int index);
  // Rebuilds the rows; a build still running stops first, so no ring is listed twice.
  void StartList();
  void ClickItem(const Item& ring);
  void SetFilterItem(const Item& ring) { sorter.itemOnTop = ring; }
  void UpdateRarityFilter(int rarity);
  void UpdateFilers(const std::array<ItemStatTypes, 2>& filters);
  void ResetFilter();
  void Close();

 private:
  engine::Routine UpdateList();
  void ClearRows();
  engine::Coroutine listing_;
};
