/*
 * Arranges child rectangles in rows or columns, and holds the base that the grid shares. The
 * horizontal input step collects the children that take part; `CalcAlongAxis` then combines their
 * minimum, preferred and flexible sizes into totals for each axis, and `SetChildrenAlongAxis`
 * reads those totals to divide the space, so the totals of an axis must be fresh before its
 * children are set. Children placed are also claimed through `Drive`, and `ReleaseDriven` gives
 * the claims up.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
Axis AxisOf(int axis) { return axis == 0 ? Axis::Horizontal : Axis::Vertical; }
}  // namespace

// Hashes the exact bits, so even the smallest change counts; the cast to 64 bits picks the integer
// overload.
void LayoutHasher::Add(float v) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
  // Rebuilt only here: the vertical steps reuse this list, so the horizontal input step has to run
  // first.
  rectChildren_.clear();
  Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = t.GetChild(i)->gameObject();
    if (!child.activeInHierarchy()) continue;
    auto* rt = child.GetComponent<RectTransform>();
    if (!rt || LayoutUtility::IgnoresLayout(*rt)) continue;
    rectChildren_.push_back(rt);
  }
}

void LayoutGroup::OnDisable() { ReleaseDriven(); }

void LayoutGroup::HashInputs(LayoutHasher& h) const {
  h.Add(GetInstanceID());
  h.Add(rect().size());
  h.Add(padding.left);
  h.Add(padding.right);
  h.Add(padding.top);
  h.Add(padding.bottom);
  h.Add(static_cast<uint64_t>(childAlignment));
  Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = t.GetChild(i)->gameObject();
    h.Add(child.GetInstanceID());
    h.Add(static_cast<uint64_t>(child.activeInHierarchy()));
    auto* rt = child.GetComponent<RectTransform>();
    // An inactive child adds just its id and its state, so changes to its size do not alter the
    // hash until it is active.
    if (!rt || !child.activeInHierarchy()) continue;
    h.Add(static_cast<uint64_t>(LayoutUtility::IgnoresLayout(*rt)));
    for (Axis a : {Axis::Horizontal, Axis::Vertical}) {
      h.Add(LayoutUtility::GetMinSize(*rt, a));
      h.Add(LayoutUtility::GetPreferredSize(*rt, a));
      h.Add(LayoutUtility::GetFlexibleSize(*rt, a));
    }
    h.Add(rt->sizeDelta());
    h.Add(rt->pivot());
  }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  // The surplus turns negative when the content is too large, and alignment then shares out the
  // overflow. With a width of 200, padding of 10 on each side, 100 required and a fraction of 0.5,
  // the surplus is 80 and the start 50.
  const float surplus = Along(rect().rect().size(), axis) - (requiredSpaceWithoutPadding + pad);
  return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
  Drive(child, kDrivenAnchors | kDrivenAnchoredPosition);
  // The size is read back and written unchanged, so `kDrivenSizeDelta` is not claimed and the
  // child keeps its own size.
  const float size = Along(child.sizeDelta(), axis);
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  Drive(child, kDrivenAnchors | kDrivenAnchoredPosition | kDrivenSizeDelta);
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::Drive(RectTransform& child, uint32_t properties) {
  // Flags add up while this group is the driver, since each axis claims in turn; taking over from
  // another driver starts the set afresh.
  child.SetDriven(this, child.driver() == this ? (child.drivenProperties() | properties) : properties);
  Ref<RectTransform> ref(&child);
  if (std::find(driven_.begin(), driven_.end(), ref) == driven_.end()) driven_.push_back(ref);
}

void LayoutGroup::ReleaseDriven() {
  for (auto& r : driven_) {
    // A child that another driver has claimed since is left to it.
    if (r && r->driver() == this) r->SetDriven(nullptr, kDrivenNone);
  }
  driven_.clear();
}

// Rows and columns.

void HorizontalOrVerticalLayoutGroup::HashInputs(LayoutHasher& h) const {
  LayoutGroup::HashInputs(h);
  h.Add(spacing);
  h.Add(static_cast<uint64_t>(childForceExpandWidth) | static_cast<uint64_t>(childForceExpandHeight) << 1 |
        static_cast<uint64_t>(childControlWidth) << 2 | static_cast<uint64_t>(childControlHeight) << 3);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                     bool forceExpand, float& min, float& preferred,
                                                     float& flexible) const {
  // A child with its own size offers it as minimum and preferred alike, so it never shrinks; with
  // `forceExpand` only its slot grows.
  if (!controlSize) {
    min = Along(child.sizeDelta(), axis);
    preferred = min;
    flexible = 0.0f;
  } else {
    min = LayoutUtility::GetMinSize(child, AxisOf(axis));
    preferred = LayoutUtility::GetPreferredSize(child, AxisOf(axis));
    flexible = LayoutUtility::GetFlexibleSize(child, AxisOf(axis));
  }
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = pad, totalPreferred = pad, totalFlexible = 0.0f;
  // Across the group's direction the largest child counts; along it, all of them add up.
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  for (RectTransform* child : rectChildren()) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, control, expand, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + pad, totalMin);
      totalPreferred = std::max(preferred + pad, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  // Each child added a gap after itself, but the last needs none: children of 50 and 30 with
  // spacing 10 and total padding 20 come to 110.
  if (!alongOtherAxis && !rectChildren().empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const float size = Along(rect().rect().size(), axis);
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const float alignment = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const float pad = axis == 0 ? padding.horizontal() : padding.vertical();

  if (alongOtherAxis) {
    const float inner = size - pad;
    for (RectTransform* child : rectChildren()) {
      float min, preferred, flexible;
      GetChildSizes(*child, axis, control, expand, min, preferred, flexible);
      // The slot fills the inner space only for a flexible child; otherwise it stops at the
      // preferred size. With size 200 and total padding 20, a child preferring 100 gets 100, or
      // 180 when flexible.
      const float required = Mathf::Clamp(inner, min, flexible > 0.0f ? size : preferred);
      const float start = GetStartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        const float offsetInCell = (required - Along(child->sizeDelta(), axis)) * alignment;
        SetChildAlongAxis(*child, axis, start + offsetInCell);
      }
    }
    return;
  }

  float pos = axis == 0 ? padding.left : padding.top;
  float flexibleMultiplier = 0.0f;
  const float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0.0f) {
    if (GetTotalFlexibleSize(axis) == 0.0f) {
      // The preferred total already holds the padding, which `GetStartOffset` adds again, so it is
      // taken off here.
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - pad);
    } else {
      // Space per flexible unit: a surplus of 60 over children of 1 and 2 gives them 20 and 40
      // extra.
      flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  // Between the minimum and the preferred total, every child shrinks by the same fraction.
  float minMaxLerp = 0.0f;
  // Equal totals would divide by zero. Otherwise, totals of 100 and 200 in a size of 150 give 0.5,
  // so a child of 40 to 80 gets 60; below the minimum total, children keep their minimum and
  // overflow.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
    minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  }
  for (RectTransform* child : rectChildren()) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, control, expand, min, preferred, flexible);
    const float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
    if (control) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      // A child that keeps its size is aligned within its slot: 100 in a slot of 180 at 0.5 moves
      // by 40.
      const float offsetInCell = (childSize - Along(child->sizeDelta(), axis)) * alignment;
      SetChildAlongAxis(*child, axis, pos + offsetInCell);
    }
    pos += childSize + spacing;
  }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  // Width runs across a column, so the widest child decides it.
  CalcAlongAxis(0, true);
}

}  // namespace engine
