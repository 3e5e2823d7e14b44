#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/routine/Routine.h"
#include "game/skills/Summon.h"

// A living storm: a small storm creature that walks to the closest enemy and strikes it
// with lightning. Its health is its lifetime in seconds: it runs down with time and every
// strike costs one more. Enemies neither chase nor hurt it. Storms come from their caster's
// pool and go back to it when they die. Times are in-game seconds.
class LivingStorm final : public Summon {
 public:
  enum class State { Idle = 0, Running = 1, Attacking = 2 };
  using DeathCallback = std::function<void(LivingStorm&)>;

  static constexpr float kHitAt = 0.2f;        // of a strike cycle
  static constexpr float kStrikeCost = 1.0f;   // seconds of lifetime per strike

  float health = 0.0f;
  float maxHealth = 0.0f;
  float damage = 0.0f;
  float attackSpeedMod = 1.0f;  // strikes per second at bloodlust 1
  float range = 0.0f;
  float speed = 0.0f;
  bool dead = false;
  State state = State::Idle;
  engine::Ref<engine::Animator> ar;
  std::string finalAnimation;  // the final form's animator controller
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Vector2 moveDirection;
  engine::Vector2 startScale{1.0f, 1.0f};
  engine::Ref<engine::Transform> target;  // kept across uses of the storm
  DeathCallback OnDeath;

  void Init(float health, float damage, float attackSpeed, float range, float size, DeathCallback onDeath, float speed,
            bool final, engine::Color color);

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  engine::Routine StrikeCycle();
  void Strike();
  void Die();
};
