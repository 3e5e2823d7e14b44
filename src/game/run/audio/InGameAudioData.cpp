#include "game/run/audio/InGameAudioData.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"

EMBER_REGISTER_ASSET(InGameAudioData, "InGameAudioData")
EMBER_REGISTER_ASSET(InGameMusicData, "InGameMusicData")

void InGameAudioData::Entry::Read(engine::AssetReader& r) {
  r.Require("sfxType", sfxType).Require("clip", clip).Read("volume", volume).Read("needsFrameCooldown", needsFrameCooldown);
  r.Range("volume", volume, 0.0f, 1.0f);
}

void InGameAudioData::Read(engine::AssetReader& r) {
  r.Read("playAudio", playAudio).Read("mixer", mixer).Read("uiGroup", uiGroup).Read("spellGroup", spellGroup);
  r.Read("clickClip", clickClip).Read("closeClip", closeClip).Read("clickVolume", clickVolume);
  r.Read("frameCooldown", frameCooldown).Read("sfx", sfx);
  r.Range("clickVolume", clickVolume, 0.0f, 1.0f);
  r.Range("frameCooldown", frameCooldown, 0, 600);
}

void InGameMusicData::Read(engine::AssetReader& r) {
  r.Read("mixer", mixer).Read("musicGroup", musicGroup).Read("fanfare", fanfare);
  r.Read("earlyGame", earlyGame).Read("midGame", midGame).Read("lateGame", lateGame).Read("final", final);
  r.Read("colosseum", colosseum);
}
