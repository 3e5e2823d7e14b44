/*
 * Works out which part of a sprite an image shows, how large it wants to be and which touches hit
 * it. Sizes come from `SpriteMetricsSource`, which asks an installed lookup or else the sprite
 * itself; `PictureRect`, `nativeSize` and `SetNativeSize` build on that. `VisibleShape` turns the
 * fill settings into a polygon, with radial fills taking their angles from `RadialFor` and their
 * outline from `Fan`. The lookup is a single state shared by all images.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAlpha.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
struct SpriteLookupState {
  SpriteMetricsSource::Lookup lookup;
};
// Built on first use, so a lookup can be set from static initialisers in any order.
SpriteLookupState& S() {
  static SpriteLookupState s;
  return s;
}

std::vector<Vector2> WholeRect() { return {{0, 0}, {1, 0}, {1, 1}, {0, 1}}; }

// Where a ray from `c` (inside or on the unit square) at `degrees` leaves the square.
Vector2 RayToSquare(Vector2 c, float degrees) {
  const Vector2 d = Vector2::FromAngle(degrees);
  float t = Mathf::Infinity;
  // The nearest side crossed ends the ray. The 1e-6 limits matter for a ray along a side: from (0,
  // 0) at 90 degrees, x may come out as a tiny negative number, and counting it would stop the ray
  // at its start.
  if (d.x > 1e-6f) t = std::min(t, (1.0f - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1.0f - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
  Vector2 p = c + d * t;
  return {Mathf::Clamp01(p.x), Mathf::Clamp01(p.y)};
}

// The fan from `c` over the angles [from, to] (degrees, to > from), clipped to the square.
std::vector<Vector2> Fan(Vector2 c, float from, float to) {
  std::vector<Vector2> out{c, RayToSquare(c, from)};
  struct Corner {
    float angle;
    Vector2 p;
  };
  std::vector<Corner> corners;
  for (Vector2 k : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
    const Vector2 d = k - c;
    // A corner that coincides with `c` has no direction from it.
    if (d.sqrMagnitude() < 1e-10f) continue;
    float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    // Brings the angle into [from, from + 360), so corners sort in fan order even when the range
    // crosses 180 degrees: with `from` at 90, a corner at -135 becomes 225.
    a = from + std::fmod(std::fmod(a - from, 360.0f) + 360.0f, 360.0f);
    // Corners at either end are skipped, as the two rays already add those points.
    if (a > from + 1e-3f && a < to - 1e-3f) corners.push_back({a, k});
  }
  std::sort(corners.begin(), corners.end(), [](const Corner& x, const Corner& y) { return x.angle < y.angle; });
  for (const Corner& k : corners) out.push_back(k.p);
  out.push_back(RayToSquare(c, to));
  return out;
}

struct Radial {
  Vector2 centre;
  float lo;  // counter-clockwise fills start here
  float hi;  // clockwise fills start here
  float range;
};

Radial RadialFor(Image::FillMethod m, int origin) {
  // Wraps the origin into 0 to 3, negatives too: -1 becomes 3.
  origin = ((origin % 4) + 4) % 4;
  if (m == Image::FillMethod::Radial90) {
    static const Radial r[4] = {{{0, 0}, 0, 90, 90}, {{0, 1}, -90, 0, 90}, {{1, 1}, 180, 270, 90}, {{1, 0}, 90, 180, 90}};
    return r[origin];
  }
  if (m == Image::FillMethod::Radial180) {
    static const Radial r[4] = {{{0.5f, 0}, 0, 180, 180},
                                {{0, 0.5f}, -90, 90, 180},
                                {{0.5f, 1}, -180, 0, 180},
                                {{1, 0.5f}, 90, 270, 180}};
    return r[origin];
  }
  static const float start[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  return {{0.5f, 0.5f}, start[origin], start[origin], 360};
}
}  // namespace

void SpriteMetricsSource::Set(Lookup lookup) { S().lookup = std::move(lookup); }

std::optional<SpriteMetrics> SpriteMetricsSource::Find(std::string_view name) {
  if (name.empty()) return std::nullopt;
  // An installed lookup has the last word: when it finds nothing, the sprite is not tried.
  if (S().lookup) return S().lookup(name);
  const Sprite& sprite = Sprite::Find(name);
  if (sprite.generated()) return std::nullopt;
  constexpr float kPixelsPerUnit = 100.0f;
  const Vector2 pixels = sprite.size * kPixelsPerUnit;
  return SpriteMetrics{pixels, Vector2::Scale(sprite.pivot, pixels), kPixelsPerUnit};
}

void Image::SetAnimatedSprite(std::string_view spriteName) { sprite.assign(spriteName); }

void Image::SetAnimatedColor(Color c) { color = c; }

Rect Image::PictureRect(Rect r) const {
  if (!preserveAspect || type == Type::Sliced) return r;
  const std::optional<SpriteMetrics> m = spriteMetrics();
  if (!m) return r;
  const Vector2 spriteSize = m->pixelSize;
  if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return r;
  const Vector2 pivot = rectTransform().pivot();
  const float spriteRatio = spriteSize.x / spriteSize.y;
  // A sprite wider in proportion than the rectangle keeps the full width: 200 x 100 in a 100 x 100
  // rectangle becomes 50 high, and a pivot of 0.5 moves it up by 25.
  if (spriteRatio > r.width / r.height) {
    const float h = r.width / spriteRatio;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    const float w = r.height * spriteRatio;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

bool Image::HitTest(Vector2 screenPoint) const {
  if (!Graphic::HitTest(screenPoint)) return false;
  if (!(alphaHitTestMinimumThreshold > 0.0f) || sprite.empty()) return true;
  const Vector3 local = transform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0.0f});
  const Rect r = PictureRect(rectTransform().rect());
  // An empty picture takes no hit, and the divisions below need a nonzero size.
  if (r.width <= 0.0f || r.height <= 0.0f) return false;
  const Vector2 uv{(local.x - r.x) / r.width, (local.y - r.y) / r.height};
  return SpriteAlpha::At(Sprite::Find(sprite), uv) >= alphaHitTestMinimumThreshold;
}

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::ShowPicture(std::string_view name, bool tinted) {
  sprite = std::string(name);
  if (Sprite::Find(name).sliced()) type = Type::Sliced;
  if (!tinted) color = Color(1.0f, 1.0f, 1.0f, color.a);
}

std::optional<SpriteMetrics> Image::spriteMetrics() const { return SpriteMetricsSource::Find(sprite); }

Vector2 Image::nativeSize() const {
  auto m = spriteMetrics();
  if (!m || m->pixelsPerUnit <= 0.0f) return {};
  return m->pixelSize * (100.0f / m->pixelsPerUnit);
}

void Image::SetNativeSize() {
  const Vector2 size = nativeSize();
  // Without this an unknown sprite would collapse the rectangle to nothing.
  if (size == Vector2::zero()) return;
  RectTransform& rt = rectTransform();
  rt.SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
  rt.SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

std::vector<Vector2> Image::VisibleShape() const {
  if (type != Type::Filled || fillAmount_ >= 1.0f) return WholeRect();
  const float f = fillAmount_;
  if (f <= 0.0f) return {};
  switch (fillMethod) {
    case FillMethod::Horizontal:
      if (fillOrigin == 1) return {{1 - f, 0}, {1, 0}, {1, 1}, {1 - f, 1}};
      return {{0, 0}, {f, 0}, {f, 1}, {0, 1}};
    case FillMethod::Vertical:
      if (fillOrigin == 1) return {{0, 1 - f}, {1, 1 - f}, {1, 1}, {0, 1}};
      return {{0, 0}, {1, 0}, {1, f}, {0, f}};
    default: break;
  }
  // Clockwise fills end at `hi` and grow towards smaller angles, so the points stay
  // counter-clockwise. A clockwise Radial360 quarter from the bottom spans -180 to -90: centre,
  // (0, 0.5), (0, 0), (0.5, 0).
  const Radial r = RadialFor(fillMethod, fillOrigin);
  const float sweep = f * r.range;
  return fillClockwise ? Fan(r.centre, r.hi - sweep, r.hi) : Fan(r.centre, r.lo, r.lo + sweep);
}

}  // namespace engine
