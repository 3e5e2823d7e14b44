#pragma once
// Backend-internal: the textures one SDL renderer draws with.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/Sprite.h"

namespace backend::sdl {

class SdlFonts;

class SdlTextures {
 public:
  SdlTextures(SDL_Renderer* renderer, SdlFonts& fonts);
  ~SdlTextures();
  SdlTextures(const SdlTextures&) = delete;
  SdlTextures& operator=(const SdlTextures&) = delete;

  // The picture of a sprite: its image file where it loads, else its stand-in drawn at a
  // resolution fit for `pixels` (the longer side on screen). nullptr only if SDL fails.
  SDL_Texture* Sprite(const engine::Sprite& sprite, float pixels);
  // The same for a sprite drawn mirrored. An image comes back as it is and the flips stay for
  // the caller to apply; a stand-in comes back with its shape mirrored and its letter upright,
  // and the flips are cleared.
  SDL_Texture* Sprite(const engine::Sprite& sprite, float pixels, bool& flipX, bool& flipY);

  struct Text {
    SDL_Texture* texture = nullptr;  // white; tint with the colour mod
    int w = 0;
    int h = 0;
  };
  Text TextRun(const std::string& text, int pixelSize, bool bold, bool italic);

  // Drops text not drawn for a while, so changing numbers do not pile up.
  void EndFrame();

 private:
  struct CachedText {
    Text text;
    uint64_t lastUsed = 0;
  };
  void DropSprites();
  void DropAll();

  SDL_Renderer* renderer_;
  SdlFonts& fonts_;
  uint64_t generation_ = ~0ull;
  uint64_t frame_ = 0;
  std::map<std::string, SDL_Texture*> images_;  // by cache key; nullptr: no image
  std::map<std::tuple<std::string, int, bool, bool>, SDL_Texture*> standIns_;  // key, bucket, flips
  std::map<std::tuple<std::string, int, bool, bool>, CachedText> texts_;
};

}  // namespace backend::sdl
