/*
 * Answers overlap queries by reducing each to a shape set, a transform and a mask, which
 * PhysicsWorld::Overlap checks against the world. Shapes are built around the origin and the
 * transform carries position and angle. First, All and Fill differ only in their callback, whose
 * return value says whether to go on. Point queries skip the shape set and go to the world
 * directly. The shape set is one shared static, so a query must finish with it before the next is
 * built, and queries must not run on two threads at once.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/detail/PhysicsSettings.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

namespace {

// UseGlobal is resolved here on each call, so a change of the global flag counts from the next
// query. The last member is the collider that asks; it is null here because no collider does,
// while OverlapCollider passes its own.
PhysicsWorld::QueryMask Mask(int layers, QueryTriggers triggers) {
  bool hit = triggers == QueryTriggers::Collide ||
             (triggers == QueryTriggers::UseGlobal && PhysicsSettings::Get().queriesHitTriggers);
  return {layers, hit, nullptr};
}

// b2Rot takes radians, so 90 degrees goes in as about 1.5708.
b2Transform Placement(Vector2 center, float angleDegrees) {
  return b2Transform(b2Vec2(center.x, center.y), b2Rot(angleDegrees * Mathf::Deg2Rad));
}

// One reusable set: queries never run game code, so they never nest.
ShapeSet& QueryShapes() {
  static ShapeSet shapes;
  b2Transform identity;
  identity.SetIdentity();
  // Each builder below resets this same set, so a reference from an earlier call shows the new
  // query's shapes and must not be kept.
  shapes.Reset(identity, true);
  return shapes;
}

// std::isfinite is false for NaN as well as for both infinities, so one test covers every unusable
// coordinate.
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

ShapeSet& CircleShape(float radius) {
  ShapeSet& s = QueryShapes();
  s.Circle({}, radius);
  return s;
}
ShapeSet& BoxShape(Vector2 size) {
  ShapeSet& s = QueryShapes();
  // The callers give the full size and Box takes half extents: a size of (2, 1) becomes (1, 0.5).
  s.Box({}, size * 0.5f);
  return s;
}
ShapeSet& CapsuleShape(Vector2 size, CapsuleDirection2D direction) {
  ShapeSet& s = QueryShapes();
  // A negative or NaN side fails the comparison, so no pieces are added and the query goes ahead
  // with an empty set. A side of zero is let through to Pieces.
  if (size.x >= 0.0f && size.y >= 0.0f) CapsuleCollider2D::Pieces({}, size, direction, s);
  return s;
}

// Returns whichever collider the world reports first, which need not be the nearest one. Returning
// false from the callback ends the search there.
Collider2D* First(const ShapeSet& shapes, const b2Transform& xf, const PhysicsWorld::QueryMask& mask) {
  Collider2D* found = nullptr;
  PhysicsWorld::Get().Overlap(shapes, xf, mask, [&](Collider2D* c) {
    found = c;
    return false;
  });
  return found;
}
std::vector<Collider2D*> All(const ShapeSet& shapes, const b2Transform& xf, const PhysicsWorld::QueryMask& mask) {
  std::vector<Collider2D*> out;
  PhysicsWorld::Get().Overlap(shapes, xf, mask, [&](Collider2D* c) {
    out.push_back(c);
    return true;
  });
  return out;
}
int Fill(const ShapeSet& shapes, const b2Transform& xf, const PhysicsWorld::QueryMask& mask,
         std::span<Collider2D*> results) {
  size_t n = 0;
  // The callback stores before it compares, so an empty span must not reach it. With room for two,
  // the first hit is stored and returns true (1 < 2), the second is stored and returns false, and
  // the search ends with n at 2.
  if (results.empty()) return 0;
  PhysicsWorld::Get().Overlap(shapes, xf, mask, [&](Collider2D* c) {
    results[n++] = c;
    return n < results.size();
  });
  return static_cast<int>(n);
}

}  // namespace

bool ContactFilter2D::Accepts(const Collider2D& c) const {
  // A trigger is refused before its layer is looked at. Without useLayerMask the value in
  // layerMask is ignored altogether.
  if (c.isTrigger() && !useTriggers) return false;
  return !useLayerMask || physics_detail::InMask(layerMask, c.gameObject().layer());
}

// --- points -------------------------------------------------------------------------------------

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask, QueryTriggers triggers) {
  Collider2D* found = nullptr;
  if (!Finite(point)) return nullptr;
  PhysicsWorld::Get().OverlapPoint(point, Mask(layerMask, triggers), [&](Collider2D* c) {
    // Stops at the first report, so with several colliders under the point the choice follows the
    // world's order.
    found = c;
    return false;
  });
  return found;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask, QueryTriggers triggers) {
  std::vector<Collider2D*> out;
  if (!Finite(point)) return out;
  PhysicsWorld::Get().OverlapPoint(point, Mask(layerMask, triggers), [&](Collider2D* c) {
    out.push_back(c);
    return true;
  });
  return out;
}

int Physics2D::OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, int layerMask,
                                    QueryTriggers triggers) {
  size_t n = 0;
  // As in Fill, the callback writes first, so the empty span is refused up front.
  if (results.empty() || !Finite(point)) return 0;
  PhysicsWorld::Get().OverlapPoint(point, Mask(layerMask, triggers), [&](Collider2D* c) {
    results[n++] = c;
    return n < results.size();
  });
  return static_cast<int>(n);
}

// --- shapes -------------------------------------------------------------------------------------

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask, QueryTriggers triggers) {
  // Only the centre is checked here; the radius goes on to ShapeSet::Circle as given. The angle is
  // zero because turning a circle about its centre changes nothing.
  if (!Finite(center)) return nullptr;
  return First(CircleShape(radius), Placement(center, 0.0f), Mask(layerMask, triggers));
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask,
                                                     QueryTriggers triggers) {
  if (!Finite(center)) return {};
  return All(CircleShape(radius), Placement(center, 0.0f), Mask(layerMask, triggers));
}
int Physics2D::OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Collider2D*> results, int layerMask,
                                     QueryTriggers triggers) {
  if (!Finite(center)) return 0;
  return Fill(CircleShape(radius), Placement(center, 0.0f), Mask(layerMask, triggers), results);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask, QueryTriggers triggers) {
  // The angle is checked as well, because the sine and cosine of an infinite or NaN angle are NaN
  // and would spoil the whole transform.
  if (!Finite(center) || !std::isfinite(angle)) return nullptr;
  return First(BoxShape(size), Placement(center, angle), Mask(layerMask, triggers));
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask,
                                                  QueryTriggers triggers) {
  if (!Finite(center) || !std::isfinite(angle)) return {};
  return All(BoxShape(size), Placement(center, angle), Mask(layerMask, triggers));
}
int Physics2D::OverlapBoxNonAlloc(Vector2 center, Vector2 size, float angle, std::span<Collider2D*> results,
                                  int layerMask, QueryTriggers triggers) {
  if (!Finite(center) || !std::isfinite(angle)) return 0;
  return Fill(BoxShape(size), Placement(center, angle), Mask(layerMask, triggers), results);
}

Collider2D* Physics2D::OverlapCapsule(Vector2 center, Vector2 size, CapsuleDirection2D direction, float angle,
                                      int layerMask, QueryTriggers triggers) {
  if (!Finite(center) || !std::isfinite(angle)) return nullptr;
  return First(CapsuleShape(size, direction), Placement(center, angle), Mask(layerMask, triggers));
}
std::vector<Collider2D*> Physics2D::OverlapCapsuleAll(Vector2 center, Vector2 size, CapsuleDirection2D direction,
                                                      float angle, int layerMask, QueryTriggers triggers) {
  if (!Finite(center) || !std::isfinite(angle)) return {};
  return All(CapsuleShape(size, direction), Placement(center, angle), Mask(layerMask, triggers));
}
int Physics2D::OverlapCapsuleNonAlloc(Vector2 center, Vector2 size, CapsuleDirection2D direction, float angle,
                                      std::span<Collider2D*> results, int layerMask, QueryTriggers triggers) {
  if (!Finite(center) || !std::isfinite(angle)) return 0;
  return Fill(CapsuleShape(size, direction), Placement(center, angle), Mask(layerMask, triggers), results);
}

// --- colliders ----------------------------------------------------------------------------------

bool PhysicsWorld::WorldShapes(const Collider2D& c, ShapeSet& out, b2Transform& xf) const {
  // Must come before the indexing below, as kNoRecord is a marker and not a position in
  // colliders_. On any false return xf is left untouched, and the callers pass it in
  // uninitialised, so they have to test the result before using it.
  if (c.record_ == Collider2D::kNoRecord) return false;
  const ColliderRec& r = colliders_[c.record_];
  if (r.body == kNone || r.fixtures.empty()) return false;
  // Box2D keeps fixture shapes in the coordinates of their body, so the copied shapes together
  // with this one transform give the collider's place in the world, however many fixtures it has.
  xf = bodies_[r.body].body->GetTransform();
  for (const b2Fixture* f : r.fixtures) out.AddCopy(*f->GetShape());
  return true;
}

int Physics2D::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                               std::span<Collider2D*> results) {
  PhysicsWorld& w = PhysicsWorld::Get();
  ShapeSet& shapes = QueryShapes();
  b2Transform xf;
  // WorldShapes fills the shared set that QueryShapes has just reset. The empty span is tested
  // first, which saves copying shapes nobody could receive.
  if (results.empty() || !w.WorldShapes(collider, shapes, xf)) return 0;
  // The filter's useTriggers is taken as it is, so the global trigger setting has no say here. The
  // address of the collider goes along so that the world can leave out the collider itself and its
  // own body.
  PhysicsWorld::QueryMask mask{filter.useLayerMask ? filter.layerMask : kAllLayers, filter.useTriggers, &collider};
  return Fill(shapes, xf, mask, results);
}

std::vector<Collider2D*> Physics2D::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter) {
  PhysicsWorld& w = PhysicsWorld::Get();
  ShapeSet& shapes = QueryShapes();
  b2Transform xf;
  if (!w.WorldShapes(collider, shapes, xf)) return {};
  // Same mask as in the span form, so both accept the same colliders; only the limit on their
  // number differs.
  PhysicsWorld::QueryMask mask{filter.useLayerMask ? filter.layerMask : kAllLayers, filter.useTriggers, &collider};
  return All(shapes, xf, mask);
}

bool Physics2D::OverlapsCircle(const Collider2D& collider, Vector2 center, float radius, QueryTriggers triggers) {
  if (!Finite(center)) return false;
  // Only the resolved trigger flag of the mask is used; kAllLayers merely fills the argument,
  // since this test ignores layers.
  if (collider.isTrigger() && !Mask(kAllLayers, triggers).triggers) return false;
  return PhysicsWorld::Get().OverlapsCircle(collider, center, radius);
}

bool PhysicsWorld::OverlapsCircle(const Collider2D& c, Vector2 center, float radius) const {
  if (c.record_ == Collider2D::kNoRecord) return false;
  const ColliderRec& r = colliders_[c.record_];
  if (r.body == kNone) return false;
  b2CircleShape circle;
  circle.m_radius = radius;
  // The query circle sits at the origin of its own frame, where b2CircleShape's constructor puts
  // it, and this transform moves it to the centre.
  const b2Transform xf(b2Vec2(center.x, center.y), b2Rot(0.0f));
  for (const b2Fixture* f : r.fixtures) {
    // One overlapping fixture is enough. A collider without fixtures falls through the loop and
    // gives false.
    if (b2TestOverlap(&circle, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) return true;
  }
  return false;
}

}  // namespace engine
