#pragma once

// The player's settings for this process. They hold these values until a save is loaded;
// the settings page and the run results move them to and from the misc part of the record.
class InGameSettings {
 public:
  static inline bool playMusic = true;
  static inline bool playSFX = true;
  static inline bool showDamageText = true;
  static inline bool vibrations = true;
  static inline bool joystick = true;
  static inline bool speed100 = false;
  static inline bool performanceMode = false;
  static inline bool hardMode = false;

  // Tests: the values before any save is loaded.
  static void Reset() {
    playMusic = playSFX = showDamageText = vibrations = joystick = true;
    speed100 = performanceMode = hardMode = false;
  }
};
