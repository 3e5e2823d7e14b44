#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/shell/save/IDataPersistance.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class Toggle;
class Transform;
}  // namespace engine

// The base camp's settings page: switches for music, sound effects, vibrations and the
// analytics consent, the player's id with a copy button, and a second tab of links. As a save
// participant it loads the player's eight flags into InGameSettings and stores seven back
// (the joystick flag only travels with the run results).
class Settings final : public engine::Component, public Base::IDataPersistance {
 public:
  // Mixer levels in dB of sound effects and music while on.
  static constexpr float SFXVolume = 0.0f;
  static constexpr float MusicVolume = -2.0f;
  // dB. The run sets it to -2 at its start and end, and to 0 for the final music phase.
  static inline float AcctuallMusicVolume = MusicVolume;

  engine::Ref<engine::GameObject> all;
  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<engine::GameObject> settings, socials;  // the two tabs' pages
  engine::Ref<engine::Image> settingsImage, socialImage;  // the two tab buttons
  engine::Color selected{1.0f, 0.84f, 0.45f, 1.0f};
  engine::Color desecelected{0.55f, 0.50f, 0.46f, 1.0f};
  engine::Ref<engine::GameObject> musicLabel, sfxLabel, vibrationsLabel;  // shown while on
  engine::Ref<engine::Toggle> analyticsSwitch;
  engine::Ref<engine::Text> playerID;

  // Builds the page, hidden, on `canvas` with this component on its root.
  static Settings& Build(engine::Transform& canvas);

  void Show();
  void Close();
  void TogglePage(bool isSettings);
  void ToggleMusic();
  void ToggleSFX();
  void ToggleVibrations();
  // Bound to the analytics switch; the consent manager ignores it until the cloud suite has
  // started, and the switch then shows what it kept.
  void UpdateFirebaseConsent(bool consent);
  void CopyPlayerID();

  void LoadData(const Base::SaveFile& file) override;
  void SaveData(Base::SaveFile& file) override;
  int LoadIndex() const override { return 1; }

 private:
  void ShowMarks();
};
