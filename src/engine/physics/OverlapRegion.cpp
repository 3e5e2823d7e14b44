/*
 * Runs one world query, keeps the shapes it found, and answers smaller circle tests from that
 * list. Gather fills the entries and caches the world centres of circle shapes; Visit filters them
 * by layer and overlap and hands colliders to a sink, which returns false to stop. The entries
 * hold raw pointers and cached positions, so a Gather has to follow any movement or removal of
 * shapes. Visit uses seen_ as scratch space although it is const, so one region must not be
 * queried from two threads at once.
 */
#include "engine/physics/OverlapRegion.h"

#include <cmath>

#include "engine/physics/detail/PhysicsSettings.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

void OverlapRegion::Gather(Vector2 center, float radius, int layerMask, QueryTriggers triggers) {
  entries_.clear();
  // Written as a negation so that a NaN radius is rejected too. The list is already cleared, so a
  // refused gather leaves an empty region rather than the previous one.
  if (!(radius > 0.0f) || !std::isfinite(radius) || !std::isfinite(center.x) || !std::isfinite(center.y)) return;
  const bool hitTriggers = triggers == QueryTriggers::Collide ||
                           (triggers == QueryTriggers::UseGlobal && PhysicsSettings::Get().queriesHitTriggers);
  PhysicsWorld& world = PhysicsWorld::Get();
  world.GatherCircle(center, radius, {layerMask, hitTriggers, nullptr}, [&](const b2Fixture& f, Collider2D* c, int layer) {
    Entry e{&f, c, 1u << layer, false, false, 0.0f, 0.0f, 0.0f};
    if (f.GetType() == b2Shape::e_circle) {
      const auto& circle = static_cast<const b2CircleShape&>(*f.GetShape());
      const b2Vec2 at = b2Mul(f.GetBody()->GetTransform(), circle.m_p);
      e = {&f, c, 1u << layer, false, true, at.x, at.y, circle.m_radius};
    }
    entries_.push_back(e);
  });
  // Colliders of several shapes are reported once, at their first shape that overlaps.
  for (size_t i = 0; i < entries_.size(); ++i) {
    for (size_t j = i + 1; j < entries_.size(); ++j) {
      if (entries_[j].collider == entries_[i].collider) entries_[i].shared = entries_[j].shared = true;
    }
    if (i >= 256) break;  // a region this full holds crowds of one-shape colliders
  }
}

template <typename Sink>
void OverlapRegion::Visit(Vector2 center, float radius, int layerMask, Sink&& sink) const {
  seen_.clear();
  // As in the world's queries, a circle without area overlaps nothing.
  if (!(radius > 0.0f) || !std::isfinite(radius) || !std::isfinite(center.x) || !std::isfinite(center.y)) return;
  b2CircleShape query;
  query.m_radius = radius;
  const b2Transform xf(b2Vec2(center.x, center.y), b2Rot(0.0f));
  const uint32_t mask = static_cast<uint32_t>(layerMask);
  for (const Entry& e : entries_) {
    if (!(e.layerBit & mask)) continue;
    const auto& f = *static_cast<const b2Fixture*>(e.fixture);
    bool overlaps;
    // Circles far from the edge are settled by their distance; near it, and for other shapes,
    // by the same test the world's queries make.
    const float dx = e.x - center.x, dy = e.y - center.y;
    const float d2 = dx * dx + dy * dy;
    // With a query radius of 1 and a circle of 0.5 the reach is 1.5: a distance of 1.6 is a miss
    // and 1.4 a hit by arithmetic alone, and only distances from 1.499 to 1.501 go to
    // b2TestOverlap.
    const float reach = radius + e.radius;
    constexpr float kMargin = 1e-3f;
    if (e.circle && d2 > (reach + kMargin) * (reach + kMargin)) {
      overlaps = false;
    } else if (e.circle && reach > kMargin && d2 < (reach - kMargin) * (reach - kMargin)) {
      // The reach > kMargin condition matters because squaring a negative difference would lose
      // its sign and turn a tiny reach into a hit.
      overlaps = true;
    } else {
      overlaps = b2TestOverlap(&query, 0, f.GetShape(), 0, xf, f.GetBody()->GetTransform());
    }
    if (!overlaps) continue;
    if (e.shared) {
      bool again = false;
      for (const Collider2D* s : seen_) again = again || s == e.collider;
      if (again) continue;
      // Recorded only after an overlap, so a shape that missed does not hide a later shape of the
      // same collider.
      seen_.push_back(e.collider);
    }
    if (!sink(e.collider)) return;
  }
}

int OverlapRegion::OverlapCircle(Vector2 center, float radius, std::span<Collider2D*> results, int layerMask) const {
  size_t n = 0;
  // The sink writes before it checks for room, so an empty buffer has to be turned away first.
  if (results.empty()) return 0;
  Visit(center, radius, layerMask, [&](Collider2D* c) {
    results[n++] = c;
    return n < results.size();
  });
  return static_cast<int>(n);
}

int OverlapRegion::CountCircle(Vector2 center, float radius, int layerMask, int cap) const {
  int n = 0;
  if (cap <= 0) return 0;
  Visit(center, radius, layerMask, [&](Collider2D*) { return ++n < cap; });
  return n;
}

}  // namespace engine
