#pragma once
// Backend-internal: sprite pictures as pixels, shared by every renderer of the process.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/render/Sprite.h"

namespace backend::sdl {

// The pixels of sprites' `image` files. An SVG is rasterised at the size it is drawn, rounded
// up to a size step (and no larger than the sprite's `maxPixels`), so a picture is rasterised once per step it is ever drawn at (a growing
// effect a few times, a still one once) and never each frame; any other image file is read
// once at its own size. The window and the screenshot path both take their pixels from here,
// so they draw the same picture. A picture that cannot be read is warned about once, naming
// the sprite, and comes back null: the caller draws the stand-in.
class SdlPictures {
 public:
  static SdlPictures& Shared();
  ~SdlPictures();

  struct Picture {
    SDL_Surface* surface = nullptr;  // RGBA32, owned here; null when there is none
    int step = 0;                    // the size step it was rasterised at; 0 for a fixed-size file
  };
  // The picture of `sprite` for drawing with its longer side `pixels` long on screen. The
  // surface lives until the asset cache changes or Clear.
  Picture Get(const engine::Sprite& sprite, float pixels);

  // The size step that covers `pixels`: the smallest step at least as large, up to the largest.
  static int SizeStep(float pixels);
  static constexpr int kLargestStep = 2048;

  // What is held: pictures (one per sprite and step) and their bytes of pixels.
  int count() const { return static_cast<int>(surfaces_.size()); }
  size_t bytes() const { return bytes_; }
  // Each picture rasterised or read so far, counted once per sprite and step.
  uint64_t rasterised() const { return rasterised_; }
  void Clear();

 private:
  SdlPictures() = default;
  SDL_Surface* Load(const engine::Sprite& sprite, int step);
  void Forget();

  uint64_t generation_ = ~0ull;
  std::map<std::pair<std::string, int>, SDL_Surface*> surfaces_;  // (cache key, step); null: failed
  std::set<std::string> warned_;
  size_t bytes_ = 0;
  uint64_t rasterised_ = 0;
};

// True when the image file is an SVG (by its extension, any case).
bool IsSvgFile(const std::string& path);

}  // namespace backend::sdl
