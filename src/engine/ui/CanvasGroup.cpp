#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Visits the enabled groups from `go` upwards until one ignores its parents.
template <typename Fn>
void ForGroups(const GameObject& go, Fn&& fn) {
  for (const GameObject* g = &go; g; g = g->parent()) {
    bool stop = false;
    // Asked for every selectable every frame: no list of the groups.
    g->ForEachComponent<CanvasGroup>([&](CanvasGroup& group) {
      if (!group.enabled()) return;
      fn(group);
      stop = stop || group.ignoreParentGroups;
    });
    if (stop) return;
  }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

float CanvasGroup::AlphaAt(const GameObject& go) {
  float a = 1.0f;
  ForGroups(go, [&](const CanvasGroup& g) { a *= g.alpha_; });
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject& go) {
  bool ok = true;
  ForGroups(go, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
  return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& go) {
  bool ok = true;
  ForGroups(go, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
  return ok;
}

}  // namespace engine
