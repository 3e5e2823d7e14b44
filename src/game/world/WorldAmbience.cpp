/*
 * Builds and controls a single looping audio player that is reached through the static `inst`. The
 * template sets up the source and both clips, Awake then claims `inst` and makes the object
 * outlive scene loads, and the static calls act through that reference, doing nothing while it is
 * empty. OnDestroy gives the reference up, so a later copy can take its place.
 */
#include "game/world/WorldAmbience.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"

const engine::Prefab& WorldAmbience::Template() {
  static const engine::Prefab prefab{"WorldAmbience", [](engine::GameObject& go) {
                                       auto& source = go.AddComponent<engine::AudioSource>();
                                       // The source stays silent until one of the start calls
                                       // gives it a clip.
                                       source.SetPlayOnAwake(false);
                                       source.SetLoop(true);
                                       if (engine::AudioMixer* mixer = engine::AudioMixer::Find("Main")) {
                                         source.SetOutputAudioMixerGroup(mixer->FindGroup("SFX"));
                                       }
                                       auto& ambience = go.AddComponent<WorldAmbience>();
                                       ambience.source = &source;
                                       ambience.worldAmbience = &engine::AudioClip::Find(kWorldClip);
                                       ambience.tutorial = &engine::AudioClip::Find(kTutorialClip);
                                     }};
  return prefab;
}

void WorldAmbience::StartAmbience() {
  if (WorldAmbience* a = inst.get()) StartAmbience(a->worldAmbience);
}

void WorldAmbience::StartAmbience(const engine::AudioClip* clip) {
  WorldAmbience* a = inst.get();
  // Covers a missing player and a source that is already gone; a null clip also leaves the current
  // sound playing.
  engine::AudioSource* s = a ? a->source.get() : nullptr;
  if (!s || !clip) return;
  s->SetClip(clip);
  s->Play();
}

void WorldAmbience::StartTutorialAmbience() {
  if (WorldAmbience* a = inst.get()) StartAmbience(a->tutorial);
}

void WorldAmbience::DestroyAmbience() {
  if (WorldAmbience* ambience = inst.get()) engine::Destroy(&ambience->gameObject());
}

void WorldAmbience::Awake() {
  if (inst && inst.get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  inst = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void WorldAmbience::OnDestroy() {
  // A rejected duplicate ends up here too and must not clear the reference to the surviving
  // player.
  if (inst.get() == this) inst.reset();
}
