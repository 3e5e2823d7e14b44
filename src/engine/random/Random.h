#pragma once
#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

// The one shared generator. Its own algorithm (PCG32) and float conversion make a seed give
// the same sequence on every platform and standard library.
class Random {
 public:
  static void InitState(uint64_t seed);
  static uint64_t Seed();

  // Integer in [a, b): b is excluded; returns a when b <= a.
  static int Range(int a, int b);
  // Float in [a, b]: both ends included.
  static float Range(float a, float b);
  // Float in [0, 1], both ends included.
  static float value();
  // Uniform point inside the unit disc.
  static Vector2 insideUnitCircle();
  // Uniform point on the unit circle.
  static Vector2 onUnitCircle();
  static uint32_t NextUInt();

  // The whole generator state, for code that must draw without disturbing the shared stream.
  struct State {
    uint64_t state;
    uint64_t inc;
    uint64_t seed;
  };
  static State GetState();
  static void SetState(const State& s);
};

}  // namespace engine
