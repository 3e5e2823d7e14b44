#pragma once

namespace engine {

// A resonant two-pole low-pass (the common biquad), run sample by sample. The cut-off is
// held inside (10 Hz, 0.45 x the sample rate); a resonance Q of about 0.707 is flat, 1 (the
// default) a gentle bump.
class LowPassFilter {
 public:
  static constexpr float kOpenCutoff = 22000.0f;

  void SetCutoff(float hz);
  void SetResonance(float q);
  float cutoff() const { return cutoff_; }
  float resonance() const { return q_; }
  // Filters `count` samples in place.
  void Process(float* samples, int count);
  // Forgets the past samples (after a bypass or a restart).
  void ResetState();

 private:
  void Update();

  float cutoff_ = kOpenCutoff;
  float q_ = 1.0f;
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
  bool dirty_ = true;
};

}  // namespace engine
