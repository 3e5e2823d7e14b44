/*
 * Answers what size one object offers its layout, by asking its active and enabled layout elements
 * for one value at a time and settling their differences by priority.
 */
#include "engine/ui/LayoutElement.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float Property(const RectTransform& rt, const std::function<float(const ILayoutElement&)>& get) {
  float result = 0.0f;
  int best = -1000000;
  for (const auto& c : rt.gameObject().components()) {
    auto* e = dynamic_cast<const ILayoutElement*>(c.get());
    if (!e || !c->isActiveAndEnabled()) continue;
    const float v = get(*e);
    // Values without an opinion are dropped before priorities are compared, so they hide nothing:
    // -1 at priority 1 and 200 at priority 0 give 200, while 80 at priority 1 gives 80.
    if (v < 0.0f) continue;
    const int p = e->layoutPriority();
    if (p > best) {
      best = p;
      result = v;
    } else if (p == best) {
      result = std::max(result, v);
    }
  }
  return result;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rt, Axis axis) {
  return axis == Axis::Horizontal ? Property(rt, [](const ILayoutElement& e) { return e.minWidth(); })
                                  : Property(rt, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rt, Axis axis) {
  const float pref = axis == Axis::Horizontal
                         ? Property(rt, [](const ILayoutElement& e) { return e.preferredWidth(); })
                         : Property(rt, [](const ILayoutElement& e) { return e.preferredHeight(); });
  // A minimum of 100 lifts a preferred 60 to 100, so groups can shrink children from preferred to
  // minimum without the range turning over.
  return std::max(GetMinSize(rt, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rt, Axis axis) {
  return axis == Axis::Horizontal ? Property(rt, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                                  : Property(rt, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rt) {
  for (LayoutElement* e : rt.gameObject().GetComponents<LayoutElement>()) {
    if (e->enabled() && e->ignoreLayout) return true;
  }
  return false;
}

}  // namespace engine
