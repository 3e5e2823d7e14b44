/*
 * Runs the end screen's chest step as a chain in which each animation or tap arms the next. Show
 * picks the entrance for one or several chests, and its last landing arms OnClick; ClickToOpen
 * fires that, the chests open, and ShowRings builds hidden tiles that RevealTiles uncovers one at
 * a time. The next tap builds the full list, and BackToBase passes the rings to the callback kept
 * since Show. `canClick` and `allItemsAreShown` decide what a tap does, so taps during an
 * animation do nothing. Tween callbacks check a Ref first, because the manager or a view may be
 * gone by then.
 */
#include "game/run/chests/InGameChestManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/heroes/ui/InventorySlot.h"
#include "game/run/chests/ChestViews.h"
#include "game/shell/ui/RadialLayoutGroup.h"

namespace {

using engine::Ease;
using engine::Tweens;

constexpr float kDrop = 1000.0f;
constexpr float kSingleRestY = 180.0f;
constexpr float kRowGap = 12.0f;

}  // namespace

void InGameChestManager::GainChest(ItemChest chest) {
  if (InGameChestManager* m = inst.get()) m->allChests.push_back(std::move(chest));
}

std::vector<ItemChest> InGameChestManager::GetTopChests(const std::vector<ItemChest>& won) {
  std::vector<ItemChest> sorted = won;
  // The sort is stable, so chests of one kind stay in order of winning: types 0, 2, 0, 1, 2 come
  // out as both 2s and the 1, with the two 0s cut off.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const ItemChest& a, const ItemChest& b) { return static_cast<int>(a.Type()) > static_cast<int>(b.Type()); });
  if (sorted.size() > static_cast<size_t>(kShownChests)) sorted.erase(sorted.begin() + kShownChests, sorted.end());
  return sorted;
}

std::vector<Item> InGameChestManager::OpenAllChests(const std::vector<ItemChest>& won) {
  std::vector<Item> out;
  // One pass over the chests per tier gives the order without a sort; a ring is collected in the
  // pass that matches its tier, so tiers 0 to 2 are picked up.
  for (int tier = 2; tier >= 0; --tier) {
    for (const ItemChest& chest : won) {
      for (const Item& ring : chest.itemsContained) {
        if (ring.tier == tier) out.push_back(ring);
      }
    }
  }
  return out;
}

float InGameChestManager::RevealInterval(int tiles) {
  if (tiles <= 0) return 0.3f;
  // ShowRings builds at most 8 tiles, and 3 / 8 = 0.375 is above the upper bound, so they get 0.3;
  // the quotient itself counts between 10 and 30 tiles, where 20 give 0.15.
  return std::clamp(3.0f / static_cast<float>(tiles), 0.1f, 0.3f);
}

void InGameChestManager::Show(std::function<void(std::vector<Item>)> backTobase) {
  InGameChestManager* m = inst.get();
  if (!m) {
    if (backTobase) backTobase({});
    return;
  }
  m->backToBase = std::move(backTobase);
  if (m->allChests.empty()) {
    if (m->backToBase) m->backToBase({});
  } else if (m->allChests.size() == 1 || m->chests.size() < 2) {
    // Also taken for several chests when the scene has fewer than two views: the first chest won
    // then stands for them, and ShowRings still opens them all.
    m->ShowOne();
  } else {
    m->ShowMany();
  }
}

void InGameChestManager::ShowOne() {
  for (size_t i = 1; i < chests.size(); ++i) {
    if (auto* c = chests[i].get()) c->gameObject().SetActive(false);
  }
  topChests = {allChests.front()};
  EndscreenComponents::ChestItem* view = chests.empty() ? nullptr : chests[0].get();
  engine::CanvasGroup* overlay = all.get();
  if (!view || !overlay) {
    // Nothing to animate: the chest opens at the first tap.
    canClick = true;
    OnClick = [this] { ShowRings(); };
    return;
  }
  engine::RectTransform& rt = view->Init(allChests.front().Type());
  view->gameObject().SetActive(true);
  // Parked out of its place first; the fall to kSingleRestY begins only when the overlay has faded
  // in.
  rt.SetAnchoredPosition({0.0f, kDrop});
  overlay->gameObject().SetActive(true);
  overlay->SetAlpha(0.0f);
  engine::Ref<InGameChestManager> self(this);
  engine::Ref<EndscreenComponents::ChestItem> chest(view);
  Tweens::Fade(*overlay, 1.0f, 0.5f).SetEase(Ease::InOutSine).SetUnscaled(true).OnComplete([self, chest] {
    EndscreenComponents::ChestItem* c = chest.get();
    if (!c) return;
    c->PlayFallSound();
    Tweens::AnchorPosY(engine::RectTransform::Of(c->gameObject()), kSingleRestY, 0.75f)
        .SetEase(Ease::OutBounce)
        .SetUnscaled(true)
        .OnComplete([self] {
          if (InGameChestManager* m = self.get()) {
            m->canClick = true;
            m->OnClick = [m] { m->OpenOne(); };
          }
        });
  });
}

void InGameChestManager::ShowMany() {
  topChests = GetTopChests(allChests);
  const size_t n = std::min(topChests.size(), chests.size());
  for (size_t i = n; i < chests.size(); ++i) {
    if (auto* c = chests[i].get()) c->gameObject().SetActive(false);
  }
  std::vector<float> restY(n, 0.0f);
  for (size_t i = 0; i < n; ++i) {
    EndscreenComponents::ChestItem* view = chests[i].get();
    if (!view) continue;
    engine::RectTransform& rt = view->Init(topChests[i].Type());
    view->gameObject().SetActive(true);
    // The rest height comes from the placed view, so it must be read before the next line lifts
    // it.
    restY[i] = rt.anchoredPosition().y;
    rt.SetAnchoredPosition({rt.anchoredPosition().x, restY[i] + kDrop});
  }
  engine::CanvasGroup* overlay = all.get();
  engine::Ref<InGameChestManager> self(this);
  auto drop = [self, n, restY] {
    InGameChestManager* m = self.get();
    if (!m) return;
    for (size_t i = 0; i < n; ++i) {
      EndscreenComponents::ChestItem* c = m->chests[i].get();
      if (!c) continue;
      const bool last = i + 1 == n;
      engine::Ref<EndscreenComponents::ChestItem> chest(c);
      // Starts are 0.3 s apart: three chests begin at 0, 0.3 and 0.6 s and land at 0.75, 1.05 and
      // 1.6 s, so the last one lands after the others and can arm the tap for all.
      engine::Tween& t = Tweens::AnchorPosY(engine::RectTransform::Of(c->gameObject()), restY[i], last ? 1.0f : 0.75f)
                             .SetEase(Ease::OutBounce)
                             .SetDelay(0.3f * static_cast<float>(i))
                             .SetUnscaled(true);
      // The fall sound starts with the move, after its delay.
      Tweens::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 0.0f)
          .SetDelay(0.3f * static_cast<float>(i))
          .SetUnscaled(true)
          .OnComplete([chest] {
            if (auto* v = chest.get()) v->PlayFallSound();
          });
      if (last) {
        t.OnComplete([self] {
          if (InGameChestManager* mm = self.get()) {
            mm->canClick = true;
            mm->OnClick = [mm] { mm->OpenMany(); };
          }
        });
      }
    }
  };
  if (!overlay) {
    drop();
    return;
  }
  overlay->gameObject().SetActive(true);
  overlay->SetAlpha(0.0f);
  Tweens::Fade(*overlay, 1.0f, 0.5f).SetEase(Ease::InOutSine).SetUnscaled(true).OnComplete(drop);
}

void InGameChestManager::ClickToOpen() {
  if (canClick) {
    // Cleared before the call, so a second tap while the chests open can't start them again.
    canClick = false;
    if (OnClick) OnClick();
  } else if (allItemsAreShown) {
    allItemsAreShown = false;
    ShowList();
  }
}

void InGameChestManager::OpenOne() {
  engine::Ref<InGameChestManager> self(this);
  if (EndscreenComponents::ChestItem* c = chests.empty() ? nullptr : chests[0].get()) {
    c->Open(0, [self] {
      if (InGameChestManager* m = self.get()) m->ShowRings();
    });
  } else {
    ShowRings();
  }
}

void InGameChestManager::OpenMany() {
  engine::Ref<InGameChestManager> self(this);
  const size_t n = std::min(topChests.size(), chests.size());
  for (size_t i = 0; i < n; ++i) {
    EndscreenComponents::ChestItem* c = chests[i].get();
    if (!c) continue;
    std::function<void()> onLast;
    // Opening takes 0.3 s longer per index, so of three chests the last opens at 1.6 s, after the
    // others at 1 and 1.3 s. Only it carries the callback, so ShowRings runs once.
    if (i + 1 == n) {
      onLast = [self] {
        if (InGameChestManager* m = self.get()) m->ShowRings();
      };
    }
    c->Open(static_cast<int>(i), onLast);
  }
}

void InGameChestManager::ShowRings() {
  // Takes every won chest, not just the shown ones. The result is already best tier first, so
  // cutting it at eight leaves the best rings for the tiles.
  allItems = OpenAllChests(allChests);
  const size_t shown = std::min(allItems.size(), static_cast<size_t>(MAX_NUMBER_OF_ITEM_TO_SHOW));
  createdItems.clear();
  engine::Transform* parent = itemParent.get();
  for (size_t i = 0; i < shown && parent; ++i) {
    EndScreenChestItem& tile = EndScreenChestItem::Build(*parent);
    tile.Create(allItems[i]);
    createdItems.push_back(&tile);
  }
  if (RadialLayoutGroup* arc = layoutGroup.get()) {
    // Left to right along the arc's lower side, centred below the chests.
    const float spread = kArcStep * static_cast<float>(shown > 0 ? shown - 1 : 0);
    // Eight tiles spread over 7 * 18 = 126 degrees, starting at 207 so that 270 is the middle; a
    // single tile has no spread and sits at 270.
    arc->MinAngle = 0.0f;
    arc->MaxAngle = spread;
    arc->StartAngle = 270.0f - 0.5f * spread;
    arc->CalculateLayoutInputHorizontal();
  }
  StartCoroutine(RevealTiles());
}

engine::Routine InGameChestManager::RevealTiles() {
  const float interval = RevealInterval(static_cast<int>(createdItems.size()));
  while (true) {
    // Tiles destroyed in the meantime are dropped, so the loop still ends and the tap for the list
    // is armed.
    std::erase_if(createdItems, [](const engine::Ref<EndScreenChestItem>& t) { return !t; });
    if (createdItems.empty()) {
      allItemsAreShown = true;
      co_return;
    }
    co_await engine::WaitForSecondsRealtime(interval);
    const int pick = engine::Random::Range(0, static_cast<int>(createdItems.size()));
    // The tile may have been destroyed during the wait, hence this second check; it leaves the
    // list either way, so every pass shortens it.
    if (EndScreenChestItem* tile = createdItems[static_cast<size_t>(pick)].get()) tile->Show();
    createdItems.erase(createdItems.begin() + pick);
  }
}

void InGameChestManager::ShowList() {
  listRows = 0;
  engine::Transform* parent = slotParent.get();
  if (parent) {
    // Rows from the top of the list down; the list grows to hold them all (it scrolls).
    engine::RectTransform& list = engine::RectTransform::Of(parent->gameObject());
    const float rowStep = InventorySlot::kDefaultHeight + kRowGap;
    // The list grows but never shrinks here, and its height is read only afterwards, because the
    // rows are placed from the resized top edge.
    list.SetSizeDelta({list.sizeDelta().x, std::max(list.sizeDelta().y, rowStep * static_cast<float>(allItems.size()))});
    const float top = 0.5f * list.rect().height;
    for (const Item& ring : allItems) {
      InventorySlot& row = InventorySlot::Create(*parent, {list.rect().width, InventorySlot::kDefaultHeight});
      engine::RectTransform::Of(row.gameObject())
          .SetAnchoredPosition({0.0f, top - rowStep * (static_cast<float>(listRows) + 0.5f)});
      row.SetData(ring, nullptr);
      ++listRows;
    }
  } else {
    listRows = static_cast<int>(allItems.size());
  }
  if (engine::CanvasGroup* g = slotGroup.get()) {
    g->gameObject().SetActive(true);
    g->SetAlpha(0.0f);
    Tweens::Fade(*g, 1.0f, 1.0f).SetEase(Ease::InOutSine).SetUnscaled(true);
  }
}

void InGameChestManager::BackToBase() {
  if (backToBase) {
    // Moved out and cleared before the call, so a second press, or a callback that leads back
    // here, doesn't run it again. The explicit null is needed because a moved-from std::function
    // is left in an unspecified state.
    auto callback = std::move(backToBase);
    backToBase = nullptr;
    callback(allItems);
  }
}
