/*
 * Keeps a circle's radius, emits the scaled circle and decides whether a scale change alters it.
 */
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

bool CircleCollider2D::SameShapes(Vector2 built, Vector2 now) const {
  auto reach = [](Vector2 s) { return std::max(std::fabs(s.x), std::fabs(s.y)); };
  const Vector2 a = Vector2::Scale(offset(), built), b = Vector2::Scale(offset(), now);
  // Flipping x from 1 to -1 keeps the reach, so a centred circle still holds, but an offset of (1,
  // 0) moves to the other side.
  return a.x == b.x && a.y == b.y && reach(built) == reach(now);
}

}  // namespace engine
