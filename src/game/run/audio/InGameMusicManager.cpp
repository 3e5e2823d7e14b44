/*
 * Plays the run's music on one looping source and moves a low-pass filter on the same object to
 * muffle it. StartMusic and Change step musicIndex through the phases, and PlayClip does the
 * actual switch. LowpassMusic and StartBossRoller both hand their coroutine to StartSweep, which
 * stops the running one first, so a single routine drives the filter at a time. The volume travels
 * through Settings::AcctuallMusicVolume and must be followed by InGameAudioManager::ApplySettings
 * to reach the mixer.
 */
#include "game/run/audio/InGameMusicManager.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "game/run/audio/InGameAudioData.h"
#include "game/run/audio/InGameAudioManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/shell/settings/Settings.h"
#include "game/world/WorldAmbience.h"

namespace {

constexpr float kRunMusicVolume = -2.0f;    // dB
constexpr float kFinalMusicVolume = 0.0f;

InGameMusicManager::ClipList Clips(const std::vector<std::string>& names) {
  InGameMusicManager::ClipList out;
  for (const auto& n : names) out.push_back(&engine::AudioClip::Find(n));
  return out;
}

// Eases in and out, with no slope at either end: 0.25 gives about 0.156, 0.5 gives 0.5, and 1
// gives exactly 1.
float SmoothStep(float u) { return u * u * (3.0f - 2.0f * u); }

// Progress after one more frame; within rounding of the end counts as the end, so a sweep of
// 0.2 s takes exactly 12 frames at 60 per second.
float Advance(float u, float rate) {
  u += rate * engine::Time::unscaledDeltaTime();
  return u > 0.9999f ? 1.0f : u;
}

}  // namespace

InGameMusicManager::InGameMusicManager() {
  static const InGameMusicData fallback;
  const InGameMusicData* found = engine::Resources::Load<InGameMusicData>(InGameMusicData::kPath);
  const InGameMusicData& d = found ? *found : fallback;
  earlyGame = Clips(d.earlyGame);
  midGame = Clips(d.midGame);
  lateGame = Clips(d.lateGame);
  final = Clips(d.final);
  colosseumClip = &engine::AudioClip::Find(d.colosseum);
  fanfareClip_ = &engine::AudioClip::Find(d.fanfare);
  if (engine::AudioMixer* mixer = engine::AudioMixer::Find(d.mixer)) group_ = mixer->FindGroup(d.musicGroup);
}

void InGameMusicManager::Awake() {
  Published::Awake();
  // These are copies: a change to midGame, lateGame or final after this point no longer reaches
  // Change, while StartMusic still reads earlyGame itself.
  allClips = {earlyGame, midGame, lateGame, final};
  auto& music = gameObject().AddComponent<engine::AudioSource>();
  music.SetPlayOnAwake(false);
  music.SetLoop(true);
  music.SetOutputAudioMixerGroup(group_);
  source = &music;
  auto& filter = gameObject().AddComponent<engine::AudioLowPassFilter>();
  filter.SetCutoffFrequency(kOpenCutoff);
  filter.SetEnabled(false);
  lowPass = &filter;
  // Its own object: the fanfare sounds clear while the music is muffled.
  auto& fanfare = engine::GameObject::Create("Fanfare", &transform()).AddComponent<engine::AudioSource>();
  fanfare.SetPlayOnAwake(false);
  fanfare.SetClip(fanfareClip_);
  fanfare.SetOutputAudioMixerGroup(group_);
  fanfar = &fanfare;
}

void InGameMusicManager::Start() {
  // The order of the two managers does not matter here: if the audio manager wakes later, its own
  // Awake applies this same value.
  Settings::AcctuallMusicVolume = kRunMusicVolume;
  InGameAudioManager::ApplySettings();
}

void InGameMusicManager::PlayClip(const engine::AudioClip* clip) {
  if (!source) return;
  // Roller leaves the source disabled when it ends, so the next clip has to enable it again before
  // playing.
  source->SetEnabled(true);
  source->SetClip(clip);
  source->Play();
}

void InGameMusicManager::StartMusic() {
  InGameMusicManager* m = inst.get();
  // Any phase already begun makes the index non-zero, so later level-ups leave the music alone.
  if (!m || m->musicIndex != 0) return;
  m->PlayClip(ExtentionMethods::GetRandom(m->earlyGame));
  m->musicIndex = 1;
}

void InGameMusicManager::Change() {
  InGameMusicManager* m = inst.get();
  if (!m) return;
  if (m->musicIndex >= kPhases) {
    // A fourth boss roll in one run: the music keeps its final phase.
    if (!m->warnedNoPhase_) engine::Debug::LogWarning("InGameMusicManager: no music phase after the final one");
    m->warnedNoPhase_ = true;
    return;
  }
  // The index still names the phase about to begin: 3 here means the final one, so its louder
  // level is set before its clip starts.
  if (m->musicIndex == kPhases - 1) {
    Settings::AcctuallMusicVolume = kFinalMusicVolume;
    InGameAudioManager::ApplySettings();
  }
  // After StartMusic the index is 1, so successive calls play from midGame, lateGame and final,
  // and leave it at 4, where the check above stops further changes.
  m->PlayClip(ExtentionMethods::GetRandom(m->allClips[static_cast<size_t>(m->musicIndex)]));
  m->musicIndex = std::clamp(m->musicIndex + 1, 0, kPhases);
}

void InGameMusicManager::PlayColosseum() {
  // The index stays as it was, so the next Change carries on with the phase that was due.
  if (InGameMusicManager* m = inst.get()) m->PlayClip(m->colosseumClip);
}

void InGameMusicManager::Pause(bool pause) {
  InGameMusicManager* m = inst.get();
  if (!m || !m->source) return;
  if (pause) m->source->Pause();
  else m->source->UnPause();
}

void InGameMusicManager::OnGameEnd(bool) {
  // Settings outlive the manager, so the level is put back, and the ambience removed, even when no
  // manager exists.
  Settings::AcctuallMusicVolume = kRunMusicVolume;
  InGameAudioManager::ApplySettings();
  WorldAmbience::DestroyAmbience();
  if (InGameMusicManager* m = inst.get(); m && m->source) m->source->Stop();
}

void InGameMusicManager::StartSweep(engine::Routine routine) {
  // One sweep at a time, each from wherever the cut-off stands: two sweeps fighting would
  // leave the filter in the state of whichever ended last, not of the keys now open.
  if (sweep_.running()) StopCoroutine(sweep_);
  sweep_ = StartCoroutine(std::move(routine));
}

void InGameMusicManager::LowpassMusic(bool active, std::string_view key) {
  InGameMusicManager* m = inst.get();
  if (!m || !m->lowPass) return;
  // Keys behave as a set: opening one twice stores it once. With "upgrade" and "pause" both open,
  // closing "pause" leaves the music muffled, and only closing "upgrade" as well lets the filter
  // open.
  auto it = std::find(m->lowPassers.begin(), m->lowPassers.end(), key);
  if (active) {
    if (it == m->lowPassers.end()) m->lowPassers.emplace_back(key);
    // Not yet muffled, or on its way back up: head down again.
    if (!m->lowPass->enabled() || !m->muffling_) m->StartSweep(m->Sweep(LOWPASS_AMOUNT, false));
  } else {
    if (it != m->lowPassers.end()) m->lowPassers.erase(it);
    if (m->lowPass->enabled() && m->lowPassers.empty()) m->StartSweep(m->Sweep(kOpenCutoff, true));
  }
}

engine::Routine InGameMusicManager::Sweep(float target, bool offAtEnd) {
  // Lets LowpassMusic tell a filter that is on its way back up, which must be turned round, from
  // one already heading down or held there.
  muffling_ = !offAtEnd;
  if (!lowPass->enabled()) {
    lowPass->SetCutoffFrequency(kOpenCutoff);
    lowPass->SetEnabled(true);
  }
  const float start = lowPass->cutoffFrequency();
  for (float u = 0.0f;;) {
    const float s = SmoothStep(u);
    // From 12000 Hz towards 1000 Hz, the halfway point is 6500 Hz. Starting at the current cut-off
    // avoids a jump when a sweep is reversed midway.
    lowPass->SetCutoffFrequency(s * target + (1.0f - s) * start);
    // Tested after the cut-off is set, so the last pass lands on the target itself before the loop
    // ends.
    if (u >= 1.0f) break;
    co_await engine::NextFrame();
    u = Advance(u, kSweepRate);
  }
  if (offAtEnd) lowPass->SetEnabled(false);
}

void InGameMusicManager::StartBossRoller() {
  if (InGameMusicManager* m = inst.get(); m && m->lowPass) m->StartSweep(m->Roller());
}

engine::Routine InGameMusicManager::Roller() {
  muffling_ = true;
  lowPass->SetEnabled(true);
  bool fanfarePlayed = false;
  for (float u = 0.0f;;) {
    // Falls from fully open to 0 Hz, whatever the cut-off was before the roll. At the fanfare's
    // 0.8 it has come down to about 1248 Hz.
    lowPass->SetCutoffFrequency((1.0f - SmoothStep(u)) * kOpenCutoff);
    if (!fanfarePlayed && u >= kFanfareAt) {
      if (fanfar) fanfar->Play();
      fanfarePlayed = true;
    }
    if (u >= 1.0f) break;
    co_await engine::NextFrame();
    u = Advance(u, kRollerRate);
  }
  // Silent until the roll's last card brings the next phase in.
  if (source) source->SetEnabled(false);
  // With the source now disabled the filter can go without being heard, and the next phase starts
  // clear. A key opened later finds the filter off and starts a new sweep.
  lowPass->SetEnabled(false);
  muffling_ = false;
}
