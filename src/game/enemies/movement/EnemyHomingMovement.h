#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "game/enemies/movement/EnemyMovement.h"

// A flyer that steers like a missile: it always flies along its heading (the rotator's up
// direction) and turns that heading toward its target, faster the farther off it is. Its
// speed and turn factor are the kind's tuning, not the kind's walking speed.
class EnemyHomingMovement final : public EnemyMovement {
 public:
  engine::Vector2 moveDirection;
  // The heading: a child "Rotator" (made at creation when the template has none).
  engine::Ref<engine::Transform> rotator;
  float moveSpeed = 3.0f;
  float angleSpeed = 2.0f;
  float angularVelocity = 0.0f;  // of the rotator, degrees per second

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  engine::Transform& Heading() const;
};
