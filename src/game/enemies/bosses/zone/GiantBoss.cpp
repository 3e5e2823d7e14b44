/*
 * The swing itself is left to BasicEnemyAttack; this class reads the sound delay from the boss's
 * data and plays the smash alongside the swing.
 */
#include "game/enemies/bosses/zone/GiantBoss.h"

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/bosses/BossStatsData.h"
#include "game/enemies/bosses/patterns/BossParts.h"
#include "game/run/clock/TimeManager.h"

void GiantBoss::Awake() {
  BasicEnemyAttack::Awake();
  if (const auto* d = stats ? dynamic_cast<const BossStatsData*>(stats->data) : nullptr) {
    audioDelay = d->pattern.audioDelay;
  }
  gå = BossParts::Sound(gameObject(), "Step");
  slå = BossParts::Sound(gameObject(), "Smash");
}

void GiantBoss::PlayWalkSound() { BossParts::Play(gå); }

engine::Routine GiantBoss::Attack() {
  // Started as a coroutine of its own and not awaited, so the delay counts from the start of the
  // swing; awaiting it would put the sound after the swing.
  StartCoroutine(BasicEnemyAttack::Attack());
  co_await TimeManager::WaitForInGameSeconds(audioDelay);
  BossParts::Play(slå);
  co_await TimeManager::WaitForInGameSeconds(kAfterSound);
}
