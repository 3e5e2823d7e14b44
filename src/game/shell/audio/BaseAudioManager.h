#pragma once
#include "engine/core/Ref.h"
#include "game/run/helpers/Published.h"

namespace engine {
class AudioMixer;
class AudioSource;
}  // namespace engine

// The base camp's interface sounds and the player's sound settings on the mixer. All static
// forms act on the published manager and do nothing without one.
class BaseAudioManager final : public Published<BaseAudioManager> {
 public:
  static constexpr float kOff = -80.0f;  // dB: silence

  engine::AudioMixer* mixer = nullptr;  // mixers live for the program
  engine::Ref<engine::AudioSource> audioSource;  // the click
  engine::Ref<engine::AudioSource> sourceClose;  // the close sound

  static void PlayButtonSound();
  static void PlayCloseSound();
  // "SFXVolume" at the settings page's level while sound effects are on, else off; the same
  // for "MusicVolume" and music.
  static void UpdateMusicAndSFX();
};
