/*
 * Keeps the rings that no hero is wearing and moves them between this list and the heroes' ring
 * slots. LoadData fills the list from the save file and SaveData writes it back; worn rings live
 * in each hero's own save data. The static methods reach the list through AllAcquiredItems, which
 * also works without a live manager.
 */
#include "game/heroes/inventory/InventoryManager.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"
#include "game/heroes/AllItems.h"
#include "game/heroes/Character.h"
#include "game/heroes/combine/RingCombineManager.h"
#include "game/shell/save/SaveFile.h"

namespace {
std::vector<Item>& Orphans() {
  // Stands in when no manager exists. It is emptied on each request, so callers need no null check
  // and nothing added to it lasts.
  static std::vector<Item> none;
  none.clear();
  return none;
}
}  // namespace

std::vector<Item>& InventoryManager::AllAcquiredItems() {
  InventoryManager* m = inst.get();
  return m ? m->allItems : Orphans();
}

bool InventoryManager::IsKnown(const Item& ring) {
  return ring.tier >= 0 && ring.tier < Item::kTierCount && ring.StaticItem() != nullptr;
}

void InventoryManager::EquipItem(const Item& ring, Character& hero, int index) {
  // A bad slot or missing save data changes nothing and plays no sound.
  if (!hero.saveData || index < 0 || index >= static_cast<int>(hero.saveData->equipedItems.size())) return;
  RingCombineManager::PlaySound(0);
  std::vector<Item>& items = AllAcquiredItems();
  // Taken out before the worn ring goes back, so an equal worn ring is not the one removed.
  const Item put = ring;
  // The search uses the copy because ring may refer to an element of this list, which erase would
  // shift or destroy.
  auto at = std::find(items.begin(), items.end(), put);
  if (at != items.end()) items.erase(at);
  auto& slot = hero.saveData->equipedItems[static_cast<size_t>(index)];
  // Swapping returns the worn ring to the list; an empty slot returns nothing.
  if (slot) items.push_back(*slot);
  slot = put;
}

void InventoryManager::UnEquipItem(const Item& ring, Character& hero, int index) {
  if (!hero.saveData || index < 0 || index >= static_cast<int>(hero.saveData->equipedItems.size())) return;
  hero.saveData->equipedItems[static_cast<size_t>(index)].reset();
  AllAcquiredItems().push_back(ring);
}

void InventoryManager::GainItems(const std::vector<Item>& rings) {
  std::vector<Item>& items = AllAcquiredItems();
  items.insert(items.end(), rings.begin(), rings.end());
}

void InventoryManager::GainItems(const Item& ring) { AllAcquiredItems().push_back(ring); }

void InventoryManager::RemoveItems(const std::vector<Item>& rings) {
  std::vector<Item>& items = AllAcquiredItems();
  // Removes one match for each ring passed: with two equal rings owned, passing one leaves the
  // other. Rings not found are skipped.
  for (const Item& ring : rings) {
    auto at = std::find(items.begin(), items.end(), ring);
    if (at != items.end()) items.erase(at);
  }
}

void InventoryManager::Awake() {
  Published::Awake();
  AllItems::Initialize();
}

void InventoryManager::LoadData(const Base::SaveFile& file) {
  // Loading replaces the list rather than adding to it, so loading twice does not double the
  // rings.
  allItems.clear();
  for (const auto& entry : file.itemSaveFile.allItems) {
    if (!entry) continue;
    // Later code can rely on loaded rings having a valid tier and a known type. A ring left out
    // here is also absent from the next SaveData.
    if (!IsKnown(*entry)) {
      engine::Debug::LogWarning("newItem.json: a ring of type '" + entry->StaticId + "', tier " +
                                std::to_string(entry->tier) + ", is not one the game knows; it is left out");
      continue;
    }
    allItems.push_back(*entry);
  }
}

void InventoryManager::SaveData(Base::SaveFile& file) {
  file.itemSaveFile.allItems.assign(allItems.begin(), allItems.end());
}
