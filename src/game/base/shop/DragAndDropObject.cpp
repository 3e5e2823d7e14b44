/*
 * Shows what a dragged building costs and what the tile beneath does to it. Init runs once per
 * ghost to set the picture and lay out the costs; after that DragAndDrop calls SetGridData while
 * the ghost sits on a tile and Hide while it does not. References that are missing are skipped, so
 * a ghost with fewer parts still works.
 */
#include "game/base/shop/DragAndDropObject.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextRenderer.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/grid/GridData.h"
#include "game/base/resources/ResourceManager.h"
#include "game/shell/ui/UIExtentions.h"

namespace Base {

void DragAndDropObject::Init(const B_StaticData& kind, const std::string& sprite) {
  if (auto* s = sr.get()) s->SetSprite(sprite);
  // Only what the kind costs, side by side in the middle.
  const ResourceAmounts cost = kind.BaseCost();
  // The costs are counted first, because centring the row needs the total before the first one is
  // placed.
  int shown = 0;
  for (int r = 0; r < kCosts; ++r) shown += cost[static_cast<size_t>(r)] > 0;
  int slot = 0;
  for (int r = 0; r < kCosts; ++r) {
    engine::TextRenderer* t = costText[static_cast<size_t>(r)].get();
    if (!t) continue;
    const int amount = cost[static_cast<size_t>(r)];
    engine::Transform* entry = t->transform().parent();
    if (entry) entry->gameObject().SetActive(amount > 0);
    if (amount <= 0) continue;
    t->text = UIExtentions::Wordify(static_cast<float>(amount));
    // Three costs land at -0.95, 0 and 0.95, and a single one at 0. `slot` advances only for costs
    // shown, so a resource that is not needed leaves no gap.
    const float x = (static_cast<float>(slot++) - static_cast<float>(shown - 1) * 0.5f) * kCostSpacing;
    if (entry) entry->SetLocalPosition({x, 0, 0});
  }
  if (auto* back = costBack.get()) {
    back->SetSize({static_cast<float>(shown) * kCostSpacing + 0.1f, 0.38f});
    back->gameObject().SetActive(shown > 0);
  }
  Hide();
}

void DragAndDropObject::SetGridData(const GridData& tile, const B_StaticData& kind) {
  if (auto* m = modParent.get()) m->SetActive(true);
  if (auto* t = speedText.get()) t->text = GetText(tile.ConstructionSpeed());
  if (auto* group = resourceParent.get()) group->SetActive(kind.isResource);
  // For a kind that produces nothing the resource row is hidden and its resource is not read.
  if (!kind.isResource) return;
  if (auto* i = icon.get()) i->SetSprite(ResourceManager::GetResourceIcon(kind.resource));
  if (auto* t = resourceText.get()) t->text = GetText(tile.Production(kind.resource));
}

void DragAndDropObject::Hide() {
  if (auto* m = modParent.get()) m->SetActive(false);
}

std::string DragAndDropObject::GetText(float mod) {
  // Rounded rather than cut off, because 1.15 stored as a float lies just under its value and
  // would otherwise show as 14%.
  const long percent = std::lround(std::fabs(mod - 1.0f) * 100.0f);
  return std::string(mod < 1.0f ? "-" : "+") + std::to_string(percent) + "%";
}

}  // namespace Base
