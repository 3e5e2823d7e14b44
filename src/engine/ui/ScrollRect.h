#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A view that scrolls `content` inside `viewport` (its own rectangle when unset) by drags.
// After a drag the content glides on with its velocity, slowing by `decelerationRate` per
// second; past the content's edge it is pulled back (Elastic, within about `elasticity`
// seconds), stopped at once (Clamped) or left (Unrestricted). With snapping, once the glide
// is slow the nearest child of the content eases to the viewport's centre. Time base: real
// time, so views scroll on paused screens. Handlers are virtual so a subclass can route
// drags elsewhere.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  bool snapToChildren = false;
  // Canvas units per second below which snapping takes over from the glide.
  float snapVelocity = 100.0f;
  float snapTime = 0.1f;
  // The normalised position, whenever the content moved.
  UIEvent<Vector2> onValueChanged;

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  bool dragging() const { return dragging_; }
  void StopMovement() { velocity_ = {}; }

  // 0 shows the content's left (bottom) end, 1 its right (top) end.
  Vector2 normalizedPosition();
  void SetNormalizedPosition(Vector2 v);

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void LateUpdate() override;

 protected:
  RectTransform& viewRect() const;

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
    bool operator==(const Bounds&) const = default;
  };
  void UpdateBounds();
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  Vector2 LocalCursor(Vector2 screen) const;
  float NormalizedOnAxis(int axis);
  void SetNormalizedOnAxis(float value, int axis);
  // The move that brings the nearest content child to the view's centre, kept in bounds.
  Vector2 SnapDelta() const;

  Bounds viewBounds_{}, contentBounds_{};
  Bounds prevViewBounds_{}, prevContentBounds_{};
  Vector2 prevPosition_{};
  Vector2 velocity_{};
  Vector2 snapSpeed_{};
  Vector2 pointerStart_{};
  Vector2 contentStart_{};
  bool dragging_ = false;
  bool hasPrev_ = false;
};

}  // namespace engine
