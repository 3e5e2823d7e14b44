#include "backend/sdl/SdlTextures.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "backend/sdl/SdlFonts.h"
#include "backend/sdl/SdlPictures.h"
#include "backend/sdl/SdlStandIn.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

namespace backend::sdl {

namespace {
constexpr uint64_t kTextFramesKept = 120;
constexpr size_t kTextEntriesKept = 4096;

int Bucket(float pixels) {
  // Doubles from 32 up to 512: 33 pixels give 64, and 600 give 512.
  int b = 32;
  while (b < pixels && b < 512) b *= 2;
  return b;
}
}  // namespace

SdlTextures::SdlTextures(SDL_Renderer* renderer, SdlFonts& fonts) : renderer_(renderer), fonts_(fonts) {}

SdlTextures::~SdlTextures() { DropAll(); }

void SdlTextures::DropSprites() {
  for (auto& [k, t] : images_) {
    if (t) SDL_DestroyTexture(t);
  }
  for (auto& [k, t] : standIns_) {
    if (t) SDL_DestroyTexture(t);
  }
  images_.clear();
  standIns_.clear();
  pictureCount_ = 0;
  pictureBytes_ = 0;
}

void SdlTextures::DropAll() {
  DropSprites();
  // TextRun stores only runs whose texture was made, so no null check is needed here.
  for (auto& [k, t] : texts_) SDL_DestroyTexture(t.text.texture);
  texts_.clear();
}

SDL_Texture* SdlTextures::Sprite(const engine::Sprite& sprite, float pixels) {
  bool flipX = false, flipY = false;
  return Sprite(sprite, pixels, flipX, flipY);
}

SDL_Texture* SdlTextures::Sprite(const engine::Sprite& sprite, float pixels, bool& flipX, bool& flipY) {
  if (generation_ != engine::Resources::generation()) {
    // Sprite objects died with the asset cache; their keys may now mean something else.
    DropSprites();
    generation_ = engine::Resources::generation();
  }
  const std::string& key = sprite.cacheKey();
  if (SdlPictures::Picture picture = SdlPictures::Shared().Get(sprite, pixels); picture.surface) {
    auto it = images_.find({key, picture.step});
    if (it == images_.end()) {
      SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, picture.surface);
      if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        ++pictureCount_;
        pictureBytes_ += static_cast<size_t>(picture.surface->w) * static_cast<size_t>(picture.surface->h) * 4;
      }
      it = images_.emplace(std::make_pair(key, picture.step), t).first;
    }
    if (it->second) return it->second;
  }
  standInsThisFrame_.insert(sprite.spriteName());
  // The stand-in keeps the sprite's proportions; its longer side is the bucket.
  int bucket = Bucket(pixels);
  auto& slot = standIns_[{key, bucket, flipX, flipY}];
  if (!slot) {
    float aspect = sprite.size.x / sprite.size.y;
    // A sprite twice as wide as high in bucket 64 becomes 64 x 32. The minimum of 4 keeps very
    // thin ones from vanishing.
    int w = aspect >= 1 ? bucket : std::max(4, static_cast<int>(std::lround(bucket * aspect)));
    int h = aspect >= 1 ? std::max(4, static_cast<int>(std::lround(bucket / aspect))) : bucket;
    if (SDL_Surface* s = DrawStandIn(sprite.standIn, w, h, fonts_, flipX, flipY)) {
      slot = SDL_CreateTextureFromSurface(renderer_, s);
      if (slot) SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
      SDL_FreeSurface(s);
    }
  }
  flipX = flipY = false;
  return slot;
}

SdlTextures::Text SdlTextures::TextRun(const std::string& text, int px, bool bold, bool italic) {
  auto key = std::make_tuple(text, px, bold, italic);
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsed = frame_;
    return it->second.text;
  }
  Text out;
  TTF_Font* font = fonts_.Get(px, bold, italic);
  if (!font || text.empty()) return out;
  // Drawn in white, and the key holds no colour, so one texture can serve every tint.
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return out;
  out.texture = SDL_CreateTextureFromSurface(renderer_, s);
  out.w = s->w;
  out.h = s->h;
  SDL_FreeSurface(s);
  if (!out.texture) return Text{};
  SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
  texts_[key] = {out, frame_};
  return out;
}

void SdlTextures::EndFrame() {
  ++frame_;
  standInsLastFrame_.swap(standInsThisFrame_);
  standInsThisFrame_.clear();
  // Static, so the line is logged once per process, not once per renderer.
  static bool reported = false;
  if (!reported && pictureCount_ > 0) {
    reported = true;
    char line[160];
    std::snprintf(line, sizeof line, "pictures: %zu textures for the first frame, %.1f MB", pictureCount_,
                  static_cast<double>(pictureBytes_) / (1024.0 * 1024.0));
    engine::Debug::Log(line);
  }
  if (texts_.size() < 64) return;
  for (auto it = texts_.begin(); it != texts_.end();) {
    // A run last used in frame 100 goes at frame 221. Above the entry limit, runs are dropped in
    // key order, whatever their age, until the count is back at the limit.
    bool old = frame_ - it->second.lastUsed > kTextFramesKept || texts_.size() > kTextEntriesKept;
    if (old) {
      SDL_DestroyTexture(it->second.text.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace backend::sdl
