/*
 * Maps a progress fraction to an eased one. EaseValue clamps t and picks the curve; the power,
 * elastic and bounce families go through helpers, the others are written in place. Nothing is kept
 * between calls, so equal inputs give equal results.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

float Pow(float t, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}
float InPow(float t, int n) { return Pow(t, n); }
float OutPow(float t, int n) { return 1.0f - Pow(1.0f - t, n); }
// The halves meet at 0.5. With n = 2, t = 0.25 gives 0.5 * 0.5 * 0.5 = 0.125 and t = 0.75 gives
// 0.875.
float InOutPow(float t, int n) {
  return t < 0.5f ? 0.5f * Pow(2.0f * t, n) : 1.0f - 0.5f * Pow(2.0f - 2.0f * t, n);
}

float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The elastic wave: amplitude below 1 is raised to 1 (the curve must still reach its end),
// and the phase shift puts the wave through 0 at the ends.
struct Elastic {
  float a;
  float p;
  float s;
  Elastic(const EaseParams& prm, float defaultPeriod) {
    p = prm.period > 0.0f ? prm.period : defaultPeriod;
    a = prm.amplitude;
    if (a < 1.0f) {
      a = 1.0f;
      // A quarter period is what the formula below gives for amplitude 1. Between 0 and 1 it
      // cannot be used, as asin would get an argument above 1.
      s = p / 4.0f;
    } else {
      s = p / kTwoPi * std::asin(1.0f / a);
    }
  }
  // At u = 0 the sine is -1/a, so the wave is -1 whatever the amplitude; the callers rely on this
  // to land on 1, or on 0.5 in the middle of the in-out curve.
  float Wave(float u) const { return a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * kTwoPi / p); }
};

float InElastic(float t, const EaseParams& prm) {
  // The envelope is still about 0.001 at t = 0, so the ends are returned as they are instead of
  // computed.
  if (t <= 0.0f || t >= 1.0f) return t;
  return -Elastic(prm, 0.3f).Wave(t - 1.0f);
}
float OutElastic(float t, const EaseParams& prm) {
  if (t <= 0.0f || t >= 1.0f) return t;
  Elastic e(prm, 0.3f);
  return e.a * std::pow(2.0f, -10.0f * t) * std::sin((t - e.s) * kTwoPi / e.p) + 1.0f;
}
float InOutElastic(float t, const EaseParams& prm) {
  if (t <= 0.0f || t >= 1.0f) return t;
  Elastic e(prm, 0.45f);
  // u runs from -1 to 1, with the growing wave before 0 and the fading one after it.
  float u = 2.0f * t - 1.0f;
  if (u < 0.0f) return -0.5f * e.Wave(u);
  return e.a * std::pow(2.0f, -10.0f * u) * std::sin((u - e.s) * kTwoPi / e.p) * 0.5f + 1.0f;
}
}  // namespace

float EaseValue(Ease ease, float t, const EaseParams& prm) {
  t = Mathf::Clamp01(t);
  const float s = prm.overshoot;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InQuint: return InPow(t, 5);
    case Ease::OutQuint: return OutPow(t, 5);
    case Ease::InOutQuint: return InOutPow(t, 5);
    // The power is about 0.001 at t = 0, so the exact 0 needs its own case.
    case Ease::InExpo: return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo: return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t == 0.0f || t == 1.0f) return t;
      return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f) : 1.0f - 0.5f * std::pow(2.0f, 10.0f - 20.0f * t);
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc: {
      float u = 2.0f * t;
      if (u < 1.0f) return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
      u -= 2.0f;
      return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
    }
    // With the default overshoot the curve dips to about -0.1 near t = 0.42 before it rises.
    case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
      float u = t - 1.0f;
      return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    case Ease::InOutBack: {
      // Each half is shown at half height, which would shrink the dip; the larger factor keeps it
      // at about 0.1 for the default overshoot.
      float k = s * 1.525f;
      float u = 2.0f * t;
      if (u < 1.0f) return 0.5f * (u * u * ((k + 1.0f) * u - k));
      u -= 2.0f;
      return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
    }
    case Ease::InElastic: return InElastic(t, prm);
    case Ease::OutElastic: return OutElastic(t, prm);
    case Ease::InOutElastic: return InOutElastic(t, prm);
    // The out curve turned around both axes: t = 0 gives 1 - OutBounce(1) = 0.
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
  }
  // Reached only by a value outside the enumeration, which then runs linearly.
  return t;
}

}  // namespace engine
