/*
 * Moves a content rectangle under a view as it is dragged, then lets it glide, spring back or snap
 * once the drag ends. Both rectangles are kept as boxes in the view's local space; UpdateBounds
 * refreshes them and CalculateOffset reads them, so the refresh must come first and again after a
 * move. The drag handlers set the position at once, while LateUpdate does the timed motion, turns
 * drag movement into velocity_ and raises onValueChanged. The normalised position expresses the
 * same geometry as a fraction of the hidden length.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
float& Slot(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// A critically damped spring towards `target`; `speed` carries over between frames.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x), the spring's decay over the frame: with smoothTime 0.1 and dt 1/60, x is
  // 0.333 and e about 0.717.
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * e;
  float out = target + (change + temp) * e;
  // Never overshoot the target.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    // Comes out as zero speed; dt must be above zero, which LateUpdate checks before calling.
    speed = (out - target) / dt;
  }
  return out;
}

// How far a drag past the edge moves the content: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  // Approaches viewSize as the stretch grows: 100 past the edge of a 100 view gives (1 - 1/1.55) *
  // 100, about 35.5.
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         Mathf::Sign(overStretching);
}
}  // namespace

RectTransform& ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return *v;
  return RectTransform::Of(gameObject());
}

Vector2 ScrollRect::LocalCursor(Vector2 screen) const {
  const Vector3 p = viewRect().transform().InverseTransformPoint({screen.x, screen.y, 0.0f});
  return {p.x, p.y};
}

void ScrollRect::UpdateBounds() {
  const Rect vr = viewRect().rect();
  viewBounds_ = {vr.min(), vr.max()};
  RectTransform* c = content.get();
  if (!c) {
    contentBounds_ = {};
    return;
  }
  Transform& view = viewRect().transform();
  Vector2 lo{Mathf::Infinity, Mathf::Infinity}, hi{-Mathf::Infinity, -Mathf::Infinity};
  // Boxing the corners in view space gives an upright box even for scaled or rotated content.
  for (const Vector3& w : c->GetWorldCorners()) {
    const Vector3 p = view.InverseTransformPoint(w);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view is padded to the view's size around its pivot.
  Vector2 size = hi - lo;
  Vector2 center = (lo + hi) * 0.5f;
  const Vector2 excess = viewBounds_.size() - size;
  for (int a = 0; a < 2; ++a) {
    if (Get(excess, a) > 0.0f) {
      // Content spanning 0..100 in a 300 view becomes -200..100 with pivot 1 and 0..300 with pivot
      // 0, so the edge at the pivot stays put.
      Slot(center, a) -= Get(excess, a) * (Get(c->pivot(), a) - 0.5f);
      Slot(size, a) = Get(viewBounds_.size(), a);
    }
  }
  contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset{};
  if (movementType == MovementType::Unrestricted) return offset;
  const Vector2 min = contentBounds_.min + delta;
  const Vector2 max = contentBounds_.max + delta;
  if (horizontal) {
    const float minOffset = viewBounds_.min.x - min.x;
    const float maxOffset = viewBounds_.max.x - max.x;
    // A gap is open at the low edge: view 0..100 with content moved to 20..320 gives -20, the move
    // that closes it. Gaps within 0.001 count as none, so rounding does not keep the spring
    // running.
    if (minOffset < -0.001f) offset.x = minOffset;
    else if (maxOffset > 0.001f) offset.x = maxOffset;
  }
  if (vertical) {
    const float minOffset = viewBounds_.min.y - min.y;
    const float maxOffset = viewBounds_.max.y - max.y;
    if (maxOffset > 0.001f) offset.y = maxOffset;
    else if (minOffset < -0.001f) offset.y = minOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  const Vector2 current = c->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) {
    c->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  UpdateBounds();
  // From the press, so the content keeps under the finger across the drag threshold.
  pointerStart_ = LocalCursor(e.pressPosition);
  // OnDrag measures from this and pointerStart_ rather than adding up steps, so errors do not
  // accumulate.
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
  snapSpeed_ = {};
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !isActiveAndEnabled() || !content) return;
  UpdateBounds();
  Vector2 position = contentStart_ + (LocalCursor(e.position) - pointerStart_);
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  // The offset puts the content back on the edge, and the elastic branch then lets it out by the
  // damped amount.
  position += offset;
  if (movementType == MovementType::Elastic) {
    for (int a = 0; a < 2; ++a) {
      if (Get(offset, a) != 0.0f) Slot(position, a) -= RubberDelta(Get(offset, a), Get(viewBounds_.size(), a));
    }
  }
  SetContentAnchoredPosition(position);
}

// velocity_ is kept, so LateUpdate glides on at the speed sampled during the drag.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

// Needs content set and bounds fresh. Active direct children with a RectTransform count; without
// one the result is just the bounds correction, and on a tie the earlier child wins.
Vector2 ScrollRect::SnapDelta() const {
  RectTransform* c = content.get();
  Vector2 best{};
  float bestDistance = Mathf::Infinity;
  Transform& view = viewRect().transform();
  const Vector2 centre = viewBounds_.center();
  Transform& ct = c->transform();
  for (int i = 0; i < ct.childCount(); ++i) {
    GameObject& child = ct.GetChild(i)->gameObject();
    auto* rt = child.GetComponent<RectTransform>();
    if (!rt || !child.activeInHierarchy()) continue;
    const Vector3 p = view.InverseTransformPoint(rt->transform().TransformPoint(rt->rect().center()));
    Vector2 d = centre - Vector2{p.x, p.y};
    // Locked axes are zeroed before comparing, so distance along them cannot decide which child is
    // nearest.
    if (!horizontal) d.x = 0.0f;
    if (!vertical) d.y = 0.0f;
    if (d.sqrMagnitude() < bestDistance) {
      bestDistance = d.sqrMagnitude();
      best = d;
    }
  }
  // With view 0..100, content 0..300 and a child centred at 20, best is 30, but that opens a gap
  // of 30, so the sum is 0 and the content stays.
  return best + CalculateOffset(best);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset({});
  if (dt > 0.0f) {
    if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
      Vector2 position = c->anchoredPosition();
      for (int a = 0; a < 2; ++a) {
        // Each axis is handled alone: one can spring back while the other still glides. The spring
        // starts from the glide's speed, so there is no jump at the edge.
        if (movementType == MovementType::Elastic && Get(offset, a) != 0.0f) {
          float speed = Get(velocity_, a);
          Slot(position, a) = SmoothDamp(Get(position, a), Get(position, a) + Get(offset, a), speed, elasticity, dt);
          if (std::fabs(speed) < 1.0f) speed = 0.0f;
          Slot(velocity_, a) = speed;
        } else if (inertia) {
          // The power makes the slowdown independent of frame rate: at 0.135, one second leaves
          // 13.5% of the speed however many frames it took.
          Slot(velocity_, a) *= std::pow(decelerationRate, dt);
          if (std::fabs(Get(velocity_, a)) < 1.0f) Slot(velocity_, a) = 0.0f;
          Slot(position, a) += Get(velocity_, a) * dt;
        } else {
          Slot(velocity_, a) = 0.0f;
        }
      }
      // Corrected before it is written, so the content is not placed past the edge even for one
      // frame.
      if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
      SetContentAnchoredPosition(position);
    }
    // The offset is computed afresh because the block above may have moved the content.
    if (snapToChildren && !dragging_ && CalculateOffset({}) == Vector2::zero() &&
        velocity_.magnitude() < snapVelocity) {
      velocity_ = {};
      const Vector2 delta = SnapDelta();
      Vector2 position = c->anchoredPosition();
      for (int a = 0; a < 2; ++a) {
        float speed = Get(snapSpeed_, a);
        // The last hundredth is covered in one step, so the easing ends exactly on the child.
        Slot(position, a) = std::fabs(Get(delta, a)) < 0.01f
                              ? Get(position, a) + Get(delta, a)
                              : SmoothDamp(Get(position, a), Get(position, a) + Get(delta, a), speed, snapTime, dt);
        Slot(snapSpeed_, a) = speed;
      }
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
      const Vector2 moved = (c->anchoredPosition() - prevPosition_) / dt;
      // Blends in the newest frame's speed to smooth jitter: a weight of about 0.17 at 60 frames
      // per second, and 1 once dt reaches 0.1.
      velocity_ = Vector2::LerpUnclamped(velocity_, moved, std::min(dt * 10.0f, 1.0f));
    }
  }
  const Vector2 position = c->anchoredPosition();
  // The first pass only records the state, so the initial layout raises no event. A resized view
  // counts as a change too.
  if (hasPrev_ && (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ || position != prevPosition_)) {
    onValueChanged.Invoke(normalizedPosition());
  }
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  // Read before the event was raised, so a handler that moves the content causes another event
  // next frame.
  prevPosition_ = position;
  hasPrev_ = true;
}

float ScrollRect::NormalizedOnAxis(int axis) {
  UpdateBounds();
  const float contentSize = Get(contentBounds_.size(), axis);
  const float viewSize = Get(viewBounds_.size(), axis);
  // Nothing is hidden here, so the division below would be by about zero; the answer is one end or
  // the other.
  if (contentSize <= viewSize + 0.001f) return Get(viewBounds_.min, axis) > Get(contentBounds_.min, axis) ? 1.0f : 0.0f;
  return (Get(viewBounds_.min, axis) - Get(contentBounds_.min, axis)) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  const float hidden = Get(contentBounds_.size(), axis) - Get(viewBounds_.size(), axis);
  // Inverts NormalizedOnAxis: view 0..100, content 300 long and value 0.25 put the content's low
  // edge at -50. Values outside 0..1 are not clamped and go past the edge.
  const float wantedMin = Get(viewBounds_.min, axis) - value * hidden;
  Vector2 position = c->anchoredPosition();
  const float moved = wantedMin - Get(contentBounds_.min, axis);
  if (std::fabs(moved) > 0.01f) {
    Slot(position, axis) += moved;
    // Written directly, so a locked axis can still be positioned from code.
    c->SetAnchoredPosition(position);
    Slot(velocity_, axis) = 0.0f;
    UpdateBounds();
  }
}

Vector2 ScrollRect::normalizedPosition() { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 v) {
  SetNormalizedOnAxis(v.x, 0);
  SetNormalizedOnAxis(v.y, 1);
}

}  // namespace engine
