#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "game/enemies/interfaces/IFriendlyHealth.h"
#include "game/skills/Summon.h"

// A knight: walks to the closest enemy and swings at it; enemies that may change target go
// for it instead of the hero, and it dies when their blows take its health. A final knight's
// swing also hits everything close round it for half. Times are in-game seconds.
class Knight final : public Summon, public IFriendlyHealth {
 public:
  enum class State { Idle = 0, Running = 1, Attacking = 2 };
  using DeathCallback = std::function<void(Knight&)>;

  static constexpr float kHitAt = 0.35f;         // of a swing
  static constexpr float kFinalRadius = 2.0f;
  static constexpr float kFinalSplash = 0.5f;    // of the damage, on all but the target

  float health = 0.0f;
  float maxHealth = 0.0f;
  float damage = 0.0f;
  float speed = 0.0f;
  float attackSpeedMod = 1.0f;  // swings per second at bloodlust 1
  float range = 0.0f;
  engine::Ref<engine::SpriteRenderer> healthBar;
  engine::Ref<engine::Transform> healthBarParent;
  std::string finalAnimations;  // the final form's animator controller
  State state = State::Idle;
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<engine::Animator> ar;
  engine::Vector2 moveDirection;
  engine::Vector2 startScale{1.0f, 1.0f};
  engine::Ref<engine::Transform> target;
  DeathCallback OnDeath;

  void Init(float health, float damage, float speed, float attackSpeed, float range, float size,
            DeathCallback onDeath, bool final, engine::Color color);
  // New stats for a living knight; the damage it has taken stays taken.
  void UpdateStats(float health, float damage, float speed, float attackSpeed, float range, float size);
  void MakeFinal();
  // An enemy's blow; true when the knight is at 0 or less afterwards.
  bool TakeDamage(float damage) override;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  // The decoy area: enemies coming near are offered the knight as their target.
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  engine::Routine Swing();
  void Strike();
  void Hit(engine::GameObject& enemy, float factor);
  void Die();
  void RefreshBar();
  void PlayState(const char* state);

  bool dead_ = false;  // its destruction is on its way
};
