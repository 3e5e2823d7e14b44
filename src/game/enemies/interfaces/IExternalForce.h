#pragma once
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

// An enemy that pulling spells can draw towards a point.
class IExternalForce {
 public:
  virtual ~IExternalForce() = default;
  // The pull to add to the enemy's own movement at `speed`.
  virtual engine::Vector2 GetExternalForce(float speed) = 0;
  // Pulls towards `target` (kept by handle) with the factor `mod` until removed.
  virtual void SetExternalForce(engine::Transform& target, float mod) = 0;
  virtual void RemoveExternalForce() = 0;
};
