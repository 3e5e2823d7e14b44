#pragma once
#include "engine/events/Event.h"
#include "game/enemies/statuses/EnemyStatusBase.h"

// A freeze: the enemy is held for FREEZE_TIME in-game seconds, heavy, in the Frozen state
// that always wins its state stack (no moving, no attacks). It has no tint of its own.
class FrozenStatus final : public EnemyStatusBase {
 public:
  static constexpr float FREEZE_TIME = 2.0f;
  static constexpr float FROZEN_MASS = 100.0f;

  // A frozen enemy died.
  static inline engine::Event<FrozenStatus&> OnDeathAction;

  bool isFrozen = false;
  float frozenTimer = FREEZE_TIME;
  int timesFrozen = 0;  // freezes of this life

  using EnemyStatusBase::EnemyStatusBase;

  // With `needsStacks`, only when the chill has reached the frost talent's threshold.
  void BecomeFrozen(bool needsStacks);
  bool IsFrozen() const { return isFrozen; }

  void OnDeath() override;
  void Reset() override;
  void Remove() override;

 private:
  void Countdown();
};
