/*
 * Turns a source's clip and its one-shots into samples: Render mixes each voice into the output
 * through RunVoice, while the other calls only change the state it reads. Positions are fractional
 * sample counts, so pitch is simply the step per output sample. The main clip's samples are
 * fetched on the first audible Render; until then its length alone moves the position, so a silent
 * source keeps time. One-shots carry their own samples and share the source's volume, mute and
 * pitch.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

// Moves one voice of `n` samples on by `frames` output samples, mixing `samples` into `out`
// when both are given. False once a voice that does not loop has reached its end.
bool RunVoice(const float* s, size_t count, double& pos, float gain, float pitch, bool loop, float* out, int frames) {
  const double n = static_cast<double>(count);
  if (count == 0) return false;
  // The silent path makes one jump instead of stepping through samples. Position 95 of 100 at
  // pitch 2 over 10 frames gives 115, which a loop wraps to 15.
  if (!out || !s || gain <= 0.0f) {
    pos += static_cast<double>(pitch) * frames;
    if (pos < n) return true;
    if (!loop) return false;
    pos = std::fmod(pos, n);
    return true;
  }
  for (int i = 0; i < frames; ++i) {
    size_t a = static_cast<size_t>(pos);
    // The last sample blends into the first when looping, else into itself, so nothing is read
    // past the end.
    size_t b = a + 1 < count ? a + 1 : (loop ? 0 : a);
    float frac = static_cast<float>(pos - static_cast<double>(a));
    out[i] += (s[a] + (s[b] - s[a]) * frac) * gain;
    pos += pitch;
    if (pos >= n) {
      if (!loop) return false;
      pos = std::fmod(pos, n);
    }
  }
  return true;
}

}  // namespace

AudioSource::AudioSource() { Audio::Register(this); }

void AudioSource::SetClip(const AudioClip* clip) {
  if (clip == clip_) return;
  playing_ = paused_ = false;
  position_ = 0.0;
  clip_ = clip;
  data_.reset();
  lengthKnown_ = false;
}

void AudioSource::SetClip(std::string_view name) { SetClip(name.empty() ? nullptr : &AudioClip::Find(name)); }

void AudioSource::SetVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }
void AudioSource::SetPitch(float p) { pitch_ = std::clamp(p, 0.0f, 3.0f); }

void AudioSource::EnsureData() {
  if (clip_ && !data_) data_ = clip_->data();
}

size_t AudioSource::Length() {
  if (!lengthKnown_) {
    length_ = clip_ ? clip_->sampleCount() : 0;
    lengthKnown_ = true;
  }
  return length_;
}

float AudioSource::time() const { return static_cast<float>(position_ / Audio::kSampleRate); }

void AudioSource::SetTime(float seconds) {
  double n = static_cast<double>(Length());
  // Seeking stops one sample short of the end, so the position stays a valid index: 99 at most for
  // 100 samples. Without a clip it is 0.
  position_ = std::clamp(static_cast<double>(seconds) * Audio::kSampleRate, 0.0, std::max(n - 1.0, 0.0));
}

void AudioSource::Play() {
  if (!clip_) return;
  Length();
  // A paused clip skips this and resumes where it stood.
  if (playing_ && !paused_) position_ = 0.0;
  playing_ = true;
  paused_ = false;
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
  playing_ = paused_ = false;
  position_ = 0.0;
  oneShots_.clear();
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
  if (!clip) return;
  oneShots_.push_back({clip->data(), 0.0, std::max(volumeScale, 0.0f)});
}

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) {
  PlayOneShot(&AudioClip::Find(clipName), volumeScale);
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Render(float* out, int frames) {
  const float gain = mute_ ? 0.0f : volume_;
  if (isPlaying() && clip_) {
    // The samples are made only once someone listens.
    const bool heard = out && gain > 0.0f;
    if (heard) EnsureData();
    const size_t n = heard ? data_->samples.size() : Length();
    if (!RunVoice(heard ? data_->samples.data() : nullptr, n, position_, gain, pitch_, loop_, out, frames)) {
      playing_ = false;
      position_ = 0.0;
    }
  }
  // The test itself mixes and advances each one-shot, which is dropped once it ends. Pausing the
  // main clip does not hold these.
  std::erase_if(oneShots_, [&](Voice& v) {
    return !RunVoice(v.data->samples.data(), v.data->samples.size(), v.position, gain * v.gain, pitch_, false, out, frames);
  });
}

}  // namespace engine
