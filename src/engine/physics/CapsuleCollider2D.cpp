/*
 * Keeps a capsule's size and direction and builds its outline from two circles and a box. Setters
 * request a rebuild only for an accepted, changed value.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>


namespace engine {

void CapsuleCollider2D::SetSize(Vector2 size) {
  if (!CheckSize(size, "size") || size == size_) return;
  size_ = size;
  GeometryChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
  if (direction == direction_) return;
  direction_ = direction;
  GeometryChanged();
}

void CapsuleCollider2D::BuildShapes(Vector2 scale, ColliderGeometry& out) const {
  Pieces(Vector2::Scale(offset(), scale), {size_.x * std::fabs(scale.x), size_.y * std::fabs(scale.y)}, direction_,
         out);
}

void CapsuleCollider2D::Pieces(Vector2 center, Vector2 size, CapsuleDirection2D direction, ColliderGeometry& out) {
  const bool vertical = direction == CapsuleDirection2D::Vertical;
  const float across = vertical ? size.x : size.y;
  const float along = vertical ? size.y : size.x;
  const float radius = 0.5f * across;
  // Size (0.5, 1) vertical gives radius 0.25 and half 0.25, so the circles sit 0.25 above and
  // below the centre.
  const float half = 0.5f * along - radius;  // from the centre to each end circle's centre
  // Size (2, 1) vertical gives half -0.5: no straight part remains, so one circle of radius 0.5 is
  // emitted.
  if (half <= 0.0f) {
    out.Circle(center, 0.5f * std::min(across, along));
    return;
  }
  Vector2 axis = vertical ? Vector2{0.0f, half} : Vector2{half, 0.0f};
  out.Circle(center + axis, radius);
  out.Circle(center - axis, radius);
  out.Box(center, vertical ? Vector2{radius, half} : Vector2{half, radius});
}

}  // namespace engine
