#pragma once
#include <map>
#include <set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/util/EnumNames.h"
#include "game/run/helpers/Published.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

// The run's short sound effects, its interface clicks and the player's music and effect
// settings on the mixer. Its fields come from the asset "Run/Audio/InGameAudio" when it is
// constructed, so a scene may change them on an inactive object before its creation (Awake)
// sets the sources up. Sound plays in real time.
class InGameAudioManager final : public Published<InGameAudioManager> {
 public:
  enum class SFX { OnEnemyHit = 0, Xp = 1, OnPlayerHit = 2, BlessedSoul = 3, Magnet = 4, MegaCrit = 5, Chicken = 6 };

  struct SFXAudioSource {
    SFX sfxType = SFX::OnEnemyHit;
    const engine::AudioClip* clip = nullptr;
    engine::Ref<engine::AudioSource> source;  // made at creation
    float volume = 1.0f;
    bool needsFrameCooldown = false;
    int frameCounter = 0;  // frames left before it may sound again
  };

  static constexpr float kOff = -80.0f;  // dB

  static inline engine::Ref<InGameAudioManager>& instance = inst;

  bool playAudio = true;
  const engine::AudioClip* clickClip = nullptr;
  const engine::AudioClip* closeClip = nullptr;
  engine::AudioMixer* mixer = nullptr;  // mixers live for the program
  float clickVolume = 1.0f;
  engine::Ref<engine::AudioSource> clickSource;
  engine::AudioMixerGroup* uiGroup = nullptr;
  engine::AudioMixerGroup* spellGroup = nullptr;
  int frameCooldown = 5;
  std::vector<SFXAudioSource> SFXAudios;
  std::map<SFX, SFXAudioSource*> sortedAudioSoruces;  // into SFXAudios
  std::set<SFXAudioSource*> frameCounter;

  InGameAudioManager();

  // Nothing without a manager, with playAudio off, or while the kind cools down; a kind
  // with a cooldown then waits frameCooldown frames.
  static void PlaySFX(SFX sfx);
  void ClickSound(bool click);
  static void Button(bool click);
  // Mixer "SFXVolume" 0 dB or off, "MusicVolume" Settings::AcctuallMusicVolume or off, by
  // the player's settings.
  void UpdateMusicAndSFX();
  // The same on the run's manager, when there is one.
  static void ApplySettings();
  static bool PlayAudio();
  // The group spell sounds play on (nullptr without a manager).
  static engine::AudioMixerGroup* SpellGroup();

  // The entry that plays `sfx`, nullptr when none is configured or playAudio is off.
  const SFXAudioSource* Entry(SFX sfx) const;

  void Awake() override;
  void Update() override;

 private:
  bool warnedMissing_ = false;
};

EMBER_ENUM_NAMES(InGameAudioManager::SFX, {InGameAudioManager::SFX::OnEnemyHit, "OnEnemyHit"},
                 {InGameAudioManager::SFX::Xp, "Xp"}, {InGameAudioManager::SFX::OnPlayerHit, "OnPlayerHit"},
                 {InGameAudioManager::SFX::BlessedSoul, "BlessedSoul"}, {InGameAudioManager::SFX::Magnet, "Magnet"},
                 {InGameAudioManager::SFX::MegaCrit, "MegaCrit"}, {InGameAudioManager::SFX::Chicken, "Chicken"})
