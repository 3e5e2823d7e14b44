#pragma once
#include "engine/math/Vector3.h"
#include "game/enemies/movement/EnemyMovement.h"

namespace engine {
class Collider2D;
struct Collision2D;
}

// The stampede runner: 0.1 in-game seconds after it appears it picks the side away from the
// player and runs straight across the field along x, hurting the player on contact with a
// fixed base damage; 20 in-game seconds later it is removed without a kill.
class EnemyHorizontalMovement final : public EnemyMovement {
 public:
  static constexpr float kPickTime = 0.1f;      // in-game seconds
  static constexpr float kLifeTime = 20.0f;     // in-game seconds after the pick
  static constexpr float kContactDamage = 5.0f; // before the enemy's Damage total and the run-wide factor

  engine::Vector3 moveDirection;  // (+-1, 0, 0) once picked
  float moveSpeed = 3.0f;

  // The contact damage: Damage total x 5 x the run-wide damage factor.
  float ContactDamage() const;

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  engine::Routine Run();
};
