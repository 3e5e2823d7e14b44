/*
 * Steers by rotating a heading and flying along it, so the target affects the turn and not the
 * velocity directly. The base class supplies the target, the push handling in Update and the final
 * velocity write.
 */
#include "game/enemies/movement/EnemyHomingMovement.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/run/clock/TimeManager.h"


void EnemyHomingMovement::Awake() {
  EnemyMovement::Awake();
  moveSpeed = OwnMoveSpeed();
  if (stats && stats->data) angleSpeed = stats->data->enemyTemplate.behaviour.angleSpeed;
  engine::Transform* r = transform().Find("Rotator");
  rotator = r ? r : &engine::GameObject::Create("Rotator", &transform()).transform();
}

engine::Transform& EnemyHomingMovement::Heading() const {
  engine::Transform* r = rotator.get();
  return r ? *r : transform();
}

void EnemyHomingMovement::OnEnable() {
  EnemyMovement::OnEnable();
  angularVelocity = 0.0f;
  moveDirection = engine::Vector2::zero();
  if (engine::Transform* r = rotator.get()) r->SetLocalRotation(0.0f);  // a new life heads up
}

void EnemyHomingMovement::FixedUpdate() {
  const float speed = moveSpeed * StatsSpeed() * TimeManager::IN_GAME_TIME_SCALE();
  engine::Transform& heading = Heading();
  engine::Vector2 walk;
  if (MoveAllowed() == Allowed::Free) {
    engine::Transform* target = Target();
    // Without a target the last direction is kept and the heading goes on turning towards it.
    if (target) moveDirection = engine::Vector2(target->position() - transform().position());
    const engine::Vector2 h = heading.up();
    // The cross product gives the side and, as moveDirection is not normalised, grows with
    // distance. Heading up with the target at (10, 0) and a factor of 2 gives -20 degrees per
    // second, clockwise; at (5, 0) it gives -10.
    angularVelocity = -angleSpeed * (moveDirection.x * h.y - moveDirection.y * h.x);
    heading.Rotate(angularVelocity * engine::Time::fixedDeltaTime());
    walk = heading.up() * speed;
  } else {
    angularVelocity = 0.0f;
  }
  engine::Vector2 applied;
  ApplyVelocity(walk, applied);
}
