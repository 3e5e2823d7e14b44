/*
 * Copies the authored sound settings into live fields, gives each configured effect kind its own
 * audio source and plays the sources on request. The constructor fills SFXAudios, Awake builds the
 * sources and the lookup map from it, and PlaySFX then goes through that map. Entries with a
 * cooldown are also listed in frameCounter, which Update counts down. The static functions reach
 * the live manager through inst and do nothing, or return false or null, when there is none.
 */
#include "game/run/audio/InGameAudioManager.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "game/run/audio/InGameAudioData.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/shell/settings/Settings.h"

InGameAudioManager::InGameAudioManager() {
  // Used when the asset does not load: clips and volumes are then the header's defaults, and the
  // empty sfx list leaves every kind unconfigured.
  static const InGameAudioData fallback;
  const InGameAudioData* found = engine::Resources::Load<InGameAudioData>(InGameAudioData::kPath);
  const InGameAudioData& d = found ? *found : fallback;
  playAudio = d.playAudio;
  clickClip = &engine::AudioClip::Find(d.clickClip);
  closeClip = &engine::AudioClip::Find(d.closeClip);
  mixer = engine::AudioMixer::Find(d.mixer);
  clickVolume = d.clickVolume;
  frameCooldown = d.frameCooldown;
  if (mixer) {
    uiGroup = mixer->FindGroup(d.uiGroup);
    spellGroup = mixer->FindGroup(d.spellGroup);
  }
  for (const auto& e : d.sfx) {
    SFXAudioSource entry;
    entry.sfxType = e.sfxType;
    entry.clip = &engine::AudioClip::Find(e.clip);
    entry.volume = e.volume;
    entry.needsFrameCooldown = e.needsFrameCooldown;
    SFXAudios.push_back(entry);
  }
}

void InGameAudioManager::Awake() {
  Published::Awake();
  if (playAudio) {
    engine::GameObject& player = engine::GameObject::Create("SfxPlayer", &transform());
    auto makeSource = [&](const engine::AudioClip* clip, float volume) {
      auto& s = player.AddComponent<engine::AudioSource>();
      s.SetOutputAudioMixerGroup(uiGroup);
      s.SetPlayOnAwake(false);
      s.SetClip(clip);
      s.SetVolume(volume);
      return engine::Ref<engine::AudioSource>(&s);
    };
    // SFXAudios keeps its size from here on, so the pointers below stay valid.
    for (SFXAudioSource& entry : SFXAudios) {
      if (sortedAudioSoruces.contains(entry.sfxType)) continue;  // the first entry of a kind wins
      entry.source = makeSource(entry.clip, entry.volume);
      sortedAudioSoruces[entry.sfxType] = &entry;
      if (entry.needsFrameCooldown) frameCounter.insert(&entry);
    }
    // Starts without a clip because ClickSound sets the open or close clip just before each play.
    clickSource = makeSource(nullptr, clickVolume);
  }
  UpdateMusicAndSFX();
}

void InGameAudioManager::Update() {
  // There is no floor at zero: PlaySFX only asks whether the counter is above zero, so a negative
  // value also means ready. With frameCooldown 5, the kind stays blocked until five updates have
  // run.
  for (SFXAudioSource* entry : frameCounter) --entry->frameCounter;
}

const InGameAudioManager::SFXAudioSource* InGameAudioManager::Entry(SFX sfx) const {
  auto it = sortedAudioSoruces.find(sfx);
  return it == sortedAudioSoruces.end() ? nullptr : it->second;
}

void InGameAudioManager::PlaySFX(SFX sfx) {
  InGameAudioManager* m = inst.get();
  // Awake leaves the map empty when playAudio is off, so this test must precede the lookup, or
  // silence by choice would be logged as a missing sound.
  if (!m || !m->playAudio) return;
  auto it = m->sortedAudioSoruces.find(sfx);
  if (it == m->sortedAudioSoruces.end()) {
    // One flag serves the whole manager, so only the first unconfigured kind requested is logged.
    if (!m->warnedMissing_) {
      engine::Debug::LogWarning("InGameAudioManager: no sound configured for " + std::string(engine::EnumName(sfx)));
    }
    m->warnedMissing_ = true;
    return;
  }
  SFXAudioSource& entry = *it->second;
  if (entry.frameCounter > 0) return;
  if (entry.source) entry.source->Play();
  if (entry.needsFrameCooldown) entry.frameCounter = m->frameCooldown;
}

void InGameAudioManager::ClickSound(bool click) {
  if (!clickSource) return;
  clickSource->SetClip(click ? clickClip : closeClip);
  clickSource->Play();
}

void InGameAudioManager::Button(bool click) {
  if (inst) inst->ClickSound(click);
}

void InGameAudioManager::UpdateMusicAndSFX() {
  if (!mixer) return;
  mixer->SetFloat("SFXVolume", InGameSettings::playSFX ? 0.0f : kOff);
  // InGameMusicManager writes this level before it calls ApplySettings, so switching the music
  // back on restores the current phase's level rather than a fixed one.
  mixer->SetFloat("MusicVolume", InGameSettings::playMusic ? Settings::AcctuallMusicVolume : kOff);
}

void InGameAudioManager::ApplySettings() {
  if (inst) inst->UpdateMusicAndSFX();
}

bool InGameAudioManager::PlayAudio() { return inst && inst->playAudio; }

engine::AudioMixerGroup* InGameAudioManager::SpellGroup() { return inst ? inst->spellGroup : nullptr; }
