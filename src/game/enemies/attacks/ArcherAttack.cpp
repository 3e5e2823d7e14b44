/*
 * Fires one arrow per shot as a coroutine: aim for the charge time, turn and release, then hold
 * the shooting state briefly. `inShot` stays true from start to end.
 */
#include "game/enemies/attacks/ArcherAttack.h"

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/enemies/attacks/EnemyArrow.h"
#include "game/enemies/attacks/EnemyProjectilePool.h"
#include "game/enemies/attacks/EnemyProjectiles.h"
#include "game/run/clock/TimeManager.h"


void ArcherAttack::Awake() {
  RangedAttack::Awake();
  if (stats && stats->data) {
    chargeTime = stats->data->enemyTemplate.behaviour.chargeTime;
    arrowLook = &stats->data->enemyTemplate.behaviour.projectile;
    projectile = EnemyProjectiles::Arrow(*arrowLook);
  }
}

void ArcherAttack::Shoot() { StartCoroutine(FireArrow()); }

void ArcherAttack::TurnToShoot() {
  const float size = stats ? stats->startScale : 1.0f;
  if (const engine::Transform* p = player.get()) {
    const bool rightOfPlayer = ShootPosition().x > p->position().x;
    // Mirrors by the sign of x. Using `startScale` and not the current scale keeps the size the
    // same over repeated shots.
    transform().SetLocalScale({rightOfPlayer ? -size : size, size, 0.0f});
  }
  if (EnemyState* state = State()) {
    // "Aim" leaves before "Shoot" enters, so no aiming claim is left on the stack after the shot.
    state->ExitState("Aim");
    state->EnterState(EnemyState::State::Shoot, "Shoot");
  }
}

engine::Routine ArcherAttack::FireArrow() {
  inShot = true;
  EnemyState* state = State();
  if (state) state->EnterState(EnemyState::State::Special1, "Aim");
  co_await TimeManager::WaitForInGameSeconds(chargeTime);
  // Turning and aiming happen after the wait, so the arrow goes by the player's position at
  // release.
  TurnToShoot();
  if (arrowLook) {
    EnemyProjectilePool::Fire(*arrowLook, ShootPosition(), AngleFromPlayer() + 90.0f, GetDamage(), kArrowSpeed);
  } else if (projectile.valid()) {
    engine::GameObject& arrow = engine::Instantiate(projectile, ShootPosition(), AngleFromPlayer() + 90.0f);
    if (auto* a = arrow.GetComponent<EnemyArrow>()) a->Init(GetDamage(), kArrowSpeed);
  }
  co_await TimeManager::WaitForInGameSeconds(kShootTime);
  // Leaves by identifier, so a stun or freeze entered meanwhile stays in force.
  if (state) state->ExitState("Shoot");
  inShot = false;
}
