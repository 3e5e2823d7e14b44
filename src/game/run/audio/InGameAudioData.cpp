/*
 * Binds the fields of the run's sound and music assets to archive keys and registers both types as
 * loadable assets. An effect entry must name its kind and clip through Required; the remaining
 * fields go through Member, and Range calls state the limits of the numeric ones.
 */
#include "game/run/audio/InGameAudioData.h"

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"

EMBER_REGISTER_ASSET(InGameAudioData, "InGameAudioData")
EMBER_REGISTER_ASSET(InGameMusicData, "InGameMusicData")

void InGameAudioData::Entry::Visit(engine::Archive& a) {
  a.Required("sfxType", sfxType)
      .Required("clip", clip)
      .Member("volume", volume)
      .Member("needsFrameCooldown", needsFrameCooldown);
  a.Range("volume", volume, 0.0f, 1.0f);
}

void InGameAudioData::Visit(engine::Archive& a) {
  a.Member("playAudio", playAudio).Member("mixer", mixer).Member("uiGroup", uiGroup).Member("spellGroup", spellGroup);
  a.Member("clickClip", clickClip).Member("closeClip", closeClip).Member("clickVolume", clickVolume);
  a.Member("frameCooldown", frameCooldown).Member("sfx", sfx);
  a.Range("clickVolume", clickVolume, 0.0f, 1.0f);
  // Counted in frames: 600 is ten seconds at 60 frames per second.
  a.Range("frameCooldown", frameCooldown, 0, 600);
}

void InGameMusicData::Visit(engine::Archive& a) {
  a.Member("mixer", mixer).Member("musicGroup", musicGroup).Member("fanfare", fanfare);
  a.Member("earlyGame", earlyGame).Member("midGame", midGame).Member("lateGame", lateGame).Member("final", final);
  a.Member("colosseum", colosseum);
}
