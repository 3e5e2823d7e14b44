#pragma once
// Backend-internal: triangles for SDL_RenderGeometry from the engine's shapes, in SDL's
// pixel space (origin top-left, y down).
#include <SDL.h>

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace backend::sdl {

SDL_Color ToSdl(engine::Color c);

class Triangles {
 public:
  void Add(SDL_FPoint p, SDL_Color c, SDL_FPoint uv = {0, 0}) { v_.push_back({p, c, uv}); }
  void Tri(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    v_.push_back(a);
    v_.push_back(b);
    v_.push_back(c);
  }
  // A convex polygon as a fan around its first point.
  void FillConvex(const std::vector<SDL_FPoint>& pts, SDL_Color c);
  // The band between two polygons of equal vertex count (outer and inner edge of an outline).
  void Ring(const std::vector<SDL_FPoint>& outer, const std::vector<SDL_FPoint>& inner, SDL_Color outerColor,
            SDL_Color innerColor);
  bool empty() const { return v_.empty(); }
  // Draws every triangle. Large ones go in pieces: SDL's software rasteriser (2.26) works in
  // 32-bit fixed point and overflows, reading outside the texture, once twice a triangle's
  // area times 4 times the texture's size passes 2^31 (a 512-pixel picture drawn about 1000
  // pixels wide). Pieces wholly outside the output are skipped.
  void Draw(SDL_Renderer* r, SDL_Texture* texture = nullptr) const;
  size_t size() const { return v_.size() / 3; }
  const std::vector<SDL_Vertex>& vertices() const { return v_; }
  void Clear() { v_.clear(); }

 private:
  std::vector<SDL_Vertex> v_;
};

// The triangles of `in` (every three vertices one), each quartered at its edge midpoints as
// often as the largest of them needs to be safe for the software rasteriser with a texture of
// `textureSize` texels (0: untextured) and to have no edge longer than `maxEdge` pixels.
// Pieces wholly outside `bounds` (empty: none) are dropped. Positions, colours and texture
// coordinates are interpolated, so the pieces show the same picture. Safe input comes back
// as it is.
std::vector<SDL_Vertex> SplitForRasteriser(const std::vector<SDL_Vertex>& in, int textureSize, SDL_FRect bounds,
                                           float maxEdge = 2048.0f);

// Corners of a rectangle or points of an ellipse, centred on `c` with full size `size`,
// turned by `degrees` (clockwise on screen, as SDL draws).
std::vector<SDL_FPoint> RectPoints(SDL_FPoint c, engine::Vector2 size, float degrees);
// `segments` 0 picks a count that looks round at the ellipse's size.
std::vector<SDL_FPoint> EllipsePoints(SDL_FPoint c, engine::Vector2 size, float degrees, int segments = 0);

}  // namespace backend::sdl
