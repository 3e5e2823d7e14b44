#include "engine/render/SpriteAlpha.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {

namespace {

SpriteAlphaSampler*& Installed() {
  static SpriteAlphaSampler* sampler = nullptr;
  return sampler;
}

// Inside a convex polygon given counter-clockwise (edges included).
template <size_t N>
bool InsideConvex(const std::array<Vector2, N>& pts, Vector2 p) {
  for (size_t i = 0; i < N; ++i) {
    const Vector2 a = pts[i], b = pts[(i + 1) % N];
    // The cross product is negative when `p` lies right of the edge, which is outside for
    // counter-clockwise points. For the triangle and (0.9, 0.9), the edge (1, 0) to (0.5, 1) gives
    // -0.45 + 0.1 = -0.35, so it is rejected.
    if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < -1e-6f) return false;
  }
  return true;
}

// The shapes as the backends draw them into their box (y up here: the triangle points up).
bool InsideShape(StandInShape shape, Vector2 p) {
  switch (shape) {
    case StandInShape::Rectangle: return true;
    case StandInShape::Circle: {
      const float dx = p.x - 0.5f, dy = p.y - 0.5f;
      return dx * dx + dy * dy <= 0.25f;
    }
    case StandInShape::Triangle: return InsideConvex(std::array<Vector2, 3>{{{0, 0}, {1, 0}, {0.5f, 1}}}, p);
    case StandInShape::Diamond: return std::fabs(p.x - 0.5f) + std::fabs(p.y - 0.5f) <= 0.5f;
    case StandInShape::Hexagon:
      return InsideConvex(std::array<Vector2, 6>{{{0.25f, 0}, {0.75f, 0}, {1, 0.5f}, {0.75f, 1}, {0.25f, 1}, {0, 0.5f}}}, p);
  }
  return false;
}

}  // namespace

float SpriteAlpha::OfStandIn(const StandIn& s, Vector2 uv) {
  // Written as a negated range test so that a NaN coordinate also gives 0.
  if (!(uv.x >= 0.0f && uv.x <= 1.0f && uv.y >= 0.0f && uv.y <= 1.0f)) return 0.0f;
  if (!InsideShape(s.shape, uv)) return 0.0f;
  const bool outlined = s.outlineWidth > 0.0f;
  return std::clamp(outlined ? std::max(s.color.a, s.outline.a) : s.color.a, 0.0f, 1.0f);
}

float SpriteAlpha::At(const Sprite& sprite, Vector2 uv) {
  if (!(uv.x >= 0.0f && uv.x <= 1.0f && uv.y >= 0.0f && uv.y <= 1.0f)) return 0.0f;
  if (SpriteAlphaSampler* sampler = Installed(); sampler && !sprite.image.empty()) {
    if (std::optional<float> a = sampler->Alpha(sprite, uv)) return std::clamp(*a, 0.0f, 1.0f);
  }
  return OfStandIn(sprite.standIn, uv);
}

void SpriteAlpha::Install(SpriteAlphaSampler* sampler) { Installed() = sampler; }

}  // namespace engine
