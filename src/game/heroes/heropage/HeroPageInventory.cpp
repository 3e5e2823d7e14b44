/*
 * Changes the ring in one slot of one hero. Show fixes the slot and the hero that the later
 * actions work on, then fills the worn row and the inventory rows. A change goes through
 * InventoryManager first, then both parts are rebuilt and the hero page refreshes its card.
 * Putting a ring on also closes the picker; taking one off leaves it open.
 */
#include "game/heroes/heropage/HeroPageInventory.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/heroes/Character.h"
#include "game/heroes/heropage/HeroPageManager.h"
#include "game/heroes/inventory/InventoryManager.h"
#include "game/heroes/ui/InventorySlot.h"
#include "game/heroes/ui/RingList.h"
#include "game/shell/ui/UIAnimator.h"

namespace Base {

namespace {
// Null stands for no hero, no save data, a slot out of range or an empty slot. The pointer leads
// into the save data, so don't keep it across a change of equipment.
const Item* Worn(const Character* hero, int slot) {
  if (!hero || !hero->saveData || slot < 0 || slot >= static_cast<int>(hero->saveData->equipedItems.size())) {
    return nullptr;
  }
  const auto& worn = hero->saveData->equipedItems[static_cast<size_t>(slot)];
  return worn ? &*worn : nullptr;
}
}  // namespace

bool HeroPageInventory::IsOpen() const { return gameObject().activeSelf(); }

void HeroPageInventory::Show(int slot, std::shared_ptr<Character> hero) {
  if (!hero || slot < 0 || slot > 1) return;
  index = slot;
  character = std::move(hero);
  gameObject().SetActive(true);
  if (engine::CanvasGroup* g = all.get()) UIAnimator::AnimateFullScreenIn(*g);
  UpdateCurrentItem();
  UpdateItemSlots();
}

void HeroPageInventory::UpdateCurrentItem() {
  InventorySlot* row = currentItemSlot.get();
  if (!row) return;
  if (const Item* worn = Worn(character.get(), index)) {
    // The row's callback holds a Ref, so a tap after the picker is gone does nothing.
    engine::Ref<HeroPageInventory> self(this);
    row->SetData(*worn, [self](const Item& ring) {
      if (HeroPageInventory* p = self.get()) p->RemoveCurrentItem(ring);
    });
  } else {
    row->SetToNone();
  }
}

void HeroPageInventory::UpdateItemSlots() {
  // Must come first: it empties trashCan, whose size then numbers the new rows 0, 1, 2 and so on.
  ClearTrash();
  engine::Transform* rows = inventorySlotParent.get();
  if (!rows) return;
  engine::Ref<HeroPageInventory> self(this);
  for (const Item& ring : sorter.SortItems(InventoryManager::AllAcquiredItems())) {
    InventorySlot& row = RingList::AddRow(*rows, static_cast<int>(trashCan.size()));
    row.SetData(ring, [self](const Item& picked) {
      if (HeroPageInventory* p = self.get()) p->EquipItem(picked);
    });
    trashCan.emplace_back(&row);
  }
}

void HeroPageInventory::UpdateFilters(const std::array<ItemStatTypes, 2>& filters) {
  sorter.UpdateFilers(filters);
  UpdateItemSlots();
}

void HeroPageInventory::RemoveCurrentItem(const Item& ring) {
  const Item* worn = Worn(character.get(), index);
  if (!worn) return;
  // The worn ring itself goes back, whatever row asked.
  const Item back = *worn;
  // Worn found a ring, so the hero is not null here. The copy is passed because `worn` points into
  // the data being changed.
  InventoryManager::UnEquipItem(back, *character, index);
  UpdateCurrentItem();
  UpdateItemSlots();
  if (HeroPageManager* m = manager.get()) m->UpdateData();
}

void HeroPageInventory::EquipItem(const Item& ring) { SwapItems(ring); }

void HeroPageInventory::SwapItems(const Item& ring) {
  // Only a ring from the inventory goes on, so no ring is ever made out of nothing.
  const auto& owned = InventoryManager::AllAcquiredItems();
  if (!character || std::find(owned.begin(), owned.end(), ring) == owned.end()) return;
  InventoryManager::EquipItem(ring, *character, index);
  UpdateCurrentItem();
  UpdateItemSlots();
  if (HeroPageManager* m = manager.get()) m->UpdateData();
  Close();
}

void HeroPageInventory::Close() {
  engine::CanvasGroup* g = all.get();
  engine::Ref<engine::GameObject> self(&gameObject());
  auto hide = [self] {
    if (engine::GameObject* go = self.get()) go->SetActive(false);
  };
  // Without a group, or when already hidden, there is nothing to animate and the object is
  // switched off at once.
  if (g && gameObject().activeSelf()) {
    UIAnimator::AnimateFullScreenOut(*g, hide);
  } else {
    hide();
  }
}

void HeroPageInventory::ClearTrash() {
  for (auto& row : trashCan) {
    if (InventorySlot* s = row.get()) engine::Destroy(s->gameObject());
  }
  trashCan.clear();
  if (engine::Transform* rows = inventorySlotParent.get()) RingList::Rewind(*rows);
}

}  // namespace Base
