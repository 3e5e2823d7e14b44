/*
 * Builds a clip's samples from its description in one of two ways. A clip with voices sums its
 * lines of notes; without them, one tone, noise or a blend of both fills the clip's length. Both
 * ways shape the sound with Envelope and take their size from SynthesisedLength, so a length asked
 * for in advance matches the samples made later.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

float Envelope(const EnvelopeDescription& e, float t, float length) {
  // A note shorter than its release fades over its whole length.
  float release = std::min(e.release, length);
  float level;
  // With attack 0.1, decay 0.1 and sustain 0.5, t = 0.15 gives 0.75. A zero attack or decay is
  // never divided by, as its test fails first.
  if (t < e.attack) level = t / e.attack;
  else if (t < e.attack + e.decay) level = 1.0f - (1.0f - e.sustain) * (t - e.attack) / e.decay;
  else level = e.sustain;
  float untilEnd = length - t;
  if (untilEnd < release) level *= untilEnd / release;
  return std::max(level, 0.0f);
}

// The phase counts cycles, not radians, and only its fraction matters, so callers let it grow.
float Wave(Waveform w, double phase) {
  double f = phase - std::floor(phase);
  switch (w) {
    case Waveform::Sine: return static_cast<float>(std::sin(2.0 * 3.14159265358979 * f));
    case Waveform::Square: return f < 0.5 ? 0.8f : -0.8f;  // squares sound louder; even them out
    case Waveform::Triangle: return static_cast<float>(f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f);
    case Waveform::Saw: return static_cast<float>(2.0 * f - 1.0) * 0.8f;
  }
  return 0.0f;
}

// Adds one line of notes to `out`, each note enveloped over its own length.
void AddVoice(const VoiceDescription& v, const EnvelopeDescription& clipEnvelope, float gain, std::vector<float>& out) {
  const int rate = Audio::kSampleRate;
  const EnvelopeDescription& e = v.envelope ? *v.envelope : clipEnvelope;
  size_t start = 0;
  int beatsBefore = 0;
  double phase = 0.0;
  for (const auto& note : v.notes) {
    // Counts beats from the line's start: with a beat of 0.25 s, notes of 2 and 1 beats end at 0.5
    // s and 0.75 s.
    beatsBefore += note.beats;
    // Note ends on whole samples of the beat grid, so long lines do not drift.
    const size_t end = std::min(out.size(), static_cast<size_t>(std::llround(beatsBefore * static_cast<double>(v.beat) * rate)));
    const float noteLength = static_cast<float>(end - start) / static_cast<float>(rate);
    // A frequency of zero or less is a rest: nothing is added, yet the start still moves on.
    for (size_t i = start; note.frequency > 0.0f && i < end; ++i) {
      phase += static_cast<double>(note.frequency) / rate;
      float t = static_cast<float>(i - start) / static_cast<float>(rate);
      out[i] += gain * v.volume * Wave(v.wave, phase) * Envelope(e, t, noteLength);
    }
    start = end;
  }
}

}  // namespace

size_t SynthesisedLength(const AudioClip& c) {
  const int rate = Audio::kSampleRate;
  double seconds = static_cast<double>(c.length);
  if (!c.voices.empty()) {
    seconds = 0.0;
    for (const auto& v : c.voices) seconds = std::max(seconds, v.length());
  }
  return static_cast<size_t>(std::max(1.0, std::round(seconds * rate)));
}

std::vector<float> SynthesiseClip(const AudioClip& c, uint32_t seed) {
  const int rate = Audio::kSampleRate;
  if (!c.voices.empty()) {
    std::vector<float> out(SynthesisedLength(c), 0.0f);
    for (const auto& v : c.voices) AddVoice(v, c.envelope, c.volume, out);
    return out;
  }
  const size_t n = SynthesisedLength(c);
  ToneDescription tone = c.tone.value_or(ToneDescription{});
  // Without tone or noise the default tone sounds; noise alone leaves the tone out.
  const bool hasTone = c.tone.has_value() || c.noise <= 0.0f;
  const float endF = tone.endFrequency.value_or(tone.frequency);
  std::vector<float> out(n);
  double phase = 0.0;
  // Xorshift would stay at 0 forever, so a zero seed becomes 1.
  uint32_t noise = seed ? seed : 1u;
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(rate);
    float progress = static_cast<float>(i) / static_cast<float>(n);
    // Exponential glide: equal musical steps per second.
    double f = tone.frequency * std::pow(static_cast<double>(endF) / tone.frequency, progress);
    // Summing small steps keeps the wave unbroken while the frequency glides; 200 to 800 Hz passes
    // 400 Hz halfway.
    phase += f / rate;
    noise ^= noise << 13;
    noise ^= noise >> 17;
    noise ^= noise << 5;
    // The top 24 bits fit a float exactly and map to [-1, 1).
    float white = static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    float s = (hasTone ? (1.0f - c.noise) * Wave(tone.wave, phase) : 0.0f) + c.noise * white;
    out[i] = s * c.volume * Envelope(c.envelope, t, c.length);
  }
  return out;
}

}  // namespace engine
