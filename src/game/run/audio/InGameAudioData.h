#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/run/audio/InGameAudioManager.h"

// The run's sound effects as authored: the asset "Run/Audio/InGameAudio". Clips are named as
// AudioClip names them ("Run/SFX/Xp"); the mixer as AudioMixer names it, its groups by name.
class InGameAudioData final : public engine::Asset {
 public:
  static constexpr const char* kPath = "Run/Audio/InGameAudio";

  struct Entry {
    InGameAudioManager::SFX sfxType = InGameAudioManager::SFX::OnEnemyHit;
    std::string clip;
    float volume = 1.0f;
    bool needsFrameCooldown = false;
    void Visit(engine::Archive& a);
  };

  bool playAudio = true;
  std::string mixer = "Main";
  std::string uiGroup = "UI";
  std::string spellGroup = "Spell";
  std::string clickClip = "Run/UI/Click";
  std::string closeClip = "Run/UI/Close";
  float clickVolume = 1.0f;
  int frameCooldown = 5;
  std::vector<Entry> sfx;

  void Visit(engine::Archive& a) override;
};

// The run's music as authored: the asset "Run/Audio/InGameMusic". The four phases are lists
// of clips, one drawn at random each time a phase begins; every music clip loops.
class InGameMusicData final : public engine::Asset {
 public:
  static constexpr const char* kPath = "Run/Audio/InGameMusic";

  std::string mixer = "Main";
  std::string musicGroup = "Music";
  std::string fanfare = "Run/Music/Fanfare";
  std::vector<std::string> earlyGame, midGame, lateGame, final;
  std::string colosseum = "Run/Music/Colosseum";

  void Visit(engine::Archive& a) override;
};
