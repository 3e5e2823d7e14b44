#include "backend/sdl/SdlPictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

namespace backend::sdl {

namespace {

// Steps about a quarter apart: a picture is never drawn from more than a third larger than
// it shows, which keeps outlines crisp under the software renderer's nearest sampling.
constexpr std::array<int, 19> kSteps{16,  24,  32,  48,  64,  96,  128,  160,  192, 256,
                                     320, 384, 512, 640, 768, 1024, 1280, 1536, SdlPictures::kLargestStep};

SDL_Surface* AsRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return rgba;
}

}  // namespace

bool IsSvgFile(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".svg";
}

SdlPictures& SdlPictures::Shared() {
  static SdlPictures pictures;
  return pictures;
}

SdlPictures::~SdlPictures() { Forget(); }

int SdlPictures::SizeStep(float pixels) {
  for (int step : kSteps) {
    if (static_cast<float>(step) >= pixels) return step;
  }
  return kLargestStep;
}

void SdlPictures::Forget() {
  for (auto& [key, s] : surfaces_) {
    if (s) SDL_FreeSurface(s);
  }
  surfaces_.clear();
  bytes_ = 0;
}

void SdlPictures::Clear() {
  Forget();
  warned_.clear();
  rasterised_ = 0;
}

SdlPictures::Picture SdlPictures::Get(const engine::Sprite& sprite, float pixels) {
  if (generation_ != engine::Resources::generation()) {
    // Sprite objects died with the asset cache; their keys may now name other pictures.
    Forget();
    warned_.clear();
    generation_ = engine::Resources::generation();
  }
  if (sprite.image.empty()) {
    // A name without an asset was warned about when it was made up.
    if (!sprite.generated() && warned_.insert(sprite.cacheKey()).second) {
      engine::Debug::LogWarning("sprite '" + sprite.cacheKey() + "' has no picture; drawing its stand-in");
    }
    return {};
  }
  int step = IsSvgFile(sprite.image) ? SizeStep(pixels) : 0;
  if (step > 0 && sprite.maxPixels > 0) step = std::min(step, sprite.maxPixels);
  auto key = std::make_pair(sprite.cacheKey(), step);
  auto it = surfaces_.find(key);
  if (it == surfaces_.end()) it = surfaces_.emplace(std::move(key), Load(sprite, step)).first;
  return {it->second, it->second ? step : 0};
}

SDL_Surface* SdlPictures::Load(const engine::Sprite& sprite, int step) {
  const std::string path = sprite.imagePath();
  SDL_Surface* s = nullptr;
  if (step > 0) {
    // The step is the longer side; the other follows from the picture's own proportions (two
    // rounded sides would shrink a long thin picture to fit the shorter one).
    const bool wide = sprite.size.x >= sprite.size.y;
    size_t length = 0;
    if (void* text = SDL_LoadFile(path.c_str(), &length)) {
      // SDL_image keeps the parse of a file without an <svg> element (it has no size to draw
      // at), so such a file is refused here, before it is parsed.
      const std::string_view view(static_cast<const char*>(text), length);
      if (view.find("<svg") == std::string_view::npos) {
        SDL_SetError("no <svg> element");
      } else if (SDL_RWops* rw = SDL_RWFromConstMem(text, static_cast<int>(length))) {
        s = AsRgba(IMG_LoadSizedSVG_RW(rw, wide ? step : 0, wide ? 0 : step));
        SDL_RWclose(rw);
      }
      SDL_free(text);
    }
  } else {
    s = AsRgba(IMG_Load(path.c_str()));
  }
  if (s && (s->w <= 0 || s->h <= 0)) {
    SDL_FreeSurface(s);
    s = nullptr;
    SDL_SetError("the picture is empty");
  }
  if (!s) {
    if (warned_.insert(sprite.cacheKey()).second) {
      engine::Debug::LogWarning("sprite '" + sprite.cacheKey() + "': cannot load '" + sprite.image + "' (" +
                                IMG_GetError() + "); drawing its stand-in");
    }
    return nullptr;
  }
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  bytes_ += static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h);
  ++rasterised_;
  return s;
}

}  // namespace backend::sdl
