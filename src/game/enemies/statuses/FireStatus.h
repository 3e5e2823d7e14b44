#pragma once
#include <memory>

#include "engine/events/Event.h"
#include "game/enemies/statuses/EnemyStatusBase.h"

class Mod;
class SkillData;

// A burn: whole stacks that deal damage once per tick while they decay (in-game seconds).
// The fire talent supplies the amounts, the tick speed, the decay and the damage factor.
class FireStatus final : public EnemyStatusBase {
 public:
  static constexpr float BURN_DAMAGE_PER_STACK = 0.35f;
  static constexpr float BURN_TICK_TIME = 1.0f;

  // (burn, was already burning): every application on an active enemy, before the stacks.
  static inline engine::Event<FireStatus&, bool> OnApply;
  // A burning enemy died.
  static inline engine::Event<FireStatus&> OnDeathAction;
  // A burn ended (also at the reset).
  static inline engine::Event<FireStatus&> OnRemove;

  bool isBurning = false;
  int fireStacks = 0;
  float fireTimer = BURN_TICK_TIME;  // to the next tick; a later burn of one life goes on from it

  using EnemyStatusBase::EnemyStatusBase;

  void ApplyBurn(int amount);
  // One tick's damage now; true when it killed.
  bool TakeBurnDamage();
  // One hit of 25 with `data`; throws "stats null" when the enemy has no health.
  void WatchTheWorldBurn(const SkillData* data);
  bool IsBurning() const { return isBurning; }

  void OnDeath() override;
  void Reset() override;
  void Remove() override;

 private:
  void Countdown();
  std::shared_ptr<Mod> cauterize_;  // registered on the enemy while it burns
};
