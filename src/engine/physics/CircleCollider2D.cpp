#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>


namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  if (!CheckSize(radius, "radius") || radius == radius_) return;
  radius_ = radius;
  GeometryChanged();
}

void CircleCollider2D::BuildShapes(Vector2 scale, ColliderGeometry& out) const {
  out.Circle(Vector2::Scale(offset(), scale), radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

}  // namespace engine
