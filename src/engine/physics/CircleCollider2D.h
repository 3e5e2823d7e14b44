#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle; scaled by the larger of the transform's x and y scales.
class CircleCollider2D final : public Collider2D {
 public:
  float radius() const { return radius_; }
  // >= 0; a radius of 0 has no shape.
  void SetRadius(float radius);

  void BuildShapes(Vector2 scale, ColliderGeometry& out) const override;
  bool SameShapes(Vector2 built, Vector2 now) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
