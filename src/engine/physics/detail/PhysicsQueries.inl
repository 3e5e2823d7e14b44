// Engine-internal: the query templates of PhysicsWorld (included by PhysicsWorld.h).
#pragma once

namespace engine {

namespace physics_detail {
inline uint32_t RecordOf(const b2Fixture* f) {
  // Box2D 2.4 offers no const accessor.
  return static_cast<uint32_t>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// A broad-phase query that hands each candidate fixture to `fn`; `fn` returns false to stop.
template <typename Fn>
struct FixtureVisitor final : b2QueryCallback {
  explicit FixtureVisitor(Fn& f) : fn(f) {}
  bool ReportFixture(b2Fixture* fixture) override { return fn(fixture); }
  Fn& fn;
};

inline bool InMask(int layers, int layer) { return ((static_cast<uint32_t>(layers) >> layer) & 1u) != 0; }
}  // namespace physics_detail

inline int PhysicsWorld::QueryLayer(uint32_t record) const {
  // The packed layers hold until some object changes layer; the next step catches them up.
  return GameObject::layerChanges() == seenLayerChanges_ ? static_cast<int>(filters_[record].layer)
                                                         : colliders_[record].collider->gameObject().layer();
}

template <typename Sink>
void PhysicsWorld::Overlap(const ShapeSet& shapes, const b2Transform& xf, const QueryMask& mask, Sink&& sink) {
  if (shapes.empty()) return;
  // The stamp reports a collider of several fixtures once, without a set.
  const uint32_t stamp = ++queryStamp_;
  const Rigidbody2D* excludeBody = mask.exclude ? RigidbodyOf(*mask.exclude) : nullptr;
  auto visit = [&](b2Fixture* f) {
    const uint32_t record = physics_detail::RecordOf(f);
    // Layer first, from the packed filters: most of what a crowded broad phase hands over
    // is on other layers, and is dropped without touching its records.
    if (!physics_detail::InMask(mask.layers, QueryLayer(record))) return true;
    ColliderRec& r = colliders_[record];
    if (r.stamp == stamp || r.collider == mask.exclude) return true;
    if (excludeBody && bodies_[r.body].rigidbody == excludeBody) return true;
    if (r.trigger && !mask.triggers) return true;
    if (!shapes.Overlaps(xf, *f->GetShape(), 0, f->GetBody()->GetTransform())) return true;
    r.stamp = stamp;
    return sink(r.collider);
  };
  physics_detail::FixtureVisitor<decltype(visit)> query(visit);
  world_->QueryAABB(&query, shapes.Bounds(xf));
}

template <typename Sink>
void PhysicsWorld::GatherCircle(Vector2 center, float radius, const QueryMask& mask, Sink&& sink) {
  b2CircleShape circle;
  circle.m_radius = radius;
  const b2Transform xf(b2Vec2(center.x, center.y), b2Rot(0.0f));
  auto visit = [&](b2Fixture* f) {
    const uint32_t record = physics_detail::RecordOf(f);
    const int layer = QueryLayer(record);
    if (!physics_detail::InMask(mask.layers, layer)) return true;
    const ColliderRec& r = colliders_[record];
    if (r.trigger && !mask.triggers) return true;
    if (b2TestOverlap(&circle, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) sink(*f, r.collider, layer);
    return true;
  };
  physics_detail::FixtureVisitor<decltype(visit)> query(visit);
  b2AABB box;
  circle.ComputeAABB(&box, xf, 0);
  world_->QueryAABB(&query, box);
}

template <typename Sink>
void PhysicsWorld::OverlapPoint(Vector2 p, const QueryMask& mask, Sink&& sink) {
  const uint32_t stamp = ++queryStamp_;
  const b2Vec2 point(p.x, p.y);
  auto visit = [&](b2Fixture* f) {
    const uint32_t record = physics_detail::RecordOf(f);
    if (!physics_detail::InMask(mask.layers, QueryLayer(record))) return true;
    ColliderRec& r = colliders_[record];
    if (r.stamp == stamp || (r.trigger && !mask.triggers)) return true;
    if (!f->TestPoint(point)) return true;
    r.stamp = stamp;
    return sink(r.collider);
  };
  physics_detail::FixtureVisitor<decltype(visit)> query(visit);
  b2AABB box;
  box.lowerBound = point - b2Vec2(b2_epsilon, b2_epsilon);
  box.upperBound = point + b2Vec2(b2_epsilon, b2_epsilon);
  world_->QueryAABB(&query, box);
}

template <typename Sink>
void PhysicsWorld::RayCast(b2Vec2 p1, b2Vec2 p2, const QueryMask& mask, Sink&& sink) {
  struct Callback final : b2RayCastCallback {
    Callback(PhysicsWorld& w, const QueryMask& m, Sink& s) : world(w), mask(m), sink(s) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      const uint32_t record = physics_detail::RecordOf(f);
      if (!physics_detail::InMask(mask.layers, world.QueryLayer(record))) return -1.0f;
      const ColliderRec& r = world.colliders_[record];
      if (r.trigger && !mask.triggers) return -1.0f;
      return sink(r.collider, point, normal, fraction);
    }
    PhysicsWorld& world;
    const QueryMask& mask;
    Sink& sink;
  };
  Callback cb(*this, mask, sink);
  world_->RayCast(&cb, p1, p2);
}

}  // namespace engine
