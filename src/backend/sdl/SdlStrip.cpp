/*
 * Turns a polyline into textured triangles. The constructor maps the points to the screen, drops
 * repeats, closes loops and, in Tile mode, cuts the line at tile boundaries; Build then widens the
 * result into quads. Build and lengthHint read the last point, so they need a line that has one,
 * which ok() confirms.
 */
#include "backend/sdl/SdlStrip.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace backend::sdl {

namespace {

SDL_FPoint Sub(SDL_FPoint a, SDL_FPoint b) { return {a.x - b.x, a.y - b.y}; }
float Len(SDL_FPoint v) { return std::sqrt(v.x * v.x + v.y * v.y); }
SDL_FPoint Normal(SDL_FPoint a, SDL_FPoint b) {
  // The direction turned by a quarter: a segment running right gives (0, 1), which is down on
  // screen. Coinciding points give a zero normal.
  SDL_FPoint d = Sub(b, a);
  float l = Len(d);
  return l > 0 ? SDL_FPoint{-d.y / l, d.x / l} : SDL_FPoint{0, 0};
}

}  // namespace

StripBuilder::StripBuilder(const engine::Polyline& line, const std::function<SDL_FPoint(engine::Vector2)>& toScreen)
    : loop_(line.loop), mode_(line.textureMode) {
  const size_t n = line.points.size();
  for (size_t i = 0; i < n; ++i) {
    // A list shorter than the points repeats its last entry, and an empty one means white, or a
    // width of 1 below.
    engine::Color c = line.colors.empty() ? engine::Color::white() : line.colors[std::min(i, line.colors.size() - 1)];
    float w = line.widths.empty() ? 1.0f : line.widths[std::min(i, line.widths.size() - 1)];
    AddPoint(toScreen(line.points[i]), c, w);
  }
  if (loop_ && points_.size() >= 3) {
    // Closing segment back to the first point.
    Point first = points_.front();
    // Doubled because AddPoint takes a full width and halves it. If the line already ends on its
    // first point, AddPoint drops this one.
    AddPoint(first.p, first.color, first.halfWidth * 2.0f);
  }
  if (mode_ == engine::LineTextureMode::Tile && ok()) {
    tile_ = std::max(points_.front().halfWidth * 2.0f, 1.0f);
    SplitAtTiles(tile_);
  }
}

void StripBuilder::AddPoint(SDL_FPoint p, engine::Color c, float width) {
  float d = 0.0f;
  if (!points_.empty()) {
    float step = Len(Sub(p, points_.back().p));
    if (step < 1e-3f) return;  // repeated points would have no direction
    d = points_.back().distance + step;
  }
  points_.push_back({p, c, std::max(width, 0.0f) * 0.5f, d});
}

void StripBuilder::SplitAtTiles(float tile) {
  std::vector<Point> out{points_.front()};
  for (size_t i = 1; i < points_.size(); ++i) {
    const Point& a = points_[i - 1];
    const Point& b = points_[i];
    // With tiles of 10, a segment from 4 to 27 is cut at 10 and 20. A segment starting exactly at
    // 10 is first cut at 20, and the small margin avoids a sliver just before `b`.
    for (float at = (std::floor(a.distance / tile) + 1.0f) * tile; at < b.distance - 1e-3f; at += tile) {
      float t = (at - a.distance) / (b.distance - a.distance);
      out.push_back({{a.p.x + (b.p.x - a.p.x) * t, a.p.y + (b.p.y - a.p.y) * t},
                     engine::Color::Lerp(a.color, b.color, t),
                     a.halfWidth + (b.halfWidth - a.halfWidth) * t,
                     at});
    }
    out.push_back(b);
  }
  points_ = std::move(out);
}

float StripBuilder::lengthHint() const {
  return mode_ == engine::LineTextureMode::Tile ? tile_ : std::max(points_.back().distance, 1.0f);
}

Triangles StripBuilder::Build() const {
  const size_t n = points_.size();
  // Three distinct points plus the repeated first one make four, so points_[n - 2] is the last
  // distinct point.
  const bool closed = loop_ && n >= 4;
  // Offsets of each point to the strip's two edges.
  std::vector<SDL_FPoint> off(n);
  for (size_t i = 0; i < n; ++i) {
    bool first = i == 0, last = i + 1 == n;
    SDL_FPoint before = first ? (closed ? Normal(points_[n - 2].p, points_[0].p) : SDL_FPoint{0, 0})
                              : Normal(points_[i - 1].p, points_[i].p);
    SDL_FPoint after = last ? (closed ? Normal(points_[0].p, points_[1].p) : SDL_FPoint{0, 0})
                            : Normal(points_[i].p, points_[i + 1].p);
    if (first && !closed) before = after;
    if (last && !closed) after = before;
    SDL_FPoint avg{before.x + after.x, before.y + after.y};
    float l = Len(avg);
    // Where the line doubles back on itself the two normals cancel out, so the outgoing one is
    // used.
    avg = l > 1e-4f ? SDL_FPoint{avg.x / l, avg.y / l} : after;
    // Lengthens the offset so the strip keeps its width through a bend: a right angle gives 1 /
    // 0.707, about 1.41. The 0.3 floor limits it to about 3.33.
    float miter = 1.0f / std::max(avg.x * after.x + avg.y * after.y, 0.3f);
    float h = points_[i].halfWidth * miter;
    off[i] = {avg.x * h, avg.y * h};
  }
  const float total = std::max(points_.back().distance, 1e-3f);
  Triangles tris;
  for (size_t i = 0; i + 1 < n; ++i) {
    const Point& a = points_[i];
    const Point& b = points_[i + 1];
    float u0, u1;
    if (mode_ == engine::LineTextureMode::Tile) {
      // The segment's midpoint picks the tile, since an end lying on a boundary could round either
      // way. With tiles of 10, a segment from 20 to 27 has k = 2 and u from 0 to 0.7.
      float k = std::floor((a.distance + b.distance) * 0.5f / tile_);
      u0 = a.distance / tile_ - k;
      u1 = b.distance / tile_ - k;
    } else {
      u0 = a.distance / total;
      u1 = b.distance / total;
    }
    const SDL_Color ca = ToSdl(a.color), cb = ToSdl(b.color);
    SDL_Vertex al{{a.p.x + off[i].x, a.p.y + off[i].y}, ca, {u0, 0}};
    SDL_Vertex ar{{a.p.x - off[i].x, a.p.y - off[i].y}, ca, {u0, 1}};
    SDL_Vertex bl{{b.p.x + off[i + 1].x, b.p.y + off[i + 1].y}, cb, {u1, 0}};
    SDL_Vertex br{{b.p.x - off[i + 1].x, b.p.y - off[i + 1].y}, cb, {u1, 1}};
    tris.Tri(al, ar, br);
    tris.Tri(al, br, bl);
  }
  return tris;
}

}  // namespace backend::sdl
