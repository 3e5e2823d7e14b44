/*
 * Picks the vignette to draw and builds its triangles. Each vignette enters a shared registry when
 * constructed, and Active scans that list in construction order, dropping dead references first.
 * BuildMesh depends only on its arguments.
 */
#include "engine/render/Vignette.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
std::vector<Ref<Vignette>>& Registry() {
  static std::vector<Ref<Vignette>> v;
  return v;
}
}  // namespace

Vignette::Vignette() { Registry().push_back(Ref<Vignette>(this)); }

void Vignette::SetIntensity(float v) { settings_.intensity = Mathf::Clamp01(v); }

const VignetteSettings* Vignette::Active() {
  auto& reg = Registry();
  std::erase_if(reg, [](const Ref<Vignette>& r) { return !r; });
  for (const auto& r : reg) {
    if (r->isActiveAndEnabled()) return &r->settings_;
  }
  return nullptr;
}

Mesh Vignette::BuildMesh(const VignetteSettings& s, int width, int height) {
  // A ring between the screen's border (full colour) and an inner ellipse (transparent).
  // Intensity 0 puts the ellipse through the corners, so nothing shows.
  constexpr int kSegments = 48;
  const float hw = width * 0.5f, hh = height * 0.5f;
  // A radius in units of the half screen: intensity 0 gives 1.414, which passes through the
  // corners, and 1 gives 0, the centre.
  const float inner = std::sqrt(2.0f) * (1.0f - Mathf::Clamp01(s.intensity));
  const Color edge = s.color, clear = s.color.WithAlpha(0.0f);
  auto ring = [&](int i, bool outer) {
    float a = 2.0f * Mathf::PI * static_cast<float>(i) / kSegments;
    float c = std::cos(a), sn = std::sin(a);
    // Stretches the unit circle onto the screen's border. At i = 6 the angle is 45 degrees and k
    // is 1.414, exactly a corner; a segment count that is no multiple of 8 would cut the corners
    // off.
    float k = outer ? 1.0f / std::max(std::fabs(c), std::fabs(sn)) : inner;
    return Vertex{{hw + hw * c * k, hh + hh * sn * k}, outer ? edge : clear, {}};
  };
  Mesh m;
  m.vertices.reserve(kSegments * 6);
  for (int i = 0; i < kSegments; ++i) {
    Vertex o0 = ring(i, true), o1 = ring(i + 1, true), i0 = ring(i, false), i1 = ring(i + 1, false);
    m.vertices.insert(m.vertices.end(), {o0, o1, i1, o0, i1, i0});
  }
  return m;
}

}  // namespace engine
