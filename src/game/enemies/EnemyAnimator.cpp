/*
 * Sets up an enemy's animator once, then translates each behaviour state into the integer its
 * controller reads. Without an animator every call does nothing; a static kind ignores states but
 * still takes speed changes.
 */
#include "game/enemies/EnemyAnimator.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/enemies/bosses/BossStatsData.h"
#include "game/run/startup/InGameLevelData.h"

EnemyAnimator::EnemyAnimator(engine::Animator* animator, const EnemyStatsData& data) : ar(animator) {
  isStatic = data.isStatic;
  if (!ar) return;
  ar->SetSpeed(engine::Random::Range(0.9f, 1.1f));
  // Bosses leave here, after the random speed is set, so they get that variation too.
  if (dynamic_cast<const BossStatsData*>(&data)) return;
  const int world = InGameLevelData::WorldNumber();
  const engine::AnimatorController* controller = data.ControllerFor(world);
  if (!controller) {
    engine::Debug::LogError("the enemy kind '" + data.name() + "' has no animator controller for world " +
                            std::to_string(world));
  }
  ar->SetController(controller);
}

int EnemyAnimator::AnimatorValue(EnemyState::State state) {
  using S = EnemyState::State;
  switch (state) {
    case S::Moving: return static_cast<int>(AnimatorState::Run);
    case S::Stunned:
    case S::Snared:
    case S::InAir: return static_cast<int>(AnimatorState::Idle);
    case S::Attacking: return static_cast<int>(AnimatorState::Attack);
    case S::Frozen: return static_cast<int>(AnimatorState::Frozen);
    case S::Special1: return static_cast<int>(AnimatorState::Special);
    // 6 and 7 have no AnimatorState name of their own; 6 equals TOTAL, so TOTAL is not the number
    // of values in use.
    case S::Special2: return 6;
    case S::Special3: return 7;
    case S::Shoot: return static_cast<int>(AnimatorState::Shoot);
  }
  return static_cast<int>(AnimatorState::Run);
}

void EnemyAnimator::SetState(EnemyState::State state) {
  if (isStatic || !ar) return;
  ar->SetInteger("State", AnimatorValue(state));
}

// Replaces the speed drawn in the constructor rather than scaling it.
void EnemyAnimator::ChangeSpeed(float speed) {
  if (ar) ar->SetSpeed(speed);
}
