/*
 * Runs a melee swing as a coroutine that body contact starts. EnemyCollider passes each contact
 * step on to StartAttack, which filters it and keeps the coroutine handle, so that a new swing
 * waits for the current one to end. Attack enters the attacking state, waits for the moment of the
 * hit, measures the distance afresh and deals the damage, then waits out the rest and leaves the
 * state under the same id.
 */
#include "game/enemies/attacks/BasicEnemyAttack.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Animator.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/enemies/interfaces/IFriendlyHealth.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"


namespace {
constexpr std::string_view kAttackId = "Attack";
}

void BasicEnemyAttack::Awake() {
  stats = GetComponent<EnemyStats>();
  if (stats && stats->data) {
    hitTime = stats->data->hitTime;
    totalHitTime = stats->data->totalAttackTime;
    range = stats->data->range;
  }
}

// Drops the handle of a swing from before, so that it can't block the first attack after enabling.
void BasicEnemyAttack::OnEnable() { swing_ = {}; }

void BasicEnemyAttack::OnDisable() {
  // The swing stops with the component; a new life plays at normal speed.
  if (stats && stats->animator) stats->animator->SetSpeed(1.0f);
}

float BasicEnemyAttack::GetDamage() const { return stats ? stats->GetDamage() : 0.0f; }

void BasicEnemyAttack::StartAttack(const engine::Collision2D& contact) {
  if (!stats || !isActiveAndEnabled() || swing_.running()) return;
  EnemyState* state = stats->components->state.get();
  if (state && !state->CanAttack()) return;
  const engine::GameObject* touched = contact.gameObject;
  if (!touched) return;
  const engine::Transform* target = stats->components->targetSelector ? stats->components->targetSelector->GetTarget()
                                                                      : nullptr;
  // Touching the player starts a swing even when the selector points elsewhere; the strike in
  // Attack still goes to the selector's target.
  const bool isTarget = target && &target->gameObject() == touched;
  if (!isTarget && !touched->CompareTag(RunLayers::PlayerTag)) return;
  swing_ = StartCoroutine(Attack());
}

engine::Routine BasicEnemyAttack::Attack() {
  EnemyState* state = stats->components->state.get();
  if (state) state->EnterState(EnemyState::State::Attacking, kAttackId);
  if (stats->animator) stats->animator->SetSpeed(speedMod);
  // With the default values the hit comes after 0.3 / 2 = 0.15 s and the swing ends another (0.6 -
  // 0.3) / 2 = 0.15 s later.
  co_await TimeManager::WaitForInGameSeconds(hitTime / speedMod);
  if (engine::Transform* target = stats->components->targetSelector->GetTarget()) {
    const engine::Vector2 apart = engine::Vector2(target->position() - transform().position());
    // A `range` of 4 therefore reaches 2 units. A target that moved out of it during the wait
    // takes no damage.
    if (apart.sqrMagnitude() < range) {
      if (auto* health = target->gameObject().GetComponent<IFriendlyHealth>()) health->TakeDamage(GetDamage());
    }
  }
  co_await TimeManager::WaitForInGameSeconds((totalHitTime - hitTime) / speedMod);
  if (stats->animator) stats->animator->SetSpeed(1.0f);
  if (state) state->ExitState(kAttackId);
}

void EnemyCollider::Awake() {
  enemyAttack = GetComponent<BasicEnemyAttack>();
  canAttack = static_cast<bool>(enemyAttack);
}

void EnemyCollider::OnCollisionStay2D(const engine::Collision2D& collision) {
  if (!canAttack) return;
  if (BasicEnemyAttack* attack = enemyAttack.get()) attack->StartAttack(collision);
}
