/*
 * Validates the box size and emits one box from it.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>


namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
  if (!CheckSize(size, "size") || size == size_) return;
  size_ = size;
  GeometryChanged();
}

void BoxCollider2D::BuildShapes(Vector2 scale, ColliderGeometry& out) const {
  // Negative scale mirrors the offset, but half extents must stay non-negative.
  out.Box(Vector2::Scale(offset(), scale), {0.5f * size_.x * std::fabs(scale.x), 0.5f * size_.y * std::fabs(scale.y)});
}

}  // namespace engine
