/*
 * Runs a throw as two coroutines started together: Aim creates the marker and keeps `inShot` set,
 * while Pose turns the thrower and steps its state from aiming to shooting. The marker is
 * therefore on the field while the thrower is still aiming.
 */
#include "game/enemies/attacks/DesertShooterAttack.h"

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/enemies/attacks/EnemyProjectiles.h"
#include "game/enemies/attacks/MimiJrMarker.h"
#include "game/run/clock/TimeManager.h"


void DesertShooterAttack::Awake() {
  RangedAttack::Awake();
  if (stats && stats->data) projectile = EnemyProjectiles::Marker(stats->data->enemyTemplate.behaviour.projectile);
}

void DesertShooterAttack::Shoot() { StartCoroutine(Aim()); }

engine::Routine DesertShooterAttack::Aim() {
  StartCoroutine(Pose());
  inShot = true;
  if (projectile.valid()) {
    engine::GameObject& marker = engine::Instantiate(projectile, ShootPosition(), AngleFromPlayer());
    if (auto* m = marker.GetComponent<MimiJrMarker>()) {
      // Early enough, since the marker reads its damage only when it strikes.
      m->damage = GetDamage();
      m->spawnPoint = shootPoint;
    }
  }
  // The pose is over after 1.1 + 0.25 = 1.35 s, so `inShot` outlasts it by 1.65 s.
  co_await TimeManager::WaitForInGameSeconds(kThrowTime);
  inShot = false;
}

engine::Routine DesertShooterAttack::Pose() {
  const float size = stats ? stats->startScale : 1.0f;
  if (const engine::Transform* p = player.get()) {
    const bool leftOfPlayer = ShootPosition().x < p->position().x;
    // A negative x scale mirrors the thrower; an equal x position counts as right of the player.
    transform().SetLocalScale({leftOfPlayer ? size : -size, size, 0.0f});
  }
  EnemyState* state = State();
  if (state) state->EnterState(EnemyState::State::Special1, "Aim");
  co_await TimeManager::WaitForInGameSeconds(kAimTime);
  if (state) {
    state->ExitState("Aim");
    state->EnterState(EnemyState::State::Shoot, "Shoot");
  }
  co_await TimeManager::WaitForInGameSeconds(kShootTime);
  if (state) state->ExitState("Shoot");
}
