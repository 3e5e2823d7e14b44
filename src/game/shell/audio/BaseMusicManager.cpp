/*
 * Runs two music tracks side by side and mutes one of them, so a change between base and map needs
 * no restart. Start sets the mutes from `inBase` and launches a routine that requests the clips
 * and plays those that are loaded. The scene and castle switches are toggles without an argument,
 * so each call builds on the state the last one left and calls must come in pairs to return to it.
 */
#include "game/shell/audio/BaseMusicManager.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "game/shell/debug/DEBUGGER.h"

namespace {

template <typename T>
std::string Describe(const engine::Ref<T>& ref, const char* type) {
  const T* c = ref.get();
  return c ? c->gameObject().name() + " (" + type + ")" : "null";
}

// A missing source or clip counts as settled, so the start routine does not wait for a track that
// cannot come.
bool Settled(const engine::AudioSource* s) {
  return !s || !s->clip() || s->clip()->loadState() != engine::AudioDataLoadState::Unloaded;
}

bool Loaded(const engine::AudioSource* s) {
  return s && s->clip() && s->clip()->loadState() == engine::AudioDataLoadState::Loaded;
}

}  // namespace

void BaseMusicManager::SwitchScene() {
  BaseMusicManager* m = inst.get();
  if (!m) return;
  m->inBase = !m->inBase;
  if (engine::AudioSource* s = m->bas.get()) s->SetMute(!m->inBase);
  if (engine::AudioSource* s = m->worldmap.get()) s->SetMute(m->inBase);
}

void BaseMusicManager::SwitchCastleOrArchive() {
  BaseMusicManager* m = inst.get();
  if (!m) return;
  m->inCastleOrArchives = !m->inCastleOrArchives;
  engine::AudioLowPassFilter* filter = m->lowPass.get();
  engine::AudioSource* source = m->bas.get();
  if (!filter || !source) {
    throw std::runtime_error(std::string(m->inCastleOrArchives ? "True" : "False") + " " +
                             Describe(m->lowPass, "AudioLowPassFilter") + " " + Describe(m->bas, "AudioSource"));
  }
  // Only the base track's volume changes here; the map track keeps its own.
  filter->SetEnabled(m->inCastleOrArchives);
  source->SetVolume(m->inCastleOrArchives ? kMuffledVolume : 1.0f);
}

void BaseMusicManager::EnterMageTower(bool enter) {
  BaseMusicManager* m = inst.get();
  if (!m) return;
  for (engine::AudioSource* s : {m->bas.get(), m->worldmap.get()}) {
    if (!s) continue;
    if (enter) s->Pause();
    else s->Play();
  }
}

void BaseMusicManager::DestroyOnPlay() {
  if (BaseMusicManager* m = inst.get()) engine::Destroy(m->gameObject());
}

float BaseMusicManager::LateStartPosition(float baseLength, float clipLength) {
  // Also keeps a zero divisor from fmod, which would return NaN as a position.
  if (clipLength <= 0.0f) return 0.0f;
  // A track shorter than the offset, or shorter than the base track, still starts inside itself.
  return std::fmod(baseLength * 0.5f + kLateStartOffset, clipLength);
}

void BaseMusicManager::Start() {
  // A second copy must leave before the routine starts, or its tracks would sound over the first
  // player's.
  if (duplicate()) return;
  if (engine::AudioSource* s = bas.get()) s->SetMute(!inBase);
  if (engine::AudioSource* s = worldmap.get()) s->SetMute(inBase);
  StartCoroutine(StartMusic());
}

engine::Routine BaseMusicManager::StartMusic() {
  for (engine::AudioSource* s : {bas.get(), worldmap.get()}) {
    if (s && s->clip()) s->clip()->LoadAudioData();
  }
  while (!Settled(bas.get()) || !Settled(worldmap.get())) co_await engine::NextFrame();
  for (const auto* ref : {&bas, &worldmap}) {
    if (!Loaded(ref->get())) {
      DEBUGGER::Log("music: " + Describe(*ref, "AudioSource") + " has no track that loaded; the other plays alone", false);
    }
  }
  // The upper bound is excluded, so the draw is 0 or 1.
  if (engine::Random::Range(0, 2) == 0) {
    // If the base track did not load, its length counts as 0 and the map track starts at 20.25 s,
    // wrapped to its own length.
    const float baseLength = Loaded(bas.get()) ? static_cast<float>(bas->clip()->duration()) : 0.0f;
    for (engine::AudioSource* s : {bas.get(), worldmap.get()}) {
      if (Loaded(s)) s->SetTime(LateStartPosition(baseLength, static_cast<float>(s->clip()->duration())));
    }
  }
  // Both positions are set before either track plays, and no frame passes between the two calls,
  // which keeps the tracks in step.
  for (engine::AudioSource* s : {bas.get(), worldmap.get()}) {
    if (Loaded(s)) s->Play();
  }
}
