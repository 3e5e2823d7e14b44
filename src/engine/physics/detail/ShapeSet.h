#pragma once
// Engine-internal: collider geometry turned into Box2D shapes.
#include <box2d/box2d.h>

#include <span>
#include <variant>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// Box2D shapes built from ColliderGeometry calls, each placed by a rigid frame (`rel`).
// Pieces Box2D cannot take (a polygon that welds to fewer than three corners or no area, a
// box or segment below the linear slop) are dropped here rather than handed on: Box2D would
// assert, or quietly substitute a unit box.
class ShapeSet final : public ColliderGeometry {
 public:
  using Shape = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;

  // Empties the set. `exact` drops the polygon skin Box2D keeps for stable contacts, so
  // that triggers and queries overlap exactly what they outline.
  void Reset(const b2Transform& rel, bool exact);

  void Circle(Vector2 center, float radius) override;
  void Box(Vector2 center, Vector2 halfExtents) override;
  void ConvexPolygon(std::span<const Vector2> points) override;
  void Segment(Vector2 a, Vector2 b) override;

  // A copy of a shape that is already in Box2D (a fixture's).
  void AddCopy(const b2Shape& shape);

  size_t size() const { return shapes_.size(); }
  bool empty() const { return shapes_.empty(); }
  const b2Shape& operator[](size_t i) const;
  // The union of the shapes' boxes at `xf`.
  b2AABB Bounds(const b2Transform& xf) const;
  // True when any shape of this set at `xf` overlaps `shape` (child `child`) at `shapeXf`.
  bool Overlaps(const b2Transform& xf, const b2Shape& shape, int child, const b2Transform& shapeXf) const;

 private:
  b2Vec2 Place(Vector2 p) const;
  void AddPolygon(const b2Vec2* points, int count);

  std::vector<Shape> shapes_;
  b2Transform rel_;
  bool exact_ = false;
};

}  // namespace engine
