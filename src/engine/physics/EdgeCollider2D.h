#pragma once
#include <span>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// An open line through its points, solid from both sides; it has no inside, so it touches
// what crosses it but contains no point. Points closer than a hundredth of a unit to the
// previous one are skipped. A line from (-0.5, 0) to (0.5, 0) by default.
class EdgeCollider2D final : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  // At least two distinct points for a shape.
  void SetPoints(std::span<const Vector2> points);

  void BuildShapes(Vector2 scale, ColliderGeometry& out) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
