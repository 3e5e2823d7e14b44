#pragma once
#include "engine/math/Vector3.h"

// An enemy that can be pushed away from a point. `timeScale` is the push's length in
// seconds; `forced` pushes even an enemy that resists pushes.
class IKnockback {
 public:
  virtual ~IKnockback() = default;
  virtual void Knockback(engine::Vector3 knockbackPosition, float strength, float timeScale, bool forced) = 0;
};
