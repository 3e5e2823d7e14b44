/*
 * Plays the interface sounds and writes the sound settings to the mixer, each time through the
 * published manager and only if the part it needs is present.
 */
#include "game/shell/audio/BaseAudioManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/shell/settings/Settings.h"

void BaseAudioManager::PlayButtonSound() {
  BaseAudioManager* m = inst.get();
  if (engine::AudioSource* s = m ? m->audioSource.get() : nullptr) s->Play();
}

void BaseAudioManager::PlayCloseSound() {
  BaseAudioManager* m = inst.get();
  if (engine::AudioSource* s = m ? m->sourceClose.get() : nullptr) s->Play();
}

void BaseAudioManager::UpdateMusicAndSFX() {
  BaseAudioManager* m = inst.get();
  if (!m || !m->mixer) return;
  // The flag only chooses between level and silence; the stored level stays untouched for the next
  // call.
  m->mixer->SetFloat("SFXVolume", InGameSettings::playSFX ? Settings::SFXVolume : kOff);
  m->mixer->SetFloat("MusicVolume", InGameSettings::playMusic ? Settings::MusicVolume : kOff);
}
