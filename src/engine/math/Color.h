/*
 * Holds a float RGBA colour with named constants, byte and hex conversion, blending and
 * per-channel arithmetic. Constructors and operators store results unclamped, so a channel can
 * leave the 0 to 1 range until a conversion such as Color32::From limits it.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/math/Mathf.h"

namespace engine {

// Linear RGBA in [0, 1].
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  // Divides by 255 rather than 256 so that 255 maps to exactly 1; 51 gives 0.2.
  static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // "#RRGGBB" or "#RRGGBBAA" (the leading '#' optional); nullopt when malformed.
  static std::optional<Color> FromHex(std::string_view hex);
  // "RRGGBB" in upper case, the form rich-text colour tags use.
  std::string ToHex() const;

  // Only t is clamped, so the result stays between x and y. Alpha blends like the other channels,
  // without premultiplying.
  static Color Lerp(Color x, Color y, float t) {
    t = Mathf::Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Scales alpha too; to dim a colour but keep its opacity, follow with WithAlpha.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  // Exact float comparison, so colours that took different arithmetic routes may differ by
  // rounding.
  constexpr bool operator==(const Color&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, Color c) {
  return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace engine
