#pragma once

namespace engine {

class Collider2D;

// Which colliders a collider query takes: triggers or not, and optionally only some layers.
struct ContactFilter2D {
  bool useTriggers = true;
  bool useLayerMask = false;
  int layerMask = -1;

  static ContactFilter2D NoFilter() { return {}; }
  ContactFilter2D& SetLayerMask(int mask) {
    useLayerMask = true;
    layerMask = mask;
    return *this;
  }
  // True when `collider` passes this filter.
  bool Accepts(const Collider2D& collider) const;
};

// Whether a query reports trigger colliders: as Physics2D::queriesHitTriggers says, never or always.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

}  // namespace engine
