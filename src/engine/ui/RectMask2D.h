#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// Clips everything below it (not its own graphic) to its rectangle, for drawing and for
// pointer hits: a scroll view's viewport.
class RectMask2D final : public Component {
 public:
  // The screen-space box every enabled mask above `go` leaves visible (the intersection of
  // their bounding boxes); nullopt when no mask is above it.
  static std::optional<Rect> ClipRectFor(const GameObject& go);
  // False when a mask above `go` hides `screenPoint`.
  static bool PassesMasks(const GameObject& go, Vector2 screenPoint);
};

}  // namespace engine
