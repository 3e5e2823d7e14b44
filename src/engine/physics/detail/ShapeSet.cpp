/*
 * Builds a list of Box2D shapes from collider geometry, so that callers can test and measure them
 * without a body. Reset comes first, since it sets the frame and the exact flag that later shapes
 * are built with. Each adder moves its points through Place, drops what Box2D could not take, and
 * stores the shape by value. Bounds and Overlaps then go through the list under a second
 * transform.
 */
#include "engine/physics/detail/ShapeSet.h"

#include <cmath>

namespace engine {

namespace {
bool Finite(b2Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

void ShapeSet::Reset(const b2Transform& rel, bool exact) {
  shapes_.clear();
  rel_ = rel;
  exact_ = exact;
}

b2Vec2 ShapeSet::Place(Vector2 p) const { return b2Mul(rel_, b2Vec2(p.x, p.y)); }

const b2Shape& ShapeSet::operator[](size_t i) const {
  return std::visit([](const auto& s) -> const b2Shape& { return s; }, shapes_[i]);
}

void ShapeSet::Circle(Vector2 center, float radius) {
  b2Vec2 c = Place(center);
  if (!(radius > 0.0f) || !std::isfinite(radius) || !Finite(c)) return;
  b2CircleShape s;
  s.m_p = c;
  s.m_radius = radius;
  shapes_.emplace_back(s);
}

void ShapeSet::Box(Vector2 center, Vector2 half) {
  // Written as negated comparisons so that NaN fails too; infinity passes here and is caught on
  // the next line.
  if (!(half.x >= 0.5f * b2_linearSlop) || !(half.y >= 0.5f * b2_linearSlop)) return;
  if (!std::isfinite(half.x) || !std::isfinite(half.y)) return;
  b2Vec2 c = Place(center);
  if (!Finite(c)) return;
  b2PolygonShape s;
  // The centre is already placed, so only the frame's angle is still needed to turn the box.
  s.SetAsBox(half.x, half.y, c, rel_.q.GetAngle());
  if (exact_) s.m_radius = 0.0f;
  shapes_.emplace_back(s);
}

void ShapeSet::ConvexPolygon(std::span<const Vector2> points) {
  b2Vec2 placed[b2_maxPolygonVertices];
  int n = 0;
  for (Vector2 p : points) {
    // Corners past Box2D's limit are ignored, and the first ones still make a polygon.
    if (n == b2_maxPolygonVertices) break;
    b2Vec2 v = Place(p);
    if (!Finite(v)) return;
    placed[n++] = v;
  }
  AddPolygon(placed, n);
}

void ShapeSet::AddPolygon(const b2Vec2* points, int count) {
  // Box2D's own weld rule, then a real area: anything less fails inside b2PolygonShape::Set.
  const float weld = 0.5f * b2_linearSlop;
  b2Vec2 unique[b2_maxPolygonVertices];
  int n = 0;
  for (int i = 0; i < count; ++i) {
    bool keep = true;
    // A point is compared with the kept points only, so the first of a close cluster stays.
    for (int j = 0; j < n && keep; ++j) keep = b2DistanceSquared(points[i], unique[j]) >= weld * weld;
    if (keep) unique[n++] = points[i];
  }
  if (n < 3) return;
  float area2 = 0.0f;
  // Sums a fan of cross products from the first corner, giving twice the signed area: (0,0),
  // (1,0), (0,1) gives 1. Winding changes only the sign, which fabs removes.
  for (int i = 0; i < n; ++i) area2 += b2Cross(unique[i] - unique[0], unique[(i + 1) % n] - unique[0]);
  if (std::fabs(area2) < weld * weld) return;
  b2PolygonShape s;
  s.Set(unique, n);
  if (exact_) s.m_radius = 0.0f;
  shapes_.emplace_back(s);
}

void ShapeSet::Segment(Vector2 a, Vector2 b) {
  b2Vec2 pa = Place(a), pb = Place(b);
  if (!Finite(pa) || !Finite(pb) || b2DistanceSquared(pa, pb) < b2_linearSlop * b2_linearSlop) return;
  b2EdgeShape s;
  s.SetTwoSided(pa, pb);
  if (exact_) s.m_radius = 0.0f;
  shapes_.emplace_back(s);
}

// The shape is taken as it is: neither the frame nor the exact flag is applied.
void ShapeSet::AddCopy(const b2Shape& shape) {
  switch (shape.GetType()) {
    case b2Shape::e_circle: shapes_.emplace_back(static_cast<const b2CircleShape&>(shape)); break;
    case b2Shape::e_polygon: shapes_.emplace_back(static_cast<const b2PolygonShape&>(shape)); break;
    case b2Shape::e_edge: shapes_.emplace_back(static_cast<const b2EdgeShape&>(shape)); break;
    default: break;  // chains are never made
  }
}

b2AABB ShapeSet::Bounds(const b2Transform& xf) const {
  b2AABB box;
  // Starts inside out, so the first Combine yields that shape's own box. An empty set returns this
  // inverted box.
  box.lowerBound.Set(b2_maxFloat, b2_maxFloat);
  box.upperBound.Set(-b2_maxFloat, -b2_maxFloat);
  for (size_t i = 0; i < shapes_.size(); ++i) {
    b2AABB one;
    (*this)[i].ComputeAABB(&one, xf, 0);
    box.Combine(one);
  }
  return box;
}

bool ShapeSet::Overlaps(const b2Transform& xf, const b2Shape& shape, int child, const b2Transform& shapeXf) const {
  for (size_t i = 0; i < shapes_.size(); ++i) {
    if (b2TestOverlap(&(*this)[i], 0, &shape, child, xf, shapeXf)) return true;
  }
  return false;
}

}  // namespace engine
