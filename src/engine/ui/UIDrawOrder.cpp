/*
 * Gathers the visible graphics into one batch per sorting canvas, then sorts the batches. Each
 * active root canvas starts a batch, and Walk fills it depth first, opening a further batch at
 * nested canvases that override sorting.
 */
#include "engine/ui/UIDrawOrder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
void Walk(GameObject& go, size_t batch, std::vector<CanvasBatch>& out, bool isRoot) {
  if (!go.activeInHierarchy()) return;
  if (!isRoot) {
    for (Canvas* c : go.GetComponents<Canvas>()) {
      if (c->isActiveAndEnabled() && c->overrideSorting) {
        out.push_back({c, {}});
        // An index stays valid when out grows, where a reference might not. It is passed by value,
        // so the new batch covers this subtree but not later siblings.
        batch = out.size() - 1;
        break;
      }
    }
  }
  for (Graphic* g : go.GetComponents<Graphic>()) {
    if (g->isActiveAndEnabled()) out[batch].graphics.push_back(g);
  }
  for (size_t i = 0; i < go.children().size(); ++i) Walk(*go.children()[i], batch, out, false);
}
}  // namespace

std::vector<CanvasBatch> CollectDrawOrder() {
  std::vector<CanvasBatch> out;
  for (Canvas* c : Canvas::ActiveCanvases()) {
    if (!c->isRootCanvas()) continue;
    out.push_back({c, {}});
    Walk(c->gameObject(), out.size() - 1, out, true);
  }
  // Stability leaves a nested canvas after its parent when their keys are equal.
  std::stable_sort(out.begin(), out.end(), [](const CanvasBatch& a, const CanvasBatch& b) {
    const int ma = a.canvas->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
    const int mb = b.canvas->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
    if (ma != mb) return ma < mb;
    return a.canvas->effectiveSortingOrder() < b.canvas->effectiveSortingOrder();
  });
  return out;
}

}  // namespace engine
