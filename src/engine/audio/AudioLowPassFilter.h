#pragma once
#include "engine/audio/LowPassFilter.h"
#include "engine/core/Component.h"

namespace engine {

// A low-pass filter on everything the AudioSources of its object play, while enabled.
class AudioLowPassFilter final : public Component {
 public:
  AudioLowPassFilter() { filter_.SetCutoff(5000.0f); }
  float cutoffFrequency() const { return filter_.cutoff(); }
  // Hz, clamped to [10, 22000].
  void SetCutoffFrequency(float hz) { filter_.SetCutoff(hz < 10.0f ? 10.0f : (hz > 22000.0f ? 22000.0f : hz)); }
  float lowpassResonanceQ() const { return filter_.resonance(); }
  void SetLowpassResonanceQ(float q) { filter_.SetResonance(q); }

  void OnEnable() override { filter_.ResetState(); }
  void Process(float* samples, int count) { filter_.Process(samples, count); }

 private:
  LowPassFilter filter_;
};

}  // namespace engine
