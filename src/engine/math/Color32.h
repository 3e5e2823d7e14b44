#pragma once
#include <cmath>
#include <cstdint>
#include <ostream>

#include "engine/math/Color.h"

namespace engine {

// A colour in four 8-bit channels, as stored per vertex or per text.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
  // Each channel clamped to [0, 1] and rounded to the nearest step; not-a-number gives 0.
  static Color32 From(Color c) {
    auto to8 = [](float v) -> uint8_t {
      if (!(v > 0.0f)) return 0;
      return v >= 1.0f ? 255 : static_cast<uint8_t>(std::lround(v * 255.0f));
    };
    return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
  }
  Color ToColor() const { return Color::FromBytes(r, g, b, a); }
  constexpr bool operator==(const Color32&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, Color32 c) {
  return os << "RGBA32(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ')';
}

}  // namespace engine
