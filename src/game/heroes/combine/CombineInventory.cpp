/*
 * Lists the rings that may go into one combiner slot and passes the chosen one to the manager.
 * Show remembers the slot and settles the tier filter, StartList launches the coroutine that adds
 * rows, and a tap on a row ends in SelectRing and Close. The manager's itemsInSlots decides both
 * which rings are left out and which tier is allowed.
 */
#include "game/heroes/combine/CombineInventory.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "game/heroes/combine/RingCombineManager.h"
#include "game/heroes/inventory/HeroPageInventoryFilter.h"
#include "game/heroes/inventory/InventoryManager.h"
#include "game/heroes/ui/InventorySlot.h"
#include "game/heroes/ui/RingList.h"

std::vector<Item> CombineInventory::AllItems() const {
  std::vector<Item> items;
  // The highest tier is left out, as there is no tier above it to combine into.
  for (const Item& ring : InventoryManager::AllAcquiredItems()) {
    if (ring.tier < Item::kTierCount - 1) items.push_back(ring);
  }
  // One listed ring fewer per placed ring: equal rings are interchangeable.
  if (const RingCombineManager* m = combineManager.get()) {
    for (const auto& [slot, placed] : m->itemsInSlots) {
      auto at = std::find(items.begin(), items.end(), placed);
      // Erases one match only: with three equal rings owned and one placed, two stay in the list.
      if (at != items.end()) items.erase(at);
    }
  }
  return items;
}

void CombineInventory::Show(int index) {
  currentIndex = index;
  // Must come before the list is built, because StartList starts no coroutine on an inactive
  // object.
  gameObject().SetActive(true);
  const RingCombineManager* m = combineManager.get();
  const auto& placed = m ? m->itemsInSlots : std::map<int, Item>{};
  // The choice is free while no other slot holds a ring. With only slot 1 filled, opening slot 1
  // leaves the rarity button usable, but opening slot 0 locks it to that ring's tier.
  if (placed.empty() || (placed.size() == 1 && placed.count(index))) {
    if (engine::Button* b = raritySortButton.get()) b->SetInteractable(true);
    StartList();
    return;
  }
  // Every placed ring has one tier; any of them tells it.
  auto pick = placed.begin();
  std::advance(pick, engine::Random::Range(0, static_cast<int>(placed.size())));
  const int tier = pick->second.tier;
  // This rebuilds the list itself, so StartList is not called again here.
  UpdateRarityFilter(tier);
  if (HeroPageInventoryFilter* f = filter.get()) f->UpdateRarityText(tier);
  if (engine::Button* b = raritySortButton.get()) b->SetInteractable(false);
}

void CombineInventory::StartList() {
  if (listing_) StopCoroutine(listing_);
  listing_ = {};
  ClearRows();
  // A filter changed while the picker is hidden only empties the rows; the next Show fills them.
  if (!gameObject().activeInHierarchy()) return;
  listing_ = StartCoroutine(UpdateList());
}

void CombineInventory::ClearRows() {
  for (auto& row : allSlots) {
    if (InventorySlot* s = row.get()) engine::Destroy(s->gameObject());
  }
  allSlots.clear();
  if (engine::Transform* rows = slotparent.get()) RingList::Rewind(*rows);
}

engine::Routine CombineInventory::UpdateList() {
  const std::vector<Item> order = sorter.SortItems(AllItems());
  engine::Ref<CombineInventory> self(this);
  for (const Item& ring : order) {
    // Looked up again for each row, since the list may have been destroyed during the frame's
    // wait.
    engine::Transform* rows = slotparent.get();
    if (!rows) co_return;
    InventorySlot& row = RingList::AddRow(*rows, static_cast<int>(allSlots.size()));
    row.SetData(ring, [self](const Item& picked) {
      if (CombineInventory* c = self.get()) c->ClickItem(picked);
    });
    allSlots.push_back(&row);
    co_await engine::NextFrame();
  }
}

void CombineInventory::ClickItem(const Item& ring) {
  if (RingCombineManager* m = combineManager.get()) m->SelectRing(ring, currentIndex);
  Close();
}

void CombineInventory::UpdateRarityFilter(int rarity) {
  // Rarity::All is the highest value accepted; anything outside the range leaves filter and rows
  // as they were.
  if (rarity < 0 || rarity > static_cast<int>(ItemSorter::Rarity::All)) return;
  sorter.UpdateRatityFilter(static_cast<ItemSorter::Rarity>(rarity));
  StartList();
}

void CombineInventory::UpdateFilers(const std::array<ItemStatTypes, 2>& filters) {
  sorter.UpdateFilers(filters);
  StartList();
}

void CombineInventory::ResetFilter() {
  sorter.ResetFilters();
  if (HeroPageInventoryFilter* f = filter.get()) f->Reset();
}

// Stops an unfinished build but keeps the rows already made; the next StartList clears them.
void CombineInventory::Close() {
  if (listing_) StopCoroutine(listing_);
  listing_ = {};
  gameObject().SetActive(false);
}
