#include "backend/sdl/SdlGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace backend::sdl {

SDL_Color ToSdl(engine::Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(engine::Mathf::Clamp01(v) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void Triangles::FillConvex(const std::vector<SDL_FPoint>& pts, SDL_Color c) {
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    Tri({pts[0], c, {0, 0}}, {pts[i], c, {0, 0}}, {pts[i + 1], c, {0, 0}});
  }
}

void Triangles::Ring(const std::vector<SDL_FPoint>& outer, const std::vector<SDL_FPoint>& inner, SDL_Color oc,
                     SDL_Color ic) {
  const size_t n = std::min(outer.size(), inner.size());
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    SDL_Vertex o0{outer[i], oc, {0, 0}}, o1{outer[j], oc, {0, 0}}, i0{inner[i], ic, {0, 0}}, i1{inner[j], ic, {0, 0}};
    Tri(o0, o1, i1);
    Tri(o0, i1, i0);
  }
}

void Triangles::Draw(SDL_Renderer* r, SDL_Texture* texture) const {
  if (v_.empty()) return;
  SDL_RenderGeometry(r, texture, v_.data(), static_cast<int>(v_.size()), nullptr, 0);
}

namespace {
SDL_FPoint Turn(SDL_FPoint c, float x, float y, float cs, float sn) {
  return {c.x + x * cs - y * sn, c.y + x * sn + y * cs};
}
}  // namespace

std::vector<SDL_FPoint> RectPoints(SDL_FPoint c, engine::Vector2 size, float degrees) {
  float r = degrees * engine::Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
  float hx = size.x * 0.5f, hy = size.y * 0.5f;
  return {Turn(c, -hx, -hy, cs, sn), Turn(c, hx, -hy, cs, sn), Turn(c, hx, hy, cs, sn), Turn(c, -hx, hy, cs, sn)};
}

std::vector<SDL_FPoint> EllipsePoints(SDL_FPoint c, engine::Vector2 size, float degrees, int segments) {
  float r = degrees * engine::Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
  float hx = size.x * 0.5f, hy = size.y * 0.5f;
  // Enough points that the edge looks round at its size on screen.
  int n = segments > 2 ? segments : std::clamp(static_cast<int>(std::max(hx, hy) * 0.75f), 12, 96);
  std::vector<SDL_FPoint> pts;
  pts.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
    pts.push_back(Turn(c, hx * std::cos(a), hy * std::sin(a), cs, sn));
  }
  return pts;
}

}  // namespace backend::sdl
