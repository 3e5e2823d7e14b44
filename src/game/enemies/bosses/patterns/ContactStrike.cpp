/*
 * Runs a boss's touch attack as a routine on the owning component: Touch filters contacts and
 * starts Strike, which enters the attack state, waits, hits, waits again and leaves the state. The
 * running_ flag tells CutOff whether a stopped strike still has a state entry to remove.
 */
#include "game/enemies/bosses/patterns/ContactStrike.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerManager.h"
#include "game/run/player/PlayerStaticData.h"

namespace {
constexpr std::string_view kAttackId = "Attack";

EnemyState* StateOf(EnemyStats& stats) { return stats.components ? stats.components->state.get() : nullptr; }
}  // namespace

void ContactStrike::Touch(engine::Component& owner, EnemyStats& stats, const engine::Collision2D& contact) {
  if (!owner.isActiveAndEnabled() || !contact.gameObject || !contact.gameObject->CompareTag(RunLayers::PlayerTag)) {
    return;
  }
  EnemyState* state = StateOf(stats);
  if (state && !state->CanAttack()) return;
  owner.StartCoroutine(Strike(owner, stats));
}

// owner and stats are held by reference across the waits, so both must outlive the routine.
engine::Routine ContactStrike::Strike(engine::Component& owner, EnemyStats& stats) {
  running_ = true;
  EnemyState* state = StateOf(stats);
  if (state) state->EnterState(EnemyState::State::Attacking, kAttackId);
  co_await TimeManager::WaitForInGameSeconds(values.windUp);
  if (cancel && *cancel) {
    running_ = false;
    co_return;
  }
  if (engine::Transform* player = PlayerStaticData::Player()) {
    // The distance is squared, so a reach of 5 means about 2.24 units.
    if ((player->position() - owner.transform().position()).sqrMagnitude() < values.reach) {
      PlayerManager::TakeDamageStatic(stats.GetDamage() * values.damageFactor);
    }
  }
  if (engine::AudioSource* s = sound.get()) s->Play();
  co_await TimeManager::WaitForInGameSeconds(values.recovery);
  running_ = false;
  // The flag is checked again because it may have gone up during the recovery.
  if (state && !(cancel && *cancel)) state->ExitState(kAttackId);
}

void ContactStrike::CutOff(EnemyStats& stats) {
  // Without a running strike the "Attack" entry isn't this strike's to remove.
  if (!running_) return;
  running_ = false;
  if (EnemyState* state = StateOf(stats)) state->ExitState(kAttackId);
}
