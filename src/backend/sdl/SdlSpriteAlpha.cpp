/*
 * Answers how opaque a sprite's picture is at a uv position. The first question about a cache key
 * decodes the file into a mask of one byte per pixel, and later ones only read that mask.
 */
#include "backend/sdl/SdlSpriteAlpha.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/render/Sprite.h"

namespace backend::sdl {

const SdlSpriteAlpha::Mask* SdlSpriteAlpha::Load(const engine::Sprite& sprite) {
  // The empty entry goes in first, so each early return below leaves it behind and a failed file
  // is not decoded again.
  auto [it, fresh] = masks_.try_emplace(sprite.cacheKey());
  if (!fresh) return it->second ? &*it->second : nullptr;
  // The drawing side reports a picture that does not load; here it simply has no mask.
  SDL_Surface* loaded = IMG_Load(sprite.imagePath().c_str());
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return nullptr;
  Mask mask;
  mask.w = rgba->w;
  mask.h = rgba->h;
  mask.alpha.resize(static_cast<size_t>(mask.w) * static_cast<size_t>(mask.h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < mask.h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < mask.w; ++x) mask.alpha[static_cast<size_t>(y * mask.w + x)] = row[x * 4 + 3];
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  if (mask.w <= 0 || mask.h <= 0) return nullptr;
  it->second = std::move(mask);
  // Map nodes do not move, so this pointer survives later insertions.
  return &*it->second;
}

std::optional<float> SdlSpriteAlpha::Alpha(const engine::Sprite& sprite, engine::Vector2 uv) {
  const Mask* mask = sprite.image.empty() ? nullptr : Load(sprite);
  if (!mask) return std::nullopt;
  const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(mask->w)), 0, mask->w - 1);
  // v counts upwards but rows are stored from the top. With a height of 4, v = 0 gives row 4,
  // which the clamp brings back to 3.
  const int y = std::clamp(static_cast<int>((1.0f - uv.y) * static_cast<float>(mask->h)), 0, mask->h - 1);
  return static_cast<float>(mask->alpha[static_cast<size_t>(y * mask->w + x)]) / 255.0f;
}

}  // namespace backend::sdl
