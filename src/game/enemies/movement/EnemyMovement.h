#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/interfaces/IExternalForce.h"
#include "game/enemies/interfaces/IKnockback.h"

class EnemyState;
class EnemyStats;
class EnemyTargetSelector;

// What every enemy movement shares: pushes with diminishing returns within one life, the pull
// of pulling spells, and the rule of which velocity the state stack allows. A push lasts
// scaled engine seconds (its timer runs on the frame time, so it is not shortened by the game
// speed); everything else runs in in-game time. Every value of one life is cleared when the
// enemy is enabled again (taken from its pool).
class EnemyMovement : public engine::Component, public IKnockback, public IExternalForce {
  // The stats' shared parts, asked for once: they live as long as the stats do, and every
  // use goes through the stats' handle first. Spares a crowd two lookups per enemy and step.
  // First, so that they share a cache line with the component's own start.
  mutable EnemyState* state_ = nullptr;
  mutable EnemyTargetSelector* selector_ = nullptr;

 public:
  static constexpr int kFreeKnockbacks = 5;  // unforced pushes one life takes; later ones are ignored
  static constexpr float kDiminish = 0.5f;   // each earlier push divides the next one's length by 1 + this
  static constexpr float kTiny = 1e-5f;      // shorter directions count as none

  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<EnemyStats> stats;
  bool canBeKnockbacked = true;
  engine::Ref<engine::Transform> externalForceTarget;
  bool externalForce = false;
  float externalForceMod = 0.0f;
  float knockbackStartTime = 0.0f;
  float knockBackTimer = 0.0f;
  int knockbackAmount = 0;
  float knockbackStrength = 0.0f;
  engine::Vector3 knockbackPosition;

  // Ignored when the kind resists pushes or the movement is not active and enabled.
  void Knockback(engine::Vector3 knockbackPosition, float strength, float timeScale, bool forced) override;
  // Diminishing returns: a forced push always counts fully; otherwise the sixth push of a life
  // is ignored and the n-th lasts time / (1 + 0.5 (n - 1)). A push shorter than what is left
  // of the running one changes nothing.
  void SetKnockback(engine::Vector3 position, float strength, float time, bool forced);

  // The pull's velocity (the argument is not used); zero without a pull.
  engine::Vector2 GetExternalForce(float speed) override;
  void SetExternalForce(engine::Transform& target, float mod) override;
  void RemoveExternalForce() override;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 protected:
  enum class Allowed { Free, InAir, Held };
  // Asks the state stack; a holding state has zeroed the body's velocity already.
  Allowed MoveAllowed();
  // Sets the body's velocity as the state allows: `walk` plus the pull while free, the pull
  // alone while held, nothing in the air (the push owns the velocity). True when it set one.
  bool ApplyVelocity(engine::Vector2 walk, engine::Vector2& applied);
  EnemyState* State() const;
  // Whom the enemy walks at: the selector's pick, or null.
  engine::Transform* Target() const;
  // The kind's tuning, or the defaults without a kind.
  float OwnMoveSpeed() const;
  // The enemy's MoveSpeed total times the run-wide speed factor (1 without stats).
  float StatsSpeed() const;
  // The push's fading velocity, each frame while it runs.
  void KnockbackStep();
};
