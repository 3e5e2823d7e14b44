/*
 * Runs one chest on the chest page from its fall to its exit, then lists the gained rings. Show
 * resets the screen, animation messages bring up the open buttons and later open the chest, and
 * taps move skipState from revealing to shown to leaving. RemoveCurrentChest then hands control
 * back to the manager's ShowChest. The rings go into the inventory and also into the manager's
 * allCollectedItems, while the screen keeps only references to the tiles it built. Tweens and
 * waits run in real time, so a paused game clock does not hold them up.
 */
#include "game/heroes/chests/ChestPageScreens.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/heroes/ItemChest.h"
#include "game/heroes/chests/ChestPageManager.h"
#include "game/heroes/inventory/InventoryManager.h"
#include "game/heroes/ui/InventorySlot.h"
#include "game/heroes/ui/RingList.h"
#include "game/run/chests/ChestViews.h"
#include "game/shell/ui/UIAnimator.h"

// --- SelectChestButton ---------------------------------------------------------------------

void SelectChestButton::SetAmount(int count) {
  // A count of 0 hides the badge and dims the button to 0.4; a count of 2 shows the badge with "2"
  // at full opacity.
  if (engine::GameObject* badge = amount.get()) badge->SetActive(count > 0);
  if (engine::Text* t = amountText.get()) t->text = std::to_string(count);
  if (engine::CanvasGroup* g = look.get()) g->SetAlpha(count > 0 ? 1.0f : 0.4f);
}

void SelectChestButton::ClickOne() {
  ChestPageManager* m = manager.get();
  if (!m) return;
  // Another kind is chosen only before the chest on screen opens: its rings stay until it goes.
  if (const ChestPageOpeScreen* s = m->openScreen.get(); s && s->opened()) return;
  m->OpenChest(index, false);
}

// --- ChestPageOpeScreen --------------------------------------------------------------------

void ChestPageOpeScreen::Awake() {
  // The chest's animation calls these by name, so the strings must match the names of its events.
  DefineMessage("AllowToOpen", [this] { AllowToOpen(); });
  DefineMessage("OpenInAnimator", [this] { OpenInAnimator(); });
}

// Puts the screen back to its unopened state, whatever the previous chest left behind. A kind
// outside the table is refused before anything changes, because it indexes the sprite arrays
// below.
void ChestPageOpeScreen::Show(int kind) {
  if (kind < 0 || kind >= ChestPageManager::kKinds) return;
  const size_t k = static_cast<size_t>(kind);
  if (engine::GameObject* t = top.get()) t->SetActive(false);
  if (engine::GameObject* b = openButtons.get()) b->SetActive(false);
  if (engine::GameObject* c = clickToProceed.get()) c->SetActive(false);
  gameObject().SetActive(true);
  skipState = 0;
  opened_ = false;
  if (engine::RectTransform* chest = fullChest.get()) {
    // Falls in from above and bounces to rest, in real time like the reveal.
    chest->SetAnchoredPosition({0.0f, chestY + kFallHeight});
    // The chest starts 760 units above chestY and lands there after 0.6 seconds.
    engine::Tweens::AnchorPosY(*chest, chestY, kFallTime).SetEase(engine::Ease::OutBounce).SetUnscaled(true);
  }
  if (engine::Animator* a = ar.get()) {
    a->SetEnabled(true);
    a->Play("Enter", 0, 0.0f);
  }
  ChestPageManager::PlayAudio(1);
  chestRarity = kind;
  if (engine::Image* f = chestFront.get()) f->sprite = chestWholeSprites[k];
  if (engine::Image* t = chestTop.get()) t->sprite = chestTopSprites[k];
}

void ChestPageOpeScreen::AllowToOpen() {
  if (engine::GameObject* b = openButtons.get()) b->SetActive(true);
}

// Only starts the animation and remembers the choice: the rings are granted later, when the
// animation sends OpenInAnimator. That message carries no argument, so openAll has to hold the
// answer until then. Hiding the buttons keeps a second tap from restarting the opening.
void ChestPageOpeScreen::StartOpening(bool all) {
  openAll = all;
  ChestPageManager::PlayAudio(2);
  if (engine::Animator* a = ar.get()) a->Play("Open", 0, 0.0f);
  if (engine::CanvasGroup* g = group.get()) UIAnimator::AnimateUIOutSide(*g, groupX);
  if (engine::GameObject* b = openButtons.get()) b->SetActive(false);
}

void ChestPageOpeScreen::OpenInAnimator() {
  if (openAll) {
    OpenAll();
  } else {
    OpenChest();
  }
}

// Opens a single chest of the current kind: swaps the art, grants the rings, takes the chest off
// the count, lays out one tile per ring and starts the timed reveal.
void ChestPageOpeScreen::OpenChest() {
  if (chestRarity < 0) return;
  const size_t k = static_cast<size_t>(chestRarity);
  if (engine::GameObject* t = top.get()) t->SetActive(true);
  if (engine::Image* lid = chestTop.get()) {
    // The lid springs off and fades as the chest opens.
    engine::RectTransform& rt = lid->rectTransform();
    // An earlier opening left the lid transparent and 160 units too high, so colour and height are
    // restored before the new tweens start.
    lid->color = engine::Color::white();
    rt.SetAnchoredPosition({rt.anchoredPosition().x, lidY});
    engine::Tweens::AnchorPosY(rt, lidY + kLidRise, kLidTime).SetEase(engine::Ease::OutCubic).SetUnscaled(true);
    engine::Tweens::Fade(*lid, 0.0f, kLidTime).SetUnscaled(true);
  }
  if (engine::Image* f = chestFront.get()) f->sprite = chestHalfSprites[k];
  if (engine::GameObject* c = clickToProceed.get()) c->SetActive(true);
  // Page kinds start at 0 and the matching chest types at 3, so kinds 0, 1 and 2 become types 3, 4
  // and 5. Reordering the ChestType enum would break this cast.
  ItemChest chest(static_cast<ItemChest::ChestType>(chestRarity + 3), 1.0f);
  std::vector<Item>& rings = chest.OpenChest();
  // In the inventory before any is shown: a save taken mid-reveal already holds them.
  InventoryManager::GainItems(rings);
  ChestPageManager::ChangeChestAmount(chestRarity, false);
  ChestPageManager* m = manager.get();
  if (m) m->allCollectedItems.insert(m->allCollectedItems.end(), rings.begin(), rings.end());
  // Drops the references only; the tiles themselves are destroyed in ClearItems.
  createdItems.clear();
  if (engine::Transform* parent = itemParent.get()) {
    // Centres the row on the parent. With three rings left is -0.5 * 200 * 2 = -200, so the tiles
    // stand at -200, 0 and 200.
    const float left = -0.5f * kTileStep * static_cast<float>(rings.size() - 1);
    for (size_t i = 0; i < rings.size(); ++i) {
      EndScreenChestItem& tile = EndScreenChestItem::Build(*parent);
      engine::RectTransform::Of(tile.gameObject()).SetAnchoredPosition({left + kTileStep * static_cast<float>(i), 0.0f});
      tile.Create(rings[i]);
      createdItems.push_back(&tile);
    }
  }
  // From here taps reach ClickToSkip's states and the side buttons stop switching kind, until the
  // next Show clears the flag.
  opened_ = true;
  if (reveal_) StopCoroutine(reveal_);
  reveal_ = StartCoroutine(Reveal());
}

engine::Routine ChestPageOpeScreen::Reveal() {
  // Works on a copy, so tiles can be struck off as they appear while createdItems stays complete
  // for CompleteShowItems and ClearItems.
  std::vector<engine::Ref<EndScreenChestItem>> hidden = createdItems;
  if (engine::GameObject* c = clickToProceed.get()) c->SetActive(true);
  while (!hidden.empty()) {
    co_await engine::WaitForSecondsRealtime(kRevealInterval);
    // The upper bound is exclusive, so the pick is a valid index. Removing the shown tile means
    // none is drawn twice: three rings take three waits, 1.2 seconds in total.
    const int pick = engine::Random::Range(0, static_cast<int>(hidden.size()));
    if (EndScreenChestItem* tile = hidden[static_cast<size_t>(pick)].get()) tile->Show();
    hidden.erase(hidden.begin() + pick);
  }
  reveal_ = {};  // done: nothing left to stop
  CompleteShowItems();
}

// Reached both by a tap during the reveal and by the reveal's own end. Tiles that are already
// visible get Show again, so that call must stand being repeated.
void ChestPageOpeScreen::CompleteShowItems() {
  if (reveal_) StopCoroutine(reveal_);
  reveal_ = {};
  for (auto& tile : createdItems) {
    if (EndScreenChestItem* t = tile.get()) t->Show();
  }
  skipState = 1;
}

void ChestPageOpeScreen::ClickToSkip() {
  // Before the chest opens there is nothing to show, and leaving then would skip the chest.
  if (!opened_) return;
  // The first tap finishes the reveal and the second leaves. State 2 matches neither branch, so
  // further taps during the slide cannot start it again.
  if (skipState == 0) {
    CompleteShowItems();
  } else if (skipState == 1) {
    RemoveCurrentChest();
    skipState = 2;
  }
}

// Slides the chest and the ring grid 400 units left while the side buttons return, then asks the
// manager for the next chest. The animator is off during the slide and comes back on before
// ShowChest.
void ChestPageOpeScreen::RemoveCurrentChest() {
  if (engine::Animator* a = ar.get()) a->SetEnabled(false);
  engine::RectTransform* grid = gainedItemsGrid.get();
  engine::RectTransform* chest = fullChest.get();
  // Read before the slide starts, since this is the place the grid returns to for the next chest.
  const float gridX = grid ? grid->anchoredPosition().x : 0.0f;
  if (engine::CanvasGroup* g = group.get()) UIAnimator::AnimateUIInSide(*g, groupX);
  if (grid) engine::Tweens::AnchorPosX(*grid, gridX - kSlide, kSlideTime).SetEase(engine::Ease::OutCubic).SetUnscaled(true);
  engine::Ref<ChestPageOpeScreen> self(this);
  // Runs when the slide ends, by which time the screen may be gone; the weak handle is checked
  // instead of capturing a bare pointer.
  auto next = [self, gridX] {
    ChestPageOpeScreen* s = self.get();
    if (!s) return;
    if (engine::Animator* a = s->ar.get()) a->SetEnabled(true);
    if (ChestPageManager* m = s->manager.get()) m->ShowChest();
    if (engine::RectTransform* g = s->gainedItemsGrid.get()) g->SetAnchoredPosition({gridX, g->anchoredPosition().y});
    s->ClearItems();
  };
  // With no chest to slide there is no tween to report completion, so the next step runs at once.
  if (!chest) {
    next();
    return;
  }
  engine::Tweens::AnchorPosX(*chest, chest->anchoredPosition().x - kSlide, kSlideTime)
      .SetEase(engine::Ease::OutCubic)
      .SetUnscaled(true)
      .OnComplete(next);
}

// Opens the kind's whole stock in one go without building tiles. The rings show up later through
// allCollectedItems.
void ChestPageOpeScreen::OpenAll() {
  if (chestRarity < 0) return;
  const size_t k = static_cast<size_t>(chestRarity);
  if (engine::GameObject* t = top.get()) t->SetActive(false);
  if (engine::Image* f = chestFront.get()) f->sprite = chestHalfSprites[k];
  if (engine::GameObject* c = clickToProceed.get()) c->SetActive(true);
  ChestPageManager* m = manager.get();
  // Without a manager the count is 0, so the loop body may use m unchecked. The count is read
  // before ChangeChestAmount takes the chests away.
  const int count = m ? m->GetChestAmount(chestRarity) : 0;
  for (int i = 0; i < count; ++i) {
    ItemChest chest(static_cast<ItemChest::ChestType>(chestRarity + 3), 1.0f);
    InventoryManager::GainItems(chest.itemsContained);
    m->allCollectedItems.insert(m->allCollectedItems.end(), chest.itemsContained.begin(), chest.itemsContained.end());
  }
  ChestPageManager::ChangeChestAmount(chestRarity, true);
  opened_ = true;
  // No reveal is pending, so the next tap goes straight on to leaving.
  skipState = 1;
}

void ChestPageOpeScreen::ClearItems() {
  for (auto& tile : createdItems) {
    if (EndScreenChestItem* t = tile.get()) engine::Destroy(t->gameObject());
  }
  createdItems.clear();
  // Tiles of a chest left before they were all listed here go too.
  if (engine::Transform* parent = itemParent.get()) {
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
    // once.
    for (int i = parent->childCount() - 1; i >= 0; --i) engine::Destroy(parent->GetChild(i)->gameObject());
  }
}

// --- ChestPageLootScreen -------------------------------------------------------------------

void ChestPageLootScreen::Show(const std::vector<Item>& items) {
  gameObject().SetActive(true);
  // Rows from an earlier visit go first, and Rewind then readies the list for a fresh fill.
  ClearTrash();
  engine::Transform* rows = slotParent.get();
  if (!rows) return;
  RingList::Rewind(*rows);
  for (size_t i = 0; i < items.size(); ++i) {
    InventorySlot& row = RingList::AddRow(*rows, static_cast<int>(i));
    // No click handler: these rows are for reading only.
    row.SetData(items[i], nullptr);
    trash.push_back(&row);
  }
}

void ChestPageLootScreen::ClearTrash() {
  for (auto& row : trash) {
    if (InventorySlot* s = row.get()) engine::Destroy(s->gameObject());
  }
  trash.clear();
}

void ChestPageLootScreen::Exit() {
  gameObject().SetActive(false);
  ChestPageManager::Close();
}
