/*
 * Stores a chain of points and emits it as segments between consecutive points, open unless the
 * last point repeats the first.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kMinStep = 0.01f;
}

void EdgeCollider2D::SetPoints(std::span<const Vector2> points) {
  // Every point is checked before assignment, so one bad point leaves the old chain whole.
  for (Vector2 p : points) {
    if (!CheckFinite(p.x, "edge point") || !CheckFinite(p.y, "edge point")) return;
  }
  points_.assign(points.begin(), points.end());
  GeometryChanged();
}

void EdgeCollider2D::BuildShapes(Vector2 scale, ColliderGeometry& out) const {
  if (points_.empty()) return;
  Vector2 from = Vector2::Scale(points_[0] + offset(), scale);
  for (size_t i = 1; i < points_.size(); ++i) {
    Vector2 to = Vector2::Scale(points_[i] + offset(), scale);
    // Measured from the last point kept: with x at 0, 0.006 and 0.012, the middle one is skipped
    // and one segment spans 0 to 0.012.
    if ((to - from).sqrMagnitude() < kMinStep * kMinStep) continue;
    out.Segment(from, to);
    from = to;
  }
}

}  // namespace engine
