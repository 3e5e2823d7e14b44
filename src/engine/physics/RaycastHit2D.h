#pragma once
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// One hit of a ray. Tests false when the ray hit nothing. The pointers are valid until the
// end of the frame (destruction is deferred); keep Refs for longer.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0.0f;
  // Share of the cast distance at the hit, 0-1.
  float fraction = 0.0f;

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
