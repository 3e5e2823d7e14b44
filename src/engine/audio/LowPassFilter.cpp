/*
 * Runs a biquad whose coefficients are rebuilt lazily: the setters only mark them stale, and the
 * next Process call recomputes them before filtering.
 */
#include "engine/audio/LowPassFilter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"

namespace engine {

void LowPassFilter::SetCutoff(float hz) {
  if (hz == cutoff_) return;
  cutoff_ = hz;
  dirty_ = true;
}

void LowPassFilter::SetResonance(float q) {
  q = std::clamp(q, 0.1f, 10.0f);
  if (q == q_) return;
  q_ = q;
  dirty_ = true;
}

void LowPassFilter::Update() {
  const float rate = static_cast<float>(Audio::kSampleRate);
  // At half the sample rate the sine, and with it the damping, would fall to zero. cutoff_ itself
  // stays as given.
  const float f = std::clamp(cutoff_, 10.0f, 0.45f * rate);
  const float w = 2.0f * 3.14159265f * f / rate;
  const float alpha = std::sin(w) / (2.0f * q_);
  const float c = std::cos(w);
  const float a0 = 1.0f + alpha;
  b0_ = (1.0f - c) * 0.5f / a0;
  b1_ = (1.0f - c) / a0;
  b2_ = b0_;
  a1_ = -2.0f * c / a0;
  a2_ = (1.0f - alpha) / a0;
  dirty_ = false;
}

// The history carries over between calls, so consecutive blocks of one signal join without a
// break.
void LowPassFilter::Process(float* s, int count) {
  if (dirty_) Update();
  for (int i = 0; i < count; ++i) {
    float x = s[i];
    float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    s[i] = y;
  }
}

void LowPassFilter::ResetState() { x1_ = x2_ = y1_ = y2_ = 0.0f; }

}  // namespace engine
