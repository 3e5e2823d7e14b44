/*
 * Casts rays and turns what Box2D reports into RaycastHit2D values. MakeRay checks the input and
 * works out the end points, and an invalid ray yields no hits. The world reports hits in no useful
 * order, so the callbacks steer it by their return value: Raycast shortens the ray to each hit,
 * while CollectAll keeps its full length, then sorts and removes repeats for the two many-hit
 * forms.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/Physics2D.h"
#include "engine/physics/detail/PhysicsSettings.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

namespace {

struct Ray {
  b2Vec2 from, to;
  float length = 0.0f;
  bool valid = false;
};

Ray MakeRay(Vector2 origin, Vector2 direction, float distance) {
  Ray r;
  float len = direction.magnitude();
  // A finite length also proves both parts of the direction finite, and the lower limit keeps the
  // division below away from zero.
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(len) || len <= 1e-12f) return r;
  if (!(distance > 0.0f)) return r;  // also NaN
  r.length = std::min(distance, Physics2D::kMaxRayDistance);
  // Direction (3, 4) with distance 10 has length 5, so the ray runs by (6, 8).
  Vector2 d = direction / len * r.length;
  r.from.Set(origin.x, origin.y);
  r.to.Set(origin.x + d.x, origin.y + d.y);
  r.valid = true;
  return r;
}

PhysicsWorld::QueryMask Mask(int layers, QueryTriggers triggers) {
  bool hit = triggers == QueryTriggers::Collide ||
             (triggers == QueryTriggers::UseGlobal && PhysicsSettings::Get().queriesHitTriggers);
  return {layers, hit, nullptr};
}

RaycastHit2D MakeHit(PhysicsWorld& w, Collider2D* c, const b2Vec2& p, const b2Vec2& n, float fraction, float length) {
  RaycastHit2D h;
  h.collider = c;
  h.rigidbody = w.RigidbodyOf(*c);
  h.point = {p.x, p.y};
  h.normal = {n.x, n.y};
  h.fraction = fraction;
  // The length is the one after the cut to kMaxRayDistance, matching the segment the fraction
  // refers to: 0.25 of a ray of 10 is 2.5 units.
  h.distance = fraction * length;
  return h;
}

// Every collider hit, nearest first, each once (a collider of several fixtures keeps its nearest).
void CollectAll(const Ray& ray, int layerMask, QueryTriggers triggers, std::vector<RaycastHit2D>& hits) {
  hits.clear();
  if (!ray.valid) return;
  PhysicsWorld& w = PhysicsWorld::Get();
  w.RayCast(ray.from, ray.to, Mask(layerMask, triggers),
            [&](Collider2D* c, const b2Vec2& p, const b2Vec2& n, float fraction) {
              hits.push_back(MakeHit(w, c, p, n, fraction, ray.length));
              return 1.0f;
            });
  // Sorting must precede the removal of repeats, which keeps the first entry of each collider. A
  // at 0.5, B at 0.3 and A at 0.2 become A 0.2, B 0.3, A 0.5, and the last is dropped.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
  size_t kept = 0;
  for (size_t i = 0; i < hits.size(); ++i) {
    bool repeat = false;
    for (size_t j = 0; j < kept && !repeat; ++j) repeat = hits[j].collider == hits[i].collider;
    if (!repeat) hits[kept++] = hits[i];
  }
  hits.resize(kept);
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                QueryTriggers triggers) {
  RaycastHit2D best;
  Ray ray = MakeRay(origin, direction, distance);
  if (!ray.valid) return best;
  PhysicsWorld& w = PhysicsWorld::Get();
  w.RayCast(ray.from, ray.to, Mask(layerMask, triggers),
            [&](Collider2D* c, const b2Vec2& p, const b2Vec2& n, float fraction) {
              // Overwriting without a comparison is right because the ray has been clipped to the
              // previous hit, so the last report is the nearest.
              best = MakeHit(w, c, p, n, fraction, ray.length);
              return fraction;  // only nearer hits from here on
            });
  return best;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                                QueryTriggers triggers) {
  std::vector<RaycastHit2D> hits;
  CollectAll(MakeRay(origin, direction, distance), layerMask, triggers, hits);
  return hits;
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance,
                               int layerMask, QueryTriggers triggers) {
  // Reused between calls, so a steady caller allocates nothing.
  static std::vector<RaycastHit2D> hits;
  CollectAll(MakeRay(origin, direction, distance), layerMask, triggers, hits);
  // Cut only after sorting, so a small buffer gets the nearest hits and not the first reported.
  // The shared static vector rules out calls from two threads at once.
  size_t n = std::min(hits.size(), results.size());
  std::copy_n(hits.begin(), n, results.begin());
  return static_cast<int>(n);
}

}  // namespace engine
