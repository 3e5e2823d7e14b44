/*
 * Multiplies the named time scale requests and passes the product to the engine, muting two mixer
 * volumes when it is 0. SetTimeScale stores a request and applies the product at once. Awake drops
 * old requests and lends the debugger a callback, which OnDestroy takes back.
 */
#include "game/run/clock/TimeScaleManager.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "game/shell/debug/DEBUGGER.h"

void TimeScaleManager::SetTimeScale(float timeScale, const std::string& identifer) {
  TimeScaleManager* m = inst.get();
  if (!m) return;
  // A bad value would freeze or race the whole run for good.
  if (!std::isfinite(timeScale) || timeScale < 0.0f) {
    engine::Debug::LogError("time scale request '" + identifer + "' ignored: " + std::to_string(timeScale));
    return;
  }
  m->timeScales[identifer] = timeScale;
  m->UpdateTimeScale();
}

float TimeScaleManager::Product() {
  float p = 1.0f;
  if (TimeScaleManager* m = inst.get()) {
    // A pause at 0 and a slowdown at 0.5 give 0; once the pause is set to 1, the slowdown still
    // holds at 0.5.
    for (const auto& [key, value] : m->timeScales) p *= value;
  }
  return p;
}

void TimeScaleManager::UpdateTimeScale() {
  const float p = Product();
  engine::Time::SetTimeScale(p);
  if (!mixer) return;
  mixer->SetFloat("SpellVolume", p > 0.0f ? spellVolume : kMuted);
  mixer->SetFloat("EnemyVolume", p > 0.0f ? enemyVolume : kMuted);
}

void TimeScaleManager::Awake() {
  inst = this;
  timeScales.clear();
  engine::Time::SetTimeScale(1.0f);
  mixer = engine::AudioMixer::Find("Main");
  if (mixer) {
    // Read before UpdateTimeScale can overwrite the levels, since these copies are what unmuting
    // restores.
    mixer->GetFloat("SpellVolume", spellVolume);
    mixer->GetFloat("EnemyVolume", enemyVolume);
  }
  DEBUGGER::setTimeScale = [](float scale, const std::string& key) { SetTimeScale(scale, key); };
}

void TimeScaleManager::OnDestroy() {
  if (inst.get() != this) return;
  inst.reset();
  DEBUGGER::setTimeScale = nullptr;
}
