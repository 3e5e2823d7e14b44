#pragma once
// Backend-internal: the textures one SDL renderer draws with.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <set>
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

  // The picture of a sprite: its image file where it loads (an SVG rasterised for `pixels`,
  // the longer side on screen), else its stand-in drawn at a resolution fit for it. nullptr
  // only if SDL fails.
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

  // Drops text not drawn for a while, so changing numbers do not pile up. After the first
  // frame that drew pictures, logs once per process how many and how much memory they take.
  void EndFrame();

  // Textures made from pictures (not stand-ins or text) and their bytes.
  int pictureTextures() const { return static_cast<int>(pictureCount_); }
  size_t pictureBytes() const { return pictureBytes_; }
  // Sprite quads drawn from their stand-ins since the last EndFrame, by sprite name.
  const std::set<std::string>& standInsThisFrame() const { return standInsThisFrame_; }
  const std::set<std::string>& standInsLastFrame() const { return standInsLastFrame_; }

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
  std::map<std::pair<std::string, int>, SDL_Texture*> images_;  // by cache key and size step
  size_t pictureCount_ = 0;
  size_t pictureBytes_ = 0;
  std::set<std::string> standInsThisFrame_, standInsLastFrame_;
  std::map<std::tuple<std::string, int, bool, bool>, SDL_Texture*> standIns_;  // key, bucket, flips
  std::map<std::tuple<std::string, int, bool, bool>, CachedText> texts_;
};

}  // namespace backend::sdl
