#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "game/enemies/EnemyState.h"

class EnemyStatsData;

// Plays an enemy's behaviour state on its animator through the integer parameter "State".
class EnemyAnimator {
 public:
  enum class AnimatorState { Run = 0, Idle = 1, Attack = 2, Frozen = 3, Shoot = 4, Special = 5, TOTAL = 6 };

  engine::Ref<engine::Animator> ar;
  bool isStatic = false;

  // Takes the kind's controller for the run's world (bosses keep the one they have) and a
  // playback speed drawn from [0.9, 1.1], so a crowd does not step in time. A kind without a
  // controller for the world is logged and plays nothing.
  EnemyAnimator(engine::Animator* animator, const EnemyStatsData& data);

  // Nothing for a static kind.
  void SetState(EnemyState::State state);
  void ChangeSpeed(float speed);

  // The "State" value that shows a behaviour state.
  static int AnimatorValue(EnemyState::State state);
};
