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
  if (v_.size() < 3) return;
  int tw = 0, th = 0, ow = 0, oh = 0;
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  if (SDL_GetRendererOutputSize(r, &ow, &oh) != 0) ow = oh = 0;
  const SDL_FRect bounds{0.0f, 0.0f, static_cast<float>(ow), static_cast<float>(oh)};
  std::vector<SDL_Vertex> safe = SplitForRasteriser(v_, std::max(tw, th), bounds);
  if (safe.empty()) return;
  // Without indices the software renderer merges neighbouring triangles that share two
  // corners into a rectangle, and it also merges pairs that are no rectangle at all (two of
  // the quartered halves of a full-screen shade), dropping one of them. An index per vertex
  // shares no corner, so every triangle is drawn as given.
  static std::vector<int> indices;
  if (indices.size() < safe.size()) {
    const size_t from = indices.size();
    indices.resize(safe.size());
    for (size_t i = from; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
  }
  SDL_RenderGeometry(r, texture, safe.data(), static_cast<int>(safe.size()), indices.data(), static_cast<int>(safe.size()));
}

namespace {

// The rasteriser multiplies each texel coordinate by twice the area at one bit of sub-pixel
// precision (4 x the cross product) in an int; keep that under 2^30, half of what overflows.
constexpr double kSafeProduct = 1073741824.0;
constexpr int kMaxLevels = 24;

SDL_Vertex Mid(const SDL_Vertex& a, const SDL_Vertex& b) {
  auto mix = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((static_cast<int>(x) + static_cast<int>(y) + 1) / 2); };
  return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
          {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
          {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

double Length2(SDL_FPoint a, SDL_FPoint b) {
  double dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

bool Outside(const SDL_Vertex* t, SDL_FRect b) {
  if (b.w <= 0.0f || b.h <= 0.0f) return false;  // unknown output: keep everything
  float minX = std::min({t[0].position.x, t[1].position.x, t[2].position.x});
  float maxX = std::max({t[0].position.x, t[1].position.x, t[2].position.x});
  float minY = std::min({t[0].position.y, t[1].position.y, t[2].position.y});
  float maxY = std::max({t[0].position.y, t[1].position.y, t[2].position.y});
  return maxX < b.x || minX > b.x + b.w || maxY < b.y || minY > b.y + b.h;
}

// How many times the triangle must be quartered (each time halving every edge and quartering
// the area) before the rasteriser can take it.
int LevelsNeeded(const SDL_Vertex* t, int textureSize, double maxEdge2) {
  const SDL_FPoint a = t[0].position, b = t[1].position, c = t[2].position;
  double edge2 = std::max({Length2(a, b), Length2(b, c), Length2(c, a)});
  double product = 0.0;
  if (textureSize > 0) {
    double texel = 1.0;
    for (int i = 0; i < 3; ++i) {
      double u = std::fabs(static_cast<double>(t[i].tex_coord.x)), v = std::fabs(static_cast<double>(t[i].tex_coord.y));
      texel = std::max(texel, std::max(u, v) * textureSize);
    }
    double cross = std::fabs(static_cast<double>(b.x - a.x) * (c.y - a.y) - static_cast<double>(b.y - a.y) * (c.x - a.x));
    product = 4.0 * cross * (texel + 1.0);
  }
  int levels = 0;
  while (levels < kMaxLevels && (edge2 > maxEdge2 || product >= kSafeProduct)) {
    edge2 /= 4.0;
    product /= 4.0;
    ++levels;
  }
  return levels;
}

void Quarter(const SDL_Vertex* t, int levels, SDL_FRect bounds, std::vector<SDL_Vertex>& out) {
  if (Outside(t, bounds)) return;
  if (levels == 0) {
    out.insert(out.end(), t, t + 3);
    return;
  }
  const SDL_Vertex ab = Mid(t[0], t[1]), bc = Mid(t[1], t[2]), ca = Mid(t[2], t[0]);
  const SDL_Vertex pieces[4][3] = {{t[0], ab, ca}, {ab, t[1], bc}, {ca, bc, t[2]}, {ab, bc, ca}};
  for (const auto& p : pieces) Quarter(p, levels - 1, bounds, out);
}

}  // namespace

std::vector<SDL_Vertex> SplitForRasteriser(const std::vector<SDL_Vertex>& in, int textureSize, SDL_FRect bounds,
                                           float maxEdge) {
  const size_t count = in.size() / 3 * 3;
  // One depth for the whole batch: neighbours that share an edge then cut it at the same
  // points, so no T-junction can open a crack between them.
  int levels = 0;
  const double maxEdge2 = static_cast<double>(maxEdge) * maxEdge;
  for (size_t i = 0; i < count; i += 3) levels = std::max(levels, LevelsNeeded(&in[i], textureSize, maxEdge2));
  if (levels == 0) return {in.begin(), in.begin() + static_cast<std::ptrdiff_t>(count)};
  std::vector<SDL_Vertex> out;
  out.reserve(count * 4);
  for (size_t i = 0; i < count; i += 3) Quarter(&in[i], levels, bounds, out);
  return out;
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
