/*
 * Runs layouts in four passes: widths are gathered bottom-up and applied top-down, then heights
 * likewise. Calculate and Control make those walks, each stopping at an object with no enabled
 * component of the kind it needs. RebuildChanged hashes the inputs below an outermost group and
 * runs the passes only when the result differs from the hash stored on that object's first enabled
 * group.
 */
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {
// Returns a separate list, so callers iterate over a snapshot and not over the component list
// itself.
template <typename T>
std::vector<T*> Enabled(const GameObject& go) {
  std::vector<T*> out;
  for (const auto& c : go.components()) {
    auto* t = dynamic_cast<T*>(c.get());
    if (t && c->isActiveAndEnabled()) out.push_back(t);
  }
  return out;
}

RectTransform* ChildRect(Transform& t, int i) { return t.GetChild(i)->gameObject().GetComponent<RectTransform>(); }

// Children before parents; only below objects that take part in layout.
template <typename Fn>
void Calculate(RectTransform& rt, Fn&& fn) {
  auto elements = Enabled<ILayoutElement>(rt.gameObject());
  if (elements.empty()) return;
  Transform& t = rt.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    if (RectTransform* c = ChildRect(t, i)) Calculate(*c, fn);
  }
  for (ILayoutElement* e : elements) fn(*e);
}

// Parents before children; only below objects that control a layout.
template <typename Fn>
void Control(RectTransform& rt, Fn&& fn) {
  auto controllers = Enabled<ILayoutController>(rt.gameObject());
  if (controllers.empty()) return;
  for (ILayoutController* c : controllers) fn(*c);
  Transform& t = rt.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    if (RectTransform* c = ChildRect(t, i)) Control(*c, fn);
  }
}

void HashSubtree(const GameObject& go, LayoutHasher& h) {
  if (!go.activeInHierarchy()) return;
  for (LayoutGroup* g : Enabled<LayoutGroup>(go)) g->HashInputs(h);
  for (const auto& child : go.children()) HashSubtree(*child, h);
}

bool HasGroup(const GameObject* go) { return go && !Enabled<LayoutGroup>(*go).empty(); }

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
  Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
  Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
  Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::RebuildRoots(GameObject& go) {
  if (!go.activeInHierarchy()) return;
  auto groups = Enabled<LayoutGroup>(go);
  // A group directly under an object with an enabled group is left to that one, whose hash already
  // covers its active descendants.
  if (!groups.empty() && !HasGroup(go.parent())) {
    LayoutHasher before;
    HashSubtree(go, before);
    if (before.value() != groups.front()->lastInputs_) {
      ForceRebuildLayoutImmediate(RectTransform::Of(go));
      // Hashed again after the passes, which can themselves change hashed values such as child
      // sizes. Keeping the earlier hash would make the next call see a change and rebuild once
      // more.
      LayoutHasher after;
      HashSubtree(go, after);
      groups.front()->lastInputs_ = after.value();
    }
  }
  // Index loop: a rebuild never adds children, but keep it robust to it.
  for (size_t i = 0; i < go.children().size(); ++i) RebuildRoots(*go.children()[i]);
}
void LayoutRebuilder::RebuildChanged(GameObject& root) { RebuildRoots(root); }

}  // namespace engine
