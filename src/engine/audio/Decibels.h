#pragma once
#include <cmath>

namespace engine {

// Levels in decibels as the mixer takes them: 0 dB is unity gain, -80 dB and below is
// silence, +20 dB the loudest allowed.
struct Decibels {
  static constexpr float kSilence = -80.0f;
  static constexpr float kMax = 20.0f;
  static float Clamp(float db) { return db < kSilence ? kSilence : (db > kMax ? kMax : db); }
  static float ToGain(float db) { return db <= kSilence ? 0.0f : std::pow(10.0f, Clamp(db) / 20.0f); }
  static float FromGain(float gain) { return gain <= 1e-4f ? kSilence : Clamp(20.0f * std::log10(gain)); }
};

}  // namespace engine
