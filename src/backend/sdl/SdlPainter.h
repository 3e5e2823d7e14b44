#pragma once
// Backend-internal: draws the engine's frames with one SDL renderer.
#include <SDL.h>

#include <vector>

#include "backend/sdl/SdlTextures.h"
#include "engine/render/DrawList.h"

namespace backend::sdl {

class SdlFonts;

class SdlPainter {
 public:
  SdlPainter(SDL_Renderer* renderer, SdlFonts& fonts);

  // Clears to the frame's colour and draws its commands; the caller presents.
  void Draw(const engine::RenderFrame& frame);
  const SdlTextures& textures() const { return textures_; }

 private:
  SDL_FPoint P(engine::Vector2 v) const { return {v.x, static_cast<float>(height_) - v.y}; }
  void DrawSprite(const engine::SpriteQuad& q);
  void DrawShape(const engine::Shape& s);
  void DrawLine(const engine::Polyline& line);
  void DrawText(const engine::TextRun& t);
  void DrawMesh(const engine::Mesh& m);
  void PushClip(const engine::Rect& r);
  void PopClip();

  SDL_Renderer* renderer_;
  SdlFonts& fonts_;
  SdlTextures textures_;
  int height_ = 0;
  std::vector<SDL_Rect> clips_;
};

}  // namespace backend::sdl
