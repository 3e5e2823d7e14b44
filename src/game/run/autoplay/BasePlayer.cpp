#include "game/run/autoplay/BasePlayer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "game/heroes/chests/ChestPageManager.h"
#include "game/heroes/chests/ChestPageScreens.h"
#include "game/heroes/combine/RingCombineManager.h"
#include "game/heroes/inventory/InventoryManager.h"

namespace RunSimulation {

namespace {

bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

// The first three rings of one type and tier that can be combined, in inventory order.
std::vector<Item> ThreeOfAKind() {
  const std::vector<Item>& items = InventoryManager::AllAcquiredItems();
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].tier >= Item::kTierCount - 1) continue;
    std::vector<Item> same{items[i]};
    for (size_t j = i + 1; j < items.size() && same.size() < 3; ++j) {
      if (items[j].StaticId == items[i].StaticId && items[j].tier == items[i].tier) same.push_back(items[j]);
    }
    if (same.size() == 3) return same;
  }
  return {};
}

bool PlayChests(ChestPageManager& page) {
  if (!Active(page.all)) {
    if (!Active(page.button)) return false;
    page.Show();
    return true;
  }
  if (page.loot && page.loot->gameObject().activeSelf()) {
    page.HardClose();
    return true;
  }
  ChestPageOpeScreen* screen = page.openScreen.get();
  if (!screen) return false;
  if (Active(screen->openButtons)) {
    screen->StartOpening(false);
  } else if (screen->opened() && screen->skipState == 1) {
    screen->ClickToSkip();
  }
  return true;  // falling, opening, revealing or sliding away: wait
}

}  // namespace

bool BasePlayer::Step() {
  if (ChestPageManager* page = ChestPageManager::inst.get(); page && PlayChests(*page)) return true;
  RingCombineManager* combiner = RingCombineManager::inst.get();
  if (!combiner) return false;
  const std::vector<Item> three = ThreeOfAKind();
  if (three.empty()) return false;
  RingCombineManager::Show();
  for (int slot = 0; slot < RingCombineManager::kInputs; ++slot) combiner->SelectRing(three[static_cast<size_t>(slot)], slot);
  combiner->ClickButton();
  combiner->HideAcquriedItem();
  combiner->Close();
  return true;
}

}  // namespace RunSimulation
