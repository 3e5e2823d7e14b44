#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

// What interface layout needs to know of a sprite: its size and pivot in pixels.
struct SpriteMetrics {
  Vector2 pixelSize;
  // From the sprite's lower-left corner.
  Vector2 pivotPixels;
  float pixelsPerUnit = 100.0f;
};

// Where images look sprites up by name. The drawing side installs the lookup of its sprite
// assets; until then (and headless, unless a test installs one) no sprite is known.
class SpriteMetricsSource {
 public:
  using Lookup = std::function<std::optional<SpriteMetrics>(std::string_view name)>;
  static void Set(Lookup lookup);
  static std::optional<SpriteMetrics> Find(std::string_view name);
};

}  // namespace engine
