/*
 * Keeps the number of unopened shop chests per kind and steers the chest page by those counts.
 * Show starts a visit and opens the first kind in stock, ChangeChestAmount takes chests off, and
 * Close leads to the list of gained rings or, without any, straight to HardClose. Each change of a
 * count ends in UpdateButtonState, which keeps the base screen's button in step. The static calls
 * act on `inst` and do nothing without one.
 */
#include "game/heroes/chests/ChestPageManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/base/input/MouseInfo.h"
#include "game/heroes/chests/ChestPageScreens.h"
#include "game/shell/save/SaveFile.h"

void ChestPageManager::Awake() {
  Published::Awake();
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void ChestPageManager::AcquireChest(ItemChest::ChestType type, int amount) {
  ChestPageManager* m = inst.get();
  if (!m) return;
  int kind = -1;
  switch (type) {
    case ItemChest::ChestType::ShopMinor: kind = 0; break;
    case ItemChest::ChestType::ShopSuperior: kind = 1; break;
    case ItemChest::ChestType::ShopEpic: kind = 2; break;
    default: break;
  }
  // Run chests leave the kind at -1 and change no count, as only the three shop kinds are stocked.
  // The buttons on the page are not updated here; Show does that.
  if (kind >= 0) m->allChests[static_cast<size_t>(kind)] += amount;
  m->UpdateButtonState();
}

int ChestPageManager::GetChestAmount(int type) const {
  return type >= 0 && type < kKinds ? allChests[static_cast<size_t>(type)] : 0;
}

void ChestPageManager::UpdateButtonState() {
  int total = 0;
  int best = -1;
  for (int k = 0; k < kKinds; ++k) {
    total += allChests[static_cast<size_t>(k)];
    // Later kinds overwrite earlier ones, so the button shows the best in stock: counts of 2, 0
    // and 1 give the Epic picture and the number 3.
    if (allChests[static_cast<size_t>(k)] > 0) best = k;
  }
  engine::GameObject* b = button.get();
  if (!b) return;
  b->SetActive(best >= 0);
  if (best < 0) return;
  if (engine::Image* i = icon.get()) {
    i->sprite = chestIcons[static_cast<size_t>(best)];
    i->SetNativeSize();
  }
  SetIconNumber(total);
}

void ChestPageManager::SetIconNumber(int n) {
  engine::Image* first = numberIcons[0].get();
  engine::Image* second = numberIcons[1].get();
  engine::Image* over = numberIcons[2].get();
  auto digit = [this](engine::Image* img, int d) {
    // The clamp keeps the index inside the ten digit pictures whatever number comes in.
    if (img) img->sprite = numberSprites[static_cast<size_t>(std::clamp(d, 0, 9))];
  };
  auto show = [](engine::Image* img, bool on) {
    if (img) img->gameObject().SetActive(on);
  };
  // One digit sits in the middle of the badge; two share it, the overflow mark after them.
  auto place = [](engine::Image* img, float x) {
    if (img) img->rectTransform().SetAnchoredPosition({x, img->rectTransform().anchoredPosition().y});
  };
  // Examples: 7 stands alone at 0; 42 puts its digits at -15 and 15; 120 reads 99 with the mark at
  // 34, its digits moved left to make room.
  place(first, n < 10 ? 0.0f : n > 99 ? -26.0f : -15.0f);
  place(second, n > 99 ? 4.0f : 15.0f);
  place(over, 34.0f);
  if (n > 99) {
    show(second, true);
    show(over, true);
    digit(first, 9);
    digit(second, 9);
  } else if (n < 10) {
    show(second, false);
    show(over, false);
    digit(first, n);
  } else {
    show(second, true);
    show(over, false);
    digit(first, n / 10);
    digit(second, n % 10);
  }
}

void ChestPageManager::Show() {
  for (int k = 0; k < kKinds; ++k) {
    // Refreshed before the check for empty stock, so the counts are right even when the page stays
    // closed.
    if (SelectChestButton* b = chestButtons[static_cast<size_t>(k)].get()) b->SetAmount(allChests[static_cast<size_t>(k)]);
  }
  if (std::all_of(allChests.begin(), allChests.end(), [](int c) { return c <= 0; })) return;
  if (ChestPageLootScreen* l = loot.get()) l->gameObject().SetActive(false);
  if (engine::GameObject* view = chestPage.get()) view->SetActive(true);
  // Switched off only once the page is sure to open; HardClose switches it on again.
  MouseInfo::canDragg = false;
  if (engine::GameObject* root = all.get()) root->SetActive(true);
  // Each visit collects its own rings; leftovers would make Close list them again.
  allCollectedItems.clear();
  ShowChest();
}

void ChestPageManager::ShowChest() {
  // Goes from Minor upwards, so the lowest kind in stock comes first although the base button
  // shows the highest.
  for (int k = 0; k < kKinds; ++k) {
    if (allChests[static_cast<size_t>(k)] > 0) {
      OpenChest(k, false);
      return;
    }
  }
  Close();
}

void ChestPageManager::OpenChest(int type, bool) {
  if (GetChestAmount(type) <= 0) return;
  if (ChestPageOpeScreen* s = openScreen.get()) s->Show(type);
}

void ChestPageManager::Close() {
  ChestPageManager* m = inst.get();
  if (!m) return;
  // The list stays filled here, so leaving the gained rings needs HardClose; another Close would
  // show them once more.
  if (!m->allCollectedItems.empty()) {
    if (engine::GameObject* view = m->chestPage.get()) view->SetActive(false);
    if (ChestPageLootScreen* l = m->loot.get()) l->Show(m->allCollectedItems);
  } else {
    m->HardClose();
  }
}

void ChestPageManager::HardClose() {
  if (engine::GameObject* root = all.get()) root->SetActive(false);
  MouseInfo::canDragg = true;
}

void ChestPageManager::ChangeChestAmount(int type, bool every) {
  ChestPageManager* m = inst.get();
  if (!m || type < 0 || type >= kKinds) return;
  int& count = m->allChests[static_cast<size_t>(type)];
  // From three chests, one opening leaves 2 and opening all leaves 0; the count never drops below
  // zero.
  count = every ? 0 : std::max(0, count - 1);
  if (SelectChestButton* b = m->chestButtons[static_cast<size_t>(type)].get()) b->SetAmount(count);
  m->UpdateButtonState();
}

void ChestPageManager::PlayAudio(int i) {
  ChestPageManager* m = inst.get();
  engine::AudioSource* source = m ? m->audioSource.get() : nullptr;
  if (!source) return;
  // 1 picks the falling chest, 2 the opening one; another number plays the clip set last.
  if (i == 1) source->SetClip(m->chestFallClip);
  if (i == 2) source->SetClip(m->chestOpenClip);
  source->Play();
}

void ChestPageManager::LoadData(const Base::SaveFile& file) {
  const std::vector<int>& stored = file.itemSaveFile.chests;
  // The reader has already made a list of any other length three counts, none negative.
  if (!stored.empty()) {
    // Cleared first, so a kind the list does not reach counts as zero. An empty list skips this
    // and leaves the present counts alone.
    allChests = {};
    for (size_t k = 0; k < allChests.size() && k < stored.size(); ++k) allChests[k] = std::max(0, stored[k]);
  }
  UpdateButtonState();
}

void ChestPageManager::SaveData(Base::SaveFile& file) {
  file.itemSaveFile.chests.assign(allChests.begin(), allChests.end());
}
