#pragma once
// Backend-internal: the alpha of sprite image files, for the interface's alpha hit tests.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/SpriteAlpha.h"

namespace backend::sdl {

// Decodes a sprite's image file once (at its own size) and keeps only its alpha channel.
// Pictures that do not load answer none, so their stand-in answers instead.
class SdlSpriteAlpha final : public engine::SpriteAlphaSampler {
 public:
  std::optional<float> Alpha(const engine::Sprite& sprite, engine::Vector2 uv) override;

 private:
  struct Mask {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> alpha;  // rows from the top
  };
  const Mask* Load(const engine::Sprite& sprite);

  std::map<std::string, std::optional<Mask>> masks_;  // by the sprite's cache key
};

}  // namespace backend::sdl
