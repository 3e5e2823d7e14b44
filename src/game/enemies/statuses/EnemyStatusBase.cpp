/*
 * Gives the statuses their shared link to the manager: membership in its active set, one countdown
 * on its update event, and particle control.
 */
#include "game/enemies/statuses/EnemyStatusBase.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/run/clock/TimeManager.h"
#include "game/shell/settings/InGameSettings.h"

bool EnemyStatusBase::EnemyActive() const {
  const engine::GameObject* go = esm.enemy.get();
  return go && go->activeInHierarchy();
}

void EnemyStatusBase::Join() { esm.AddStatus(*this); }

void EnemyStatusBase::Leave() { esm.RemoveStatus(*this); }

void EnemyStatusBase::StartCountdown(std::function<void()> step) {
  // Token 0 stands for no countdown. A second start is ignored, so a status never counts down
  // twice per frame.
  if (countdown_) return;
  countdown_ = esm.onUpdate.Subscribe(std::move(step));
}

void EnemyStatusBase::StopCountdown() {
  if (!countdown_) return;
  esm.onUpdate.Unsubscribe(countdown_);
  countdown_ = 0;
}

bool EnemyStatusBase::RunOut(float& timer) {
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  return timer <= 0.0f;
}

void EnemyStatusBase::Show(engine::ParticleSystem* ps, bool always) {
  if (ps && (always || !InGameSettings::performanceMode)) ps->Play();
}

void EnemyStatusBase::Hide(engine::ParticleSystem* ps) {
  // Ignores the performance setting, so effects shown with `always` or before it was switched on
  // stop too.
  if (ps) ps->Stop();
}
