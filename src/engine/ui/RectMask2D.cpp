/*
 * Visits the enabled masks above an object, either intersecting their bounding boxes into one clip
 * rectangle or testing a point against each mask's own rectangle.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
template <typename Fn>
void ForMasksAbove(const GameObject& go, Fn&& fn) {
  // Starts at the parent, so a mask on the object itself does not count.
  for (const GameObject* g = go.parent(); g; g = g->parent()) {
    for (RectMask2D* m : g->GetComponents<RectMask2D>()) {
      if (!m->isActiveAndEnabled()) continue;
      if (auto* rt = g->GetComponent<RectTransform>()) fn(*rt);
    }
  }
}
}  // namespace

std::optional<Rect> RectMask2D::ClipRectFor(const GameObject& go) {
  std::optional<Rect> clip;
  ForMasksAbove(go, [&](const RectTransform& rt) {
    auto corners = rt.GetWorldCorners();
    Vector2 lo{corners[0].x, corners[0].y}, hi = lo;
    for (const Vector3& c : corners) {
      lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
      hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    if (clip) {
      lo = {std::max(lo.x, clip->x), std::max(lo.y, clip->y)};
      hi = {std::min(hi.x, clip->x + clip->width), std::min(hi.y, clip->y + clip->height)};
      // Masks that do not overlap give an empty box instead of a negative size: spans 0 to 30 and
      // 50 to 80 yield lo 50 and hi 30, and hi is raised to 50.
      hi = {std::max(hi.x, lo.x), std::max(hi.y, lo.y)};
    }
    clip = Rect::MinMax(lo, hi);
  });
  return clip;
}

bool RectMask2D::PassesMasks(const GameObject& go, Vector2 screenPoint) {
  bool ok = true;
  ForMasksAbove(go, [&](const RectTransform& rt) { ok = ok && rt.ContainsWorldPoint(screenPoint); });
  return ok;
}

}  // namespace engine
