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

// Where images look sprites up by name: the sprite assets (Sprite::Find; a world unit is
// 100 pixels, and a name without an asset is unknown), unless a lookup is set instead.
class SpriteMetricsSource {
 public:
  using Lookup = std::function<std::optional<SpriteMetrics>(std::string_view name)>;
  // An empty lookup goes back to the sprite assets.
  static void Set(Lookup lookup);
  static std::optional<SpriteMetrics> Find(std::string_view name);
};

}  // namespace engine
