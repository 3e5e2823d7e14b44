#pragma once
#include <span>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// One or more closed outlines, each any simple polygon (convex or not, either winding);
// concave ones are cut into convex pieces when set. Paths are independent solids: a path
// inside another does not make a hole. A path that crosses itself, or has fewer than three
// distinct points, is logged as an error and has no shape. A unit square by default.
class PolygonCollider2D final : public Collider2D {
 public:
  PolygonCollider2D();

  int pathCount() const { return static_cast<int>(paths_.size()); }
  // Keeps existing paths up to `count` and adds empty ones past them.
  void SetPathCount(int count);
  // The points as set; an empty list for an index out of range.
  const std::vector<Vector2>& GetPath(int index) const;
  // Logs an error for an index out of range.
  void SetPath(int index, std::span<const Vector2> points);
  // One path made of `points`.
  void SetPoints(std::span<const Vector2> points);

  void BuildShapes(Vector2 scale, ColliderGeometry& out) const override;

 private:
  struct Path {
    std::vector<Vector2> points;
    std::vector<std::vector<Vector2>> pieces;  // convex, counter-clockwise
  };
  void Decompose(Path& path, int index) const;

  std::vector<Path> paths_;
};

}  // namespace engine
