/*
 * Mixes the live sources into mixer buses or straight into the output buffer, folds the buses up
 * to that buffer and scales the result by the listener's volume. At the end of a frame the system
 * hands over to the output, which pulls samples through Render, or with no output set moves the
 * sources on through Advance. Both paths work on the single state behind S(). SetOutput, Register
 * and AddMixer each call Install, so the system joins the frame loop whichever comes first.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct AudioState {
  AudioOutput* output = nullptr;
  std::vector<Ref<AudioSource>> sources;
  std::vector<AudioMixer*> mixers;
  double pendingFrames = 0.0;  // fractions of a sample left over by Advance
  float volume = 1.0f;
  std::vector<float> scratch;
  bool installed = false;
};
AudioState& S() {
  static AudioState s;
  return s;
}

class AudioSystem final : public EngineSystem {
 public:
  int order() const override { return 200; }
  void EndFrame() override {
    if (S().output) S().output->Pump(Time::unscaledDeltaTime());
    else Audio::Advance(Time::unscaledDeltaTime());
  }
  void Reset() override {
    S().sources.clear();
    S().pendingFrames = 0.0;
    S().volume = 1.0f;
    // Mixers stay in the list and only go back to their data's values: AudioMixer::Find adds a
    // mixer once, when it builds it, so one dropped here would never be mixed again.
    for (AudioMixer* m : S().mixers) m->ResetToDefaults();
  }
};

AudioSystem& System() {
  static AudioSystem s;
  return s;
}

// The enabled sources on active objects, the dead ones dropped: a snapshot (rendering may
// register sources) in a list that keeps its storage, since this runs every frame.
const std::vector<AudioSource*>& LiveSources() {
  auto& v = S().sources;
  std::erase_if(v, [](const Ref<AudioSource>& r) { return !r; });
  // Shared by all callers: a nested call would refill the list under the loop that is walking it.
  static std::vector<AudioSource*> out;
  out.clear();
  for (const auto& r : v) {
    if (r->isActiveAndEnabled()) out.push_back(r.get());
  }
  return out;
}

}  // namespace

void Audio::SetOutput(AudioOutput* output) {
  Install();
  S().output = output;
}
AudioOutput* Audio::output() { return S().output; }

float Audio::volume() { return S().volume; }
void Audio::SetVolume(float v) { S().volume = std::clamp(v, 0.0f, 1.0f); }

void Audio::Render(float* out, int frames) {
  if (frames <= 0) return;
  std::fill(out, out + frames, 0.0f);
  for (AudioMixer* m : S().mixers) {
    // Buses are sized to this call's frame count and zeroed, since sources and child groups only
    // add to them.
    for (auto& g : m->groups()) g->bus_.assign(static_cast<size_t>(frames), 0.0f);
  }
  auto& scratch = S().scratch;
  for (AudioSource* src : LiveSources()) {
    // Cleared for each source, so the samples of the one before can't reach this one's filter or
    // bus.
    scratch.assign(static_cast<size_t>(frames), 0.0f);
    src->Render(scratch.data(), frames);
    auto* filter = src->GetComponent<AudioLowPassFilter>();
    if (filter && filter->isActiveAndEnabled()) filter->Process(scratch.data(), frames);
    AudioMixerGroup* g = src->outputAudioMixerGroup();
    float* target = g ? g->bus_.data() : out;
    for (int i = 0; i < frames; ++i) target[i] += scratch[i];
  }
  // Children are listed after their parents, so walking backwards folds each bus into its
  // parent before the parent is processed.
  for (AudioMixer* m : S().mixers) {
    auto& groups = m->groups();
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
      AudioMixerGroup& g = **it;
      if (g.lowpassOn_) g.filter_.Process(g.bus_.data(), frames);
      float gain = Decibels::ToGain(g.volumeDb_);
      float* target = g.parent_ ? g.parent_->bus_.data() : out;
      for (int i = 0; i < frames; ++i) target[i] += g.bus_[i] * gain;
    }
  }
  const float v = S().volume;
  // The volume comes before the clamp, so a loud sum can still fit: 1.6 at volume 0.5 gives 0.8,
  // not a clipped 0.5.
  for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i] * v, -1.0f, 1.0f);
}

void Audio::Advance(double seconds) {
  if (seconds <= 0.0) return;
  S().pendingFrames += seconds * kSampleRate;
  // Only whole samples are run and the fraction waits for the next call: 0.0001 s is 4.41 samples,
  // so 4 run now and 0.41 is carried over.
  int frames = static_cast<int>(std::floor(S().pendingFrames));
  S().pendingFrames -= frames;
  if (frames <= 0) return;
  // A null buffer asks the source to move on without making samples; filters and buses are left
  // out.
  for (AudioSource* src : LiveSources()) src->Render(nullptr, frames);
}

void Audio::Register(AudioSource* source) {
  Install();
  S().sources.push_back(Ref<AudioSource>(source));
}

void Audio::AddMixer(AudioMixer* mixer) {
  Install();
  // The raw pointer is kept for good, so the mixer has to outlive the frame loop; the map in
  // AudioMixer.cpp owns it.
  S().mixers.push_back(mixer);
}

void Audio::Install() {
  if (S().installed) return;
  S().installed = true;
  Engine::AddSystem(&System());
}

}  // namespace engine
