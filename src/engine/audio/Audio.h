#pragma once

namespace engine {

class AudioMixer;
class AudioSource;

// Where the mixed sound goes: the SDL sound device, or nowhere (headless).
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Once per frame, at its end: take the samples the device needs from Audio::Render (or
  // move the state on with Audio::Advance). `unscaledDeltaTime` is the frame's real time.
  virtual void Pump(float unscaledDeltaTime) = 0;
};

// The sound state of the program: every enabled AudioSource and every mixer. It moves on in
// real time once per frame, so sources play, loop and end the same with or without a
// sound device. Without an output it advances by each frame's unscaled time.
class Audio {
 public:
  static constexpr int kSampleRate = 44100;

  // Not owned; nullptr before it dies.
  static void SetOutput(AudioOutput* output);
  static AudioOutput* output();

  // Mixes `frames` mono samples of everything that plays into `out` (overwritten, clamped
  // to [-1, 1]) and moves the state on by as much.
  static void Render(float* out, int frames);
  // Moves the state on by `seconds` without making samples.
  static void Advance(double seconds);

  // Scales everything (the listener's volume), [0, 1].
  static float volume();
  static void SetVolume(float v);

  // Engine side: sources and mixers register themselves; the system joins the frame loop
  // on first use.
  static void Register(AudioSource* source);
  static void AddMixer(AudioMixer* mixer);
  static void Install();
};

}  // namespace engine
