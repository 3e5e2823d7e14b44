#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;
struct AudioClipData;
class AudioMixerGroup;

// Plays clips on its object, in real time (sound does not follow the time scale). The main
// clip plays, pauses, stops, seeks and loops; one-shots play over it to their end. Output goes
// to a mixer group, or straight to the output without one. Disabling the object stops
// everything; enabling it plays the clip again when playOnAwake is set.
class AudioSource final : public Component {
 public:
  AudioSource();

  const AudioClip* clip() const { return clip_; }
  // A new clip stops the current one.
  void SetClip(const AudioClip* clip);
  void SetClip(std::string_view name);

  float volume() const { return volume_; }
  void SetVolume(float v);  // [0, 1]
  float pitch() const { return pitch_; }
  void SetPitch(float p);   // [0, 3]; the playback rate
  bool loop() const { return loop_; }
  void SetLoop(bool on) { loop_ = on; }
  bool mute() const { return mute_; }
  void SetMute(bool on) { mute_ = on; }  // muted sources keep playing silently
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
  AudioMixerGroup* outputAudioMixerGroup() const { return output_; }
  void SetOutputAudioMixerGroup(AudioMixerGroup* group) { output_ = group; }

  // Seconds into the main clip; setting it seeks (clamped to the clip).
  float time() const;
  void SetTime(float seconds);
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }

  // Plays the main clip: from the start when it already plays, else from `time` (0 after a
  // stop or the end).
  void Play();
  void Pause();
  void UnPause();
  // Stops the main clip and every one-shot; time goes back to 0.
  void Stop();
  // Plays `clip` once over whatever plays, at volume x volumeScale.
  void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);
  void PlayOneShot(std::string_view clipName, float volumeScale = 1.0f);
  int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Audio;
  struct Voice {
    std::shared_ptr<const AudioClipData> data;
    double position = 0.0;  // in samples
    float gain = 1.0f;
  };
  // Mixes `frames` samples into `out` (when given) and moves every voice on.
  void Render(float* out, int frames);
  void EnsureData();
  // The clip's length in samples, known without its samples.
  size_t Length();

  const AudioClip* clip_ = nullptr;
  std::shared_ptr<const AudioClipData> data_;  // made once the source is heard
  size_t length_ = 0;
  bool lengthKnown_ = false;
  double position_ = 0.0;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool playing_ = false;
  bool paused_ = false;
  AudioMixerGroup* output_ = nullptr;
  std::vector<Voice> oneShots_;
};

}  // namespace engine
