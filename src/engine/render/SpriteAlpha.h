#pragma once
#include <optional>

#include "engine/math/Vector2.h"

namespace engine {

class Sprite;
struct StandIn;

// Reads the alpha of sprite pictures (a backend decodes the image files). Not owned.
class SpriteAlphaSampler {
 public:
  virtual ~SpriteAlphaSampler() = default;
  // The picture's alpha at `uv`, or none when this sampler cannot read the sprite's picture.
  virtual std::optional<float> Alpha(const Sprite& sprite, Vector2 uv) = 0;
};

// How solid a sprite is at a point: 0 clear to 1 solid, at `uv` from (0, 0) lower-left to
// (1, 1) upper-right of its picture (outside: 0). The installed sampler reads image files;
// without one, or for a picture it cannot read, the stand-in shape answers, as it is what the
// screen then shows: its fill's alpha inside the shape (the outline's when that is more
// solid), 0 outside.
class SpriteAlpha {
 public:
  static float At(const Sprite& sprite, Vector2 uv);
  static float OfStandIn(const StandIn& standIn, Vector2 uv);
  // nullptr: stand-in shapes only.
  static void Install(SpriteAlphaSampler* sampler);
};

}  // namespace engine
