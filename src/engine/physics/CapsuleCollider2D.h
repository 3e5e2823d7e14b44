#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// Which way a capsule is long: its rounded ends lie along that axis.
enum class CapsuleDirection2D { Vertical, Horizontal };

// A box with two half-circle ends, `size` being the whole outline. When the side along
// `direction` is not the longer one, the capsule is a circle as wide as the shorter side.
class CapsuleCollider2D final : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  // Each side >= 0; a zero side has no shape.
  void SetSize(Vector2 size);
  CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D direction);

  void BuildShapes(Vector2 scale, ColliderGeometry& out) const override;

  // The pieces of a capsule of full size `size` (already scaled) around `center`.
  static void Pieces(Vector2 center, Vector2 size, CapsuleDirection2D direction, ColliderGeometry& out);

 private:
  Vector2 size_{0.5f, 1.0f};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
