#pragma once
#include <string>
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UITypes.h"

namespace engine {

class GameObject;

// Which rectangle values a layout controller sets (the rest stay the author's).
enum DrivenProperties : uint32_t {
  kDrivenNone = 0,
  kDrivenAnchoredPosition = 1u << 0,
  kDrivenAnchors = 1u << 1,
  kDrivenPivot = 1u << 2,
  kDrivenSizeDelta = 1u << 3,
};

// The interface rectangle of an object, kept beside its Transform. The Transform stays the
// one place of the position: the anchored position is the local position measured from the
// anchor reference point in the parent's rectangle, so moving the Transform (a tween, a
// physics push) moves the rectangle and the anchored position reads the result. Rotation
// and scale are the Transform's. A parent without a rectangle counts as a zero-sized one at
// its origin.
//
// Units are canvas units; under a screen-space canvas the world space is screen pixels
// (origin bottom-left, y up), which is what raycasts compare with.
class RectTransform final : public Component {
 public:
  // The rectangle of `go`, added (anchors and pivot centred, 100 x 100) when it has none.
  static RectTransform& Of(GameObject& go);
  // A new object `name` under `parent` whose rectangle is anchored at one point of the parent,
  // with its pivot, anchored position and size, as code-built layouts place their parts.
  static RectTransform& Create(std::string name, Transform& parent, Vector2 anchor, Vector2 pivot, Vector2 at,
                               Vector2 size);

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 anchoredPosition() const;
  // Anchor changes keep the anchored position and size delta (the rectangle may move).
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetAnchoredPosition(Vector2 v);

  // Corner offsets from the anchors: lower-left and upper-right.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // The rectangle in local space (the pivot at the origin).
  Rect rect() const;
  Vector2 size() const { return rect().size(); }
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors both ends of `axis` to one parent edge and places the rectangle `inset` from it.
  enum class Edge { Left, Right, Top, Bottom };
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  std::array<Vector3, 4> GetLocalCorners() const;
  // Inclusive of the edges; follows rotation and scale.
  bool ContainsWorldPoint(Vector2 world) const;

  RectTransform* parentRect() const;

  // Layout bookkeeping: the controller that sets some of these values.
  void SetDriven(const Object* driver, uint32_t properties);
  Object* driver() const { return driver_.get(); }
  uint32_t drivenProperties() const { return driver_ ? driven_ : kDrivenNone; }

 private:
  Vector2 AnchorReference() const;
  Vector2 ParentSize() const;
  // Re-reads the anchor reference when the parent changed since it was taken.
  void SyncParent() const;
  // Keeps `anchored` under the current anchors, then lets the children follow this rect.
  void Place(Vector2 anchored);
  void ChildrenFollow();
  template <typename Fn>
  void ChangeKeepingPosition(Fn&& change);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  // The anchor reference point the Transform's position was last measured from, and which
  // parent (object and rectangle ids) it belonged to.
  mutable Vector2 reference_{};
  mutable uint64_t referenceParent_ = ~0ull;
  mutable uint64_t referenceParentRect_ = ~0ull;
  Ref<Object> driver_;
  uint32_t driven_ = kDrivenNone;
};

}  // namespace engine
