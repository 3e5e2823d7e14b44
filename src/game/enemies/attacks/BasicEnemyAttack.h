#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
struct Collision2D;
}
class EnemyStats;

// The melee swing that body contact starts: the enemy stops (state "Attack"), and after the
// kind's hit time it strikes its current target when the target is still within reach.
// `range` is compared with the squared distance. Swings play at `speedMod` times the
// animation speed, so both waits are divided by it; waits are in-game seconds.
class BasicEnemyAttack : public engine::Component {
 public:
  float hitTime = 0.3f;
  float totalHitTime = 0.6f;
  float range = 1.0f;
  float speedMod = 2.0f;
  engine::Ref<EnemyStats> stats;

  // A swing at the touched object, when the state allows attacks, the object is the current
  // target's or the player's, and this attack is active and enabled.
  void StartAttack(const engine::Collision2D& contact);
  float GetDamage() const;
  bool Swinging() const { return swing_.running(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual engine::Routine Attack();

 private:
  engine::Coroutine swing_;
};

// On the enemy's body: every physics step of contact offers the touched object to the swing.
class EnemyCollider final : public engine::Component {
 public:
  engine::Ref<BasicEnemyAttack> enemyAttack;
  bool canAttack = false;

  void Awake() override;
  void OnCollisionStay2D(const engine::Collision2D& collision) override;
};
