/*
 * Fills, opens and closes the tile sheet, which has two ways in: a tap on an empty tile, or a
 * building's page. The page reference tells them apart, and the closing steps depend on it: with a
 * page set, that page returns, otherwise the base screen's UI does. Both ways share Open, and both
 * closing buttons end in Close after the panel has animated out.
 */
#include "game/base/grid/GridInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/grid/BaseGrid.h"
#include "game/base/grid/GridManager.h"
#include "game/shell/ui/PanelCloserOpener.h"
#include "game/shell/ui/UIAnimator.h"
#include "game/shell/ui/UIExtentions.h"

namespace Base {

engine::Color GridInfo::ModifierColor(float modifier) {
  if (modifier < 1.0f) return engine::Color(1, 0, 0, 1);
  if (modifier > 1.0f) return engine::Color(0, 1, 0, 1);
  return engine::Color::white();
}

// Keeps the panel's resting place, whose y both animations use. It must be called while the panel
// is still there, before the first opening.
void GridInfo::SetStartPosition() {
  if (auto* g = all.get()) startPos = engine::RectTransform::Of(g->gameObject()).anchoredPosition();
}

void GridInfo::Show(BaseGrid& tile) {
  GridInfo* sheet = inst.get();
  if (!sheet) return;
  // Forgets a page left from an earlier opening, so that closing does not bring it back.
  sheet->buildingOnGrid.reset();
  sheet->Open(tile, true);
  const bool canUnlock = tile.state == BaseGrid::State::Locked && GridManager::CanUnlock(tile.rowIndex);
  // BaseGrid::Click lets a locked tile through only when it can be unlocked, so for taps the other
  // text means a tile that is already unlocked.
  if (auto* t = sheet->buttonText.get()) t->text = canUnlock ? kUnlock : kUnlocked;
  if (auto* b = sheet->button.get()) b->SetInteractable(canUnlock);
  PanelCloserOpener::CloseOtherOnOpen(sheet, true);
}

void GridInfo::ShowGridFromBuilding(BaseGrid& tile, engine::GameObject& page) {
  GridInfo* sheet = inst.get();
  // Returns before the page is hidden: without a sheet to close, nothing would show it again.
  if (!sheet) return;
  sheet->buildingOnGrid = engine::Ref<engine::GameObject>(&page);
  page.SetActive(false);
  sheet->Open(tile, false);
  if (auto* t = sheet->buttonText.get()) t->text = kUnlocked;
  if (auto* b = sheet->button.get()) b->SetInteractable(false);
}

void GridInfo::Open(BaseGrid& tile, bool coloured) {
  currentGrid = engine::Ref<BaseGrid>(&tile);
  engine::CanvasGroup* group = all.get();
  if (!group) return;
  // The panel was switched off by Close or by the layout, so it is switched on before it animates
  // in.
  group->gameObject().SetActive(true);
  UIAnimator::AnimateUIIn(*group, startPos.y);
  const GridData* kind = tile.data;
  if (!kind) return;
  if (auto* t = nameText.get()) UIExtentions::SetTextAll(t->gameObject(), kind->name(), -1);
  if (auto* i = sprite.get()) i->sprite = kind->gridInfoSprite;
  for (int m = 0; m < GridData::kModifiers; ++m) {
    engine::Text* label = descriptions[static_cast<size_t>(m)].get();
    if (!label) continue;
    const float value = kind->modifier[static_cast<size_t>(m)];
    label->text = UIExtentions::ToPercent(value, 0);
    label->color = coloured ? ModifierColor(value) : engine::Color::white();
  }
}

void GridInfo::Unlock() {
  PanelCloserOpener::ShowUI();
  // The tile is named by its index, and the manager applies the unlock rules and changes the
  // state.
  if (BaseGrid* tile = currentGrid.get()) GridManager::UnlockGrid(tile->positionIndex);
  engine::CanvasGroup* group = all.get();
  if (!group) return;
  UIAnimator::AnimateUIOut(*group, startPos.y, [this] { Close(); });
}

void GridInfo::OnClickClose() {
  engine::CanvasGroup* group = all.get();
  // A panel that is already hidden is not animated out a second time.
  if (!group || !group->gameObject().activeSelf()) return;
  UIAnimator::AnimateUIOut(*group, startPos.y, [this] {
    // Tested before Close, which clears the page reference; the other way round the UI would be
    // shown even when the building page returns.
    if (!buildingOnGrid) PanelCloserOpener::ShowUI();
    Close();
  });
}

void GridInfo::Close() {
  if (auto* page = buildingOnGrid.get()) page->SetActive(true);
  buildingOnGrid.reset();
  if (auto* g = all.get()) g->gameObject().SetActive(false);
}

}  // namespace Base
