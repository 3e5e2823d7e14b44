#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// An axis-aligned box in the object's axes (it turns with the object).
class BoxCollider2D final : public Collider2D {
 public:
  // Full width and height, each >= 0; a zero side has no shape.
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);

  void BuildShapes(Vector2 scale, ColliderGeometry& out) const override;

 private:
  Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
