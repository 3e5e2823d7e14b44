/*
 * Computes random unit directions and eased blends between two values. Each blend clamps t, shapes
 * it into a weight with one of the small curves below and hands that weight to Blend; the forms
 * with a degree also raise it to a power.
 */
#include "game/run/helpers/NewMath.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"

using engine::Vector2;
using engine::Vector3;

namespace {

float Clamped(float t) { return engine::Mathf::Clamp01(t); }
// Flat at both ends: t = 0.25 gives 0.1875 - 0.03125 = 0.15625, and t = 0.5 gives 0.5.
float Smooth(float t) { return 3.0f * t * t - 2.0f * t * t * t; }
float EaseIn(float t) { return t * t; }
float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

template <typename V>
V Blend(V a, V b, float w) {
  return a * (1.0f - w) + b * w;
}

}  // namespace

Vector2 NewMath::RandomDirectionNormalized(float radius) {
  const float x = engine::Random::Range(-radius, radius);
  const float y = engine::Random::Range(-radius, radius);
  Vector2 v{x, y};
  const float length = v.magnitude();
  // Guards the division below, since a draw at or near the centre has no usable length.
  if (length < 1e-5f) return Vector2::zero();
  return v / length;
}

Vector2 NewMath::Vector2Lerp(Vector2 a, Vector2 b, float t) { return Blend(a, b, Clamped(t)); }
Vector2 NewMath::Vector2SmoothStep(Vector2 a, Vector2 b, float t) { return Blend(a, b, Smooth(Clamped(t))); }
Vector3 NewMath::Vector3SmoothStep(Vector3 a, Vector3 b, float t) { return Blend(a, b, Smooth(Clamped(t))); }
Vector2 NewMath::Vector2Cubed(Vector2 a, Vector2 b, float t) { return Blend(a, b, EaseIn(Clamped(t))); }
Vector2 NewMath::Vector2Cubed(Vector2 a, Vector2 b, float t, float degree) {
  // A degree above 1 holds the blend back longer: t = 0.5 with degree 2 gives 0.25^2 = 0.0625.
  return Blend(a, b, std::pow(EaseIn(Clamped(t)), degree));
}
float NewMath::Cubed(float a, float b, float t, float degree) {
  return Blend(a, b, std::pow(EaseIn(Clamped(t)), degree));
}
Vector2 NewMath::Vector2InverseCube(Vector2 a, Vector2 b, float t) { return Blend(a, b, EaseOut(Clamped(t))); }
Vector2 NewMath::Vector2InverseCube(Vector2 a, Vector2 b, float t, float degree) {
  // The degree must not be 0. A higher one rises sooner: t = 0.5 with degree 2 gives the square
  // root of 0.75, about 0.87.
  return Blend(a, b, std::pow(EaseOut(Clamped(t)), 1.0f / degree));
}
float NewMath::InverseCube(float a, float b, float t, float degree) {
  return Blend(a, b, std::pow(EaseOut(Clamped(t)), 1.0f / degree));
}
