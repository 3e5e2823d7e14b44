/*
 * Fills price rows and slides the sheets of the building page in and out. SetStartPosition has to
 * record a sheet's resting place before the first slide, because both slides pass that y to the
 * animator. Whether a sheet is open is read from the active flag of its canvas group's object, so
 * there is no second state to keep in step.
 */
#include "game/base/page/BuildingSheet.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/resources/ResourceManager.h"
#include "game/shell/ui/UIAnimator.h"
#include "game/shell/ui/UIExtentions.h"

namespace Base {

bool CostRow::Show(const ResourceAmounts& costs, bool againstWallet) const {
  bool payable = true;
  int shownCount = 0;
  // Counted ahead of the layout loop, because each slot's x depends on how many prices will show.
  for (int r = 0; r < kCosts; ++r) shownCount += costs[static_cast<size_t>(r)] >= 1;
  int slot = 0;
  for (int r = 0; r < kCosts; ++r) {
    const int cost = costs[static_cast<size_t>(r)];
    const bool shown = cost >= 1;
    engine::GameObject* row = rows[static_cast<size_t>(r)].get();
    if (row) row->SetActive(shown);
    if (!shown) continue;
    if (row) {
      // At step 100, three shown prices sit at -100, 0 and 100 from the middle, and two at -50 and
      // 50.
      const float x = middle.x + (static_cast<float>(slot++) - 0.5f * static_cast<float>(shownCount - 1)) * step;
      engine::RectTransform::Of(*row).SetAnchoredPosition({x, middle.y});
    }
    // A wallet that holds exactly the price can pay it.
    const bool short_ = againstWallet && ResourceManager::GetResourceAmount(static_cast<Resource>(r)) < static_cast<float>(cost);
    payable = payable && !short_;
    if (engine::Text* t = amounts[static_cast<size_t>(r)].get()) {
      t->text = UIExtentions::TEMPToResourceText(cost);
      t->color = short_ ? kShort : engine::Color::white();
    }
  }
  return payable;
}

void BuildingSheet::SetStartPosition() {
  if (engine::CanvasGroup* g = group.get()) startPos = engine::RectTransform::Of(g->gameObject()).anchoredPosition();
}

bool BuildingSheet::IsOpen() const {
  const engine::CanvasGroup* g = group.get();
  return g && g->gameObject().activeSelf();
}

void BuildingSheet::SlideIn() {
  engine::CanvasGroup* g = group.get();
  if (!g) return;
  g->gameObject().SetActive(true);
  UIAnimator::AnimateUIIn(*g, startPos.y);
}

void BuildingSheet::SlideOut(std::function<void()> then) {
  engine::CanvasGroup* g = group.get();
  // A sheet under a page that is already hidden goes at once: nothing would draw the slide.
  if (!g || !g->gameObject().activeInHierarchy()) {
    if (g) g->gameObject().SetActive(false);
    if (then) then();
    return;
  }
  // The sheet is looked up again when the slide ends, and `then` runs even if the object is gone
  // by that time.
  engine::Ref<engine::GameObject> sheet(&g->gameObject());
  UIAnimator::AnimateUIOut(*g, startPos.y, [sheet, then = std::move(then)] {
    if (engine::GameObject* s = sheet.get()) s->SetActive(false);
    if (then) then();
  });
}

}  // namespace Base
