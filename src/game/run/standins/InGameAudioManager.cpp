/*
 * Plays the run's sound effects through one source that Awake adds to the manager's own object.
 */
#include "game/run/standins/InGameAudioManager.h"

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

void InGameAudioManager::Awake() {
  Published::Awake();
  played.fill(0);
  auto& source = gameObject().AddComponent<engine::AudioSource>();
  // Without a "Main" mixer the source keeps its default output.
  if (engine::AudioMixer* mixer = engine::AudioMixer::Find("Main")) source.SetOutputAudioMixerGroup(mixer->FindGroup("UI"));
  source_ = &source;
}

void InGameAudioManager::PlaySFX(SFX sfx) {
  InGameAudioManager* m = inst.get();
  if (!m) return;
  // Counted before the source is checked, so a request counts even if the source is gone.
  ++m->played[static_cast<size_t>(sfx)];
  if (m->source_) m->source_->PlayOneShot("Run/SFX/" + std::string(engine::EnumName(sfx)));
}
