#pragma once
#include "engine/events/Event.h"
#include "game/enemies/statuses/EnemyStatusBase.h"

// A stun: the enemy is held in the Stunned state (no moving, no attacks) for in-game
// seconds. Each stun of one life is shorter than the one before, and a life takes nine.
class StunnedStatus final : public EnemyStatusBase {
 public:
  static constexpr int kMaxStuns = 9;
  static constexpr const char* kIdentifier = "Stun";

  // (stun, damage of the stunning hit): a stun took hold.
  static inline engine::Event<StunnedStatus&, float> OnStunAction;

  bool isStunned = false;
  float stunTimer = 0.0f;
  int stunAmount = 0;  // stuns of this life
  bool hasReference = false;

  using EnemyStatusBase::EnemyStatusBase;

  // `duration` is shortened by the stuns taken; one that would end sooner than the running
  // stun (within 0.1 s) is ignored and not counted.
  void ApplyStun(float duration, float damage);
  bool IsStunned() const { return isStunned; }

  void Reset() override;
  void Remove() override;

 private:
  void Countdown();
};
