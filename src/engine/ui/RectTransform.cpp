/*
 * Converts between the Transform's local position and the anchored position through a cached
 * reference point in the parent's rectangle. Setters that change anchors, pivot or size read the
 * anchored position first, change the fields, then write the local position back through Place.
 * They finish by making the child rectangles do the same, because a child's reference point
 * depends on this rectangle.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
float& Slot(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform& RectTransform::Of(GameObject& go) {
  if (auto* r = go.GetComponent<RectTransform>()) return *r;
  return go.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Create(std::string name, Transform& parent, Vector2 anchor, Vector2 pivot, Vector2 at,
                                    Vector2 size) {
  RectTransform& rt = Of(GameObject::Create(std::move(name), &parent));
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot(pivot);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(at);
  return rt;
}

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
  RectTransform* p = parentRect();
  return p ? p->rect().size() : Vector2{};
}

// The point between the two anchors at the pivot's fraction, in the parent's local space. With a
// parent 200 wide and centred on its pivot, anchors 0 and 1 and a pivot of 0.25 give -100 + 200 *
// 0.25 = -50.
Vector2 RectTransform::AnchorReference() const {
  RectTransform* p = parentRect();
  if (!p) return {};
  const Rect r = p->rect();
  const Vector2 a = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return r.min() + Vector2::Scale(r.size(), a);
}

void RectTransform::SyncParent() const {
  Transform* p = transform().parent();
  RectTransform* pr = parentRect();
  // An id of 0 means there is none. It differs from the initial all-ones values, so an object
  // without a parent is also measured on first use.
  const uint64_t pid = p ? p->gameObject().GetInstanceID() : 0;
  const uint64_t rid = pr ? pr->GetInstanceID() : 0;
  if (pid == referenceParent_ && rid == referenceParentRect_) return;
  // New parent (or first use): the Transform's position stands, measured anew.
  reference_ = AnchorReference();
  referenceParent_ = pid;
  referenceParentRect_ = rid;
}

Vector2 RectTransform::anchoredPosition() const {
  SyncParent();
  const Vector3 lp = transform().localPosition();
  return Vector2{lp.x, lp.y} - reference_;
}

void RectTransform::Place(Vector2 anchored) {
  SyncParent();
  // SyncParent returns early when the parent is the same, yet the anchors, the pivot or the
  // parent's size may have changed, so the reference is measured here regardless.
  reference_ = AnchorReference();
  const Vector3 lp = transform().localPosition();
  transform().SetLocalPosition({reference_.x + anchored.x, reference_.y + anchored.y, lp.z});
}

void RectTransform::ChildrenFollow() {
  Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    if (auto* child = t.GetChild(i)->gameObject().GetComponent<RectTransform>()) {
      // The empty change is enough: the child's anchored position is read against its cached
      // reference, then placed against a fresh one. If this rectangle, with a centred pivot,
      // widens from 100 to 200, a child anchored to its left edge has its reference go from -50 to
      // -100 and moves 50 left. The call recurses into the child's own children.
      child->ChangeKeepingPosition([] {});
    }
  }
}

template <typename Fn>
void RectTransform::ChangeKeepingPosition(Fn&& change) {
  // Must come before the change: under a new parent this read measures the reference, and it has
  // to use the old anchors and pivot.
  const Vector2 anchored = anchoredPosition();
  change();
  Place(anchored);
  ChildrenFollow();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  ChangeKeepingPosition([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
  ChangeKeepingPosition([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  ChangeKeepingPosition([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::SetPivot(Vector2 v) {
  ChangeKeepingPosition([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
  // An unchanged size skips the walk through all descendants.
  if (v == sizeDelta_) return;
  ChangeKeepingPosition([&] { sizeDelta_ = v; });
}
void RectTransform::SetAnchoredPosition(Vector2 v) { Place(v); }

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Moves the lower-left corner and leaves the upper-right where it is. With pivot 0.5, size delta
// 100 and anchored position 0, moving the minimum from -50 to -30 gives size delta 80 and position
// 10, so the maximum stays 50. Both reads come before sizeDelta_ changes because offsetMin depends
// on it.
void RectTransform::SetOffsetMin(Vector2 v) {
  const Vector2 offset = v - offsetMin();
  const Vector2 anchored = anchoredPosition() + Vector2::Scale(offset, Vector2::one() - pivot_);
  sizeDelta_ -= offset;
  Place(anchored);
  ChildrenFollow();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 offset = v - offsetMax();
  const Vector2 anchored = anchoredPosition() + Vector2::Scale(offset, pivot_);
  sizeDelta_ += offset;
  Place(anchored);
  ChildrenFollow();
}

Rect RectTransform::rect() const {
  // The size delta is added to the span between the anchors: a parent of 200, anchors 0 and 1 and
  // a delta of -20 give 180. ParentSize calls the parent's rect(), so the size is worked out up
  // the chain on each call.
  const Vector2 size = Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  Vector2 sd = sizeDelta_;
  // Solves the formula in rect() for the size delta, so the resulting size is `size` whatever the
  // anchors are.
  Slot(sd, i) = size - Get(ParentSize(), i) * (Get(anchorMax_, i) - Get(anchorMin_, i));
  SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  Vector2 anchored = anchoredPosition();
  Slot(anchorMin_, axis) = end ? 1.0f : 0.0f;
  Slot(anchorMax_, axis) = end ? 1.0f : 0.0f;
  Slot(sizeDelta_, axis) = size;
  const float p = Get(pivot_, axis);
  // Distance from the edge to the pivot. For the right edge with inset 10, size 40 and pivot 0.25
  // it is -10 - 30 = -40, so the rectangle spans -50 to -10. The other axis keeps its anchored
  // value.
  Slot(anchored, axis) = end ? -inset - size * (1.0f - p) : inset + size * p;
  Place(anchored);
  ChildrenFollow();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3{r.x, r.y, 0.0f}, Vector3{r.x, r.y + r.height, 0.0f}, Vector3{r.x + r.width, r.y + r.height, 0.0f},
          Vector3{r.x + r.width, r.y, 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  for (auto& c : corners) c = transform().TransformPoint(c);
  return corners;
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
  // A rectangle squashed to nothing (a scale tween from 0) contains no point.
  const Vector3 s = transform().lossyScale();
  if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return false;
  const Vector3 local = transform().InverseTransformPoint({world.x, world.y, 0.0f});
  const Rect r = rect();
  return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

void RectTransform::SetDriven(const Object* driver, uint32_t properties) {
  driver_ = driver ? Ref<Object>(const_cast<Object*>(driver)) : Ref<Object>();
  // Without a driver the properties are cleared too, whatever was passed.
  driven_ = driver ? properties : kDrivenNone;
}

}  // namespace engine
