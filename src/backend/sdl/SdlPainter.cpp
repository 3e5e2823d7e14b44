/*
 * Draws an engine frame by replaying its command list in order through one SDL renderer. Draw
 * visits each command and hands it to the matching method, which converts positions from the
 * engine's y-up space with P and mostly builds Triangles, while text is copied as a finished
 * texture. Textures come from the shared texture store, which is told when the frame ends. The
 * clip stack decides what may show, and both it and the frame height must be set before a command
 * is drawn.
 */
#include "backend/sdl/SdlPainter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "backend/sdl/SdlFonts.h"
#include "backend/sdl/SdlGeometry.h"
#include "backend/sdl/SdlStrip.h"
#include "engine/math/Mathf.h"

namespace backend::sdl {

using engine::Vector2;

namespace {

// The modulation stays on the texture after the draw, so each user of a texture sets it again
// before drawing.
void Modulate(SDL_Texture* t, SDL_Color c) {
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, c.a);
}

// A point on the edge of the unit square (centred, side 1) in the direction `degrees`.
Vector2 SquareEdge(float degrees) {
  // Scaling the larger component to 0.5 puts the point on the edge: 0 degrees gives (0.5, 0), 45
  // degrees the corner (0.5, 0.5).
  Vector2 d = Vector2::FromAngle(degrees);
  return d * (0.5f / std::max(std::fabs(d.x), std::fabs(d.y)));
}

// The visible part of an image in the unit square (x right, y up, centred): the square, a
// part of it, or for radial fills a fan whose first point is the centre.
std::vector<Vector2> FillPolygon(const engine::ImageFill& f) {
  // The radial part divides by the sweep, so an amount of 0 must not get here; DrawSprite returns
  // before that.
  const float a = engine::Mathf::Clamp01(f.amount);
  using engine::FillMethod;
  if (f.method == FillMethod::None || a >= 1.0f) return {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  if (f.method == FillMethod::Horizontal || f.method == FillMethod::Vertical) {
    float lo = -0.5f, hi = 0.5f;
    // Origin 0 fills from the left or bottom, any other from the right or top. An amount of 0.25
    // spans -0.5 to -0.25 in the first case and 0.25 to 0.5 in the second.
    if (f.origin == 0) hi = -0.5f + a;
    else lo = 0.5f - a;
    if (f.method == FillMethod::Horizontal) return {{lo, -0.5f}, {hi, -0.5f}, {hi, 0.5f}, {lo, 0.5f}};
    return {{-0.5f, lo}, {0.5f, lo}, {0.5f, hi}, {-0.5f, hi}};
  }
  static constexpr float kStart[] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
  const float start = kStart[std::clamp(f.origin, 0, 3)];
  const float sweep = (f.clockwise ? -360.0f : 360.0f) * a;
  // Every corner passed becomes a point, so the edges between points stay on the square.
  std::vector<float> cuts;
  // Corners lie at 45 degrees plus multiples of 90. Start and sweep stay within -450 to 540
  // degrees, and these k cover -675 to 765. Clockwise from the bottom with amount 0.25, start and
  // sweep are both -90: the corner at -135 gives along = 0.5, and the fan runs centre, bottom,
  // bottom-left corner, left.
  for (int k = -8; k <= 8; ++k) {
    float along = (45.0f + 90.0f * static_cast<float>(k) - start) / sweep;
    if (along > 0.0f && along < 1.0f) cuts.push_back(along);
  }
  // The loop finds the corners by rising angle, which is backwards for a clockwise sweep; sorting
  // by `along` puts them in sweep order.
  std::sort(cuts.begin(), cuts.end());
  std::vector<Vector2> pts{{0, 0}, SquareEdge(start)};
  for (float cut : cuts) pts.push_back(SquareEdge(start + cut * sweep));
  pts.push_back(SquareEdge(start + sweep));
  return pts;
}

}  // namespace

// The fonts are kept by reference and also handed to the texture store, so they must outlive the
// painter's use.
SdlPainter::SdlPainter(SDL_Renderer* renderer, SdlFonts& fonts)
    : renderer_(renderer), fonts_(fonts), textures_(renderer, fonts) {}

void SdlPainter::Draw(const engine::RenderFrame& frame) {
  // P and PushClip flip y with this height, so it must be set before any command runs.
  height_ = frame.height;
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_Color bg = ToSdl(frame.clearColor);
  // The background is always opaque; the clear colour's own alpha is not used.
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer_);
  for (const auto& command : frame.commands) {
    std::visit(
        [&](const auto& c) {
          using T = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<T, engine::PushClip>) {
            PushClip(c.rect);
          } else if constexpr (std::is_same_v<T, engine::PopClip>) {
            PopClip();
          } else {
            // Leaves only the lambda, so this one command is skipped. Pushes and pops are handled
            // above and still run under an empty clip, which keeps the stack balanced.
            if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
            if constexpr (std::is_same_v<T, engine::SpriteQuad>) DrawSprite(c);
            else if constexpr (std::is_same_v<T, engine::Shape>) DrawShape(c);
            else if constexpr (std::is_same_v<T, engine::Polyline>) DrawLine(c);
            else if constexpr (std::is_same_v<T, engine::TextRun>) DrawText(c);
            else if constexpr (std::is_same_v<T, engine::Mesh>) DrawMesh(c);
          }
        },
        command);
  }
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  textures_.EndFrame();
}

void SdlPainter::DrawSprite(const engine::SpriteQuad& q) {
  if (!q.sprite || q.size.x <= 0.0f || q.size.y <= 0.0f) return;
  if (q.fill.method != engine::FillMethod::None && q.fill.amount <= 0.0f) return;
  bool flipX = q.flipX, flipY = q.flipY;
  SDL_Texture* tex = textures_.Sprite(*q.sprite, std::max(q.size.x, q.size.y), flipX, flipY);
  if (!tex) return;
  // Textured triangles rather than SDL_RenderCopyEx: the software renderer's scaled copies
  // can lose an edge column, which shows as seams between tiles.
  std::vector<Vector2> local = FillPolygon(q.fill);
  const SDL_Color color = ToSdl(q.color);
  std::vector<SDL_Vertex> v;
  v.reserve(local.size());
  for (Vector2 l : local) {
    // Texture coordinates start at the top left, so local (-0.5, 0.5) maps to (0, 0). They come
    // from the cut polygon, so a partial fill crops the picture instead of squeezing it. Flipping
    // changes only the coordinates, so the filled area stays in place while the picture mirrors.
    float u = l.x + 0.5f, tv = 0.5f - l.y;
    if (flipX) u = 1.0f - u;
    if (flipY) tv = 1.0f - tv;
    Vector2 at = q.center + Vector2{l.x * q.size.x, l.y * q.size.y}.Rotated(q.rotation);
    v.push_back({P(at), color, {u, tv}});
  }
  // The tint travels in the vertices; white here clears whatever modulation an earlier draw left.
  Modulate(tex, {255, 255, 255, 255});
  Triangles tris;
  // A fan around the first point. For a radial fill that is the centre, which keeps the fan right
  // even past half a turn, when the outline is no longer convex.
  for (size_t i = 1; i + 1 < v.size(); ++i) tris.Tri(v[0], v[i], v[i + 1]);
  tris.Draw(renderer_, tex);
}

void SdlPainter::DrawShape(const engine::Shape& s) {
  const SDL_FPoint c = P(s.center);
  const bool ellipse = s.kind == engine::ShapeKind::Ellipse;
  auto points = [&](Vector2 size, int segments) {
    // The point builders turn clockwise on screen for positive degrees because y points down
    // there; the minus sign keeps the engine's y-up direction of rotation.
    return ellipse ? EllipsePoints(c, size, -s.rotation, segments) : RectPoints(c, size, -s.rotation);
  };
  std::vector<SDL_FPoint> outer = points(s.size, 0);
  const bool outlined = s.outline.a > 0.0f && s.outlineWidth > 0.0f;
  Triangles tris;
  if (outlined) {
    // The outline grows inwards and stops at the middle: a 10x4 shape with width 3 gets w = 2 and
    // an inner size of 6x0.
    float w = std::min(s.outlineWidth, std::min(s.size.x, s.size.y) * 0.5f);
    Vector2 innerSize{s.size.x - 2 * w, s.size.y - 2 * w};
    // Ring joins points by index, so the inner ellipse takes the outer one's point count instead
    // of picking a smaller one for its own size.
    std::vector<SDL_FPoint> inner = points(innerSize, static_cast<int>(outer.size()));
    if (s.fill.a > 0.0f) tris.FillConvex(inner, ToSdl(s.fill));
    tris.Ring(outer, inner, ToSdl(s.outline), ToSdl(s.outline));
  } else if (s.fill.a > 0.0f) {
    tris.FillConvex(outer, ToSdl(s.fill));
  }
  tris.Draw(renderer_);
}

void SdlPainter::DrawLine(const engine::Polyline& line) {
  StripBuilder strip(line, [this](Vector2 v) { return P(v); });
  if (!strip.ok()) return;
  SDL_Texture* tex = line.texture ? textures_.Sprite(*line.texture, strip.lengthHint()) : nullptr;
  if (tex) Modulate(tex, {255, 255, 255, 255});
  // Without a texture, or when none could be had, the strip is drawn in its vertex colours alone.
  strip.Build().Draw(renderer_, tex);
}

void SdlPainter::DrawText(const engine::TextRun& t) {
  if (t.text.empty() || t.color.a <= 0.0f) return;
  int px = SdlFonts::PixelSize(t.size);
  TTF_Font* font = fonts_.Get(px, t.bold, t.italic);
  if (!font) return;
  SdlTextures::Text text = textures_.TextRun(t.text, px, t.bold, t.italic);
  if (!text.texture) return;
  Modulate(text.texture, ToSdl(t.color));
  SDL_FPoint base = P(t.position);
  // The text position is the baseline, while the copy needs the top-left corner, so the font's
  // ascent is taken off. The colour comes from the modulation set above.
  SDL_FRect dst{base.x, base.y - static_cast<float>(TTF_FontAscent(font)), static_cast<float>(text.w),
                static_cast<float>(text.h)};
  SDL_RenderCopyF(renderer_, text.texture, nullptr, &dst);
}

void SdlPainter::DrawMesh(const engine::Mesh& m) {
  if (m.vertices.size() < 3) return;
  SDL_Texture* tex = nullptr;
  std::vector<SDL_Vertex> v;
  v.reserve(m.vertices.size());
  float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
  for (const auto& vert : m.vertices) {
    v.push_back({P(vert.position), ToSdl(vert.color), {vert.uv.x, vert.uv.y}});
    // The bounds use engine positions; only their extents matter, so the y flip makes no
    // difference. Times textureDetail, the longer side is the size asked of the texture store.
    minX = std::min(minX, vert.position.x);
    maxX = std::max(maxX, vert.position.x);
    minY = std::min(minY, vert.position.y);
    maxY = std::max(maxY, vert.position.y);
  }
  if (m.texture) {
    tex = textures_.Sprite(*m.texture, std::max(maxX - minX, maxY - minY) * m.textureDetail);
    if (tex) Modulate(tex, {255, 255, 255, 255});
  }
  Triangles tris;
  // Every three vertices make one triangle and leftovers are dropped: 7 vertices give 2 triangles.
  for (size_t i = 0; i + 2 < v.size(); i += 3) tris.Tri(v[i], v[i + 1], v[i + 2]);
  tris.Draw(renderer_, tex);
}

void SdlPainter::PushClip(const engine::Rect& r) {
  // The rectangle's y is its bottom edge, while SDL wants the top: with height 600, y 100 and
  // height 50 the top is 450.
  SDL_Rect rect{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(static_cast<float>(height_) - r.y - r.height)),
                static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
  if (!clips_.empty()) {
    SDL_Rect both;
    // Each entry is already cut by all those around it, so the top of the stack alone is the clip
    // in force and PopClip can restore it directly.
    if (!SDL_IntersectRect(&rect, &clips_.back(), &both)) both = {0, 0, 0, 0};
    rect = both;
  }
  clips_.push_back(rect);
  // An empty clip is not passed to SDL; Draw skips drawing commands while one is on top.
  if (rect.w > 0 && rect.h > 0) SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlPainter::PopClip() {
  // A pop without a matching push is ignored.
  if (clips_.empty()) return;
  clips_.pop_back();
  if (clips_.empty()) SDL_RenderSetClipRect(renderer_, nullptr);
  else if (clips_.back().w > 0 && clips_.back().h > 0) SDL_RenderSetClipRect(renderer_, &clips_.back());
}

}  // namespace backend::sdl
