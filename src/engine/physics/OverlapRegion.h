#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/ContactFilter2D.h"

namespace engine {

class Collider2D;

// One search of the world around a place, asked many questions afterwards: for code that
// tests several circles near one spot each frame (a steering that weighs its headings) and
// would otherwise search the broad phase, full of a crowd, once per circle. Its answers are
// those of Physics2D::OverlapCircleNonAlloc for circles inside the gathered one, in the same
// order, as long as nothing moves: gather again after the next step. Reuses its storage.
class OverlapRegion {
 public:
  // Everything on `layerMask` whose shape overlaps the circle.
  void Gather(Vector2 center, float radius, int layerMask, QueryTriggers triggers = QueryTriggers::UseGlobal);
  void Clear() { entries_.clear(); }

  // The gathered colliders on `layerMask` that overlap a circle lying inside the gathered
  // one, into `results` up to its size; returns the count.
  int OverlapCircle(Vector2 center, float radius, std::span<Collider2D*> results, int layerMask) const;
  // How many there are, counting at most `cap`.
  int CountCircle(Vector2 center, float radius, int layerMask, int cap) const;

  // Gathered shapes (a collider of several shapes counts each).
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    const void* fixture;  // the physics layer's own handle of the shape
    Collider2D* collider;
    uint32_t layerBit;
    bool shared;  // its collider has other gathered shapes
    bool circle;
    float x, y, radius;  // a circle's centre in the world
  };
  template <typename Sink>
  void Visit(Vector2 center, float radius, int layerMask, Sink&& sink) const;

  std::vector<Entry> entries_;
  mutable std::vector<const Collider2D*> seen_;  // colliders of shared shapes already reported
};

}  // namespace engine
