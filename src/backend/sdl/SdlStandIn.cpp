#include "backend/sdl/SdlStandIn.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "backend/sdl/SdlFonts.h"
#include "backend/sdl/SdlGeometry.h"

namespace backend::sdl {

namespace {

using engine::StandInShape;

// The outline of a shape filling a w x h box, in box pixels.
std::vector<SDL_FPoint> Outline(StandInShape shape, float w, float h) {
  SDL_FPoint c{w * 0.5f, h * 0.5f};
  switch (shape) {
    case StandInShape::Rectangle: return RectPoints(c, {w, h}, 0.0f);
    case StandInShape::Circle: return EllipsePoints(c, {w, h}, 0.0f);
    case StandInShape::Triangle: return {{w * 0.5f, 0.0f}, {w, h}, {0.0f, h}};
    case StandInShape::Diamond: return {{w * 0.5f, 0.0f}, {w, h * 0.5f}, {w * 0.5f, h}, {0.0f, h * 0.5f}};
    // Flat at the top and bottom, with a corner pointing to each side.
    case StandInShape::Hexagon:
      return {{w * 0.25f, 0}, {w * 0.75f, 0}, {w, h * 0.5f}, {w * 0.75f, h}, {w * 0.25f, h}, {0, h * 0.5f}};
  }
  return {};
}

// The triangle's centre of area and where its letter sits, as a share of the height (it points
// up unflipped).
constexpr float kTriangleCentre = 2.0f / 3.0f;
// Slightly above the centre of area: in a box 100 high the letter is centred at 62, the area at
// about 66.7.
constexpr float kTriangleLetter = 0.62f;

std::vector<SDL_FPoint> Mirrored(std::vector<SDL_FPoint> pts, float w, float h, bool flipX, bool flipY) {
  for (auto& p : pts) {
    if (flipX) p.x = w - p.x;
    if (flipY) p.y = h - p.y;
  }
  return pts;
}

// The same outline pulled towards the shape's centre of area by `inset` pixels (exact for
// rectangles and ellipses; close enough for the others).
std::vector<SDL_FPoint> Inset(const std::vector<SDL_FPoint>& pts, float w, float h, float inset, StandInShape shape,
                              bool flipY) {
  SDL_FPoint c{w * 0.5f, h * 0.5f};
  if (shape == StandInShape::Triangle) c.y = h * (flipY ? 1.0f - kTriangleCentre : kTriangleCentre);
  // Each side moves in by `inset`: with w = 64 and inset = 4, kx is 0.875 and a point at x = 0
  // lands on 4. An inset of half the box or more collapses the shape instead of turning it inside
  // out.
  float kx = std::max(0.0f, 1.0f - 2.0f * inset / w), ky = std::max(0.0f, 1.0f - 2.0f * inset / h);
  std::vector<SDL_FPoint> out;
  out.reserve(pts.size());
  for (auto p : pts) out.push_back({c.x + (p.x - c.x) * kx, c.y + (p.y - c.y) * ky});
  return out;
}

}  // namespace

SDL_Surface* DrawStandIn(const engine::StandIn& s, int w, int h, SdlFonts& fonts, bool flipX, bool flipY) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  std::vector<SDL_FPoint> outer = Mirrored(Outline(s.shape, fw, fh), fw, fh, flipX, flipY);
  // The outline width is a share of the shorter side, so 0.05 in a 128 x 64 box is 3.2 pixels.
  float ow = s.outlineWidth * std::min(fw, fh);
  Triangles tris;
  if (ow > 0.0f && s.outline.a > 0.0f) {
    // The whole shape is filled in the outline colour first, and the smaller fill on top leaves
    // only the rim showing.
    tris.FillConvex(outer, ToSdl(s.outline));
    tris.FillConvex(Inset(outer, fw, fh, ow, s.shape, flipY), ToSdl(s.color));
  } else {
    tris.FillConvex(outer, ToSdl(s.color));
  }
  tris.Draw(r);

  if (!s.letter.empty()) {
    // In a 64 x 64 box a short text gets 32 pixels and one of more than two bytes gets 22. Tiny
    // boxes still ask for 6.
    int px = std::max(6, static_cast<int>(std::min(fw, fh) * (s.letter.size() > 2 ? 0.35f : 0.5f)));
    if (TTF_Font* font = fonts.Get(px, true, false)) {
      if (SDL_Surface* text = TTF_RenderUTF8_Blended(font, s.letter.c_str(), ToSdl(s.letterColor))) {
        if (SDL_Texture* t = SDL_CreateTextureFromSurface(r, text)) {
          float cy = s.shape == StandInShape::Triangle ? fh * (flipY ? 1.0f - kTriangleLetter : kTriangleLetter)
                                                       : fh * 0.5f;
          SDL_FRect dst{(fw - text->w) * 0.5f, cy - text->h * 0.5f, static_cast<float>(text->w),
                        static_cast<float>(text->h)};
          SDL_RenderCopyF(r, t, nullptr, &dst);
          // The queued copy refers to `t`, so it is carried out before the texture is destroyed.
          SDL_RenderFlush(r);
          SDL_DestroyTexture(t);
        }
        SDL_FreeSurface(text);
      }
    }
  }
  SDL_RenderFlush(r);
  SDL_DestroyRenderer(r);
  return surface;
}

}  // namespace backend::sdl
