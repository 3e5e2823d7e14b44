#pragma once

// The base camp's settings page. Until the page exists, its mixer levels: sound effects and
// music in decibels while on, and the music level the run applies to "MusicVolume".
class Settings {
 public:
  static constexpr float SFXVolume = 0.0f;
  static constexpr float MusicVolume = -2.0f;

  // dB. The run sets it to -2 at its start and end, and to 0 for the final music phase.
  static inline float AcctuallMusicVolume = MusicVolume;
};
