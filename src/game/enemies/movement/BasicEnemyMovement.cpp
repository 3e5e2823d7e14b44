/*
 * Update picks the direction to the target and the rush factor, and FixedUpdate turns them into a
 * velocity that passes through ApplyVelocity, where the enemy state and any pull have their say.
 * Facing then follows the velocity really applied, so a pull can turn the walker too. This Update
 * replaces the base one and therefore has to call KnockbackStep itself.
 */
#include "game/enemies/movement/BasicEnemyMovement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/run/clock/TimeManager.h"


void BasicEnemyMovement::Awake() {
  EnemyMovement::Awake();
  if (stats && stats->data) moveSpeed = stats->data->moveSpeed;
}

void BasicEnemyMovement::OnEnable() {
  EnemyMovement::OnEnable();
  initialMoveSpeedTimer = kRushTime;
  initialMoveSpeedMod = 3.0f;
  moveSpeedMod = 1.0f;
  moveDirection = engine::Vector2::zero();
  lastVel = engine::Vector2::zero();
  // A made-up rightward velocity goes through the virtual UpdateScale, so each variant resets
  // whatever it mirrors.
  if (lastDir != 1) UpdateScale({1.0f, 0.0f});  // a new life starts facing right
}

void BasicEnemyMovement::SetMoveSpeedMod(float amount) {
  moveSpeedMod = amount;
  if (stats && stats->animator) stats->animator->SetSpeed(amount);
}

float BasicEnemyMovement::GetSpeed() const { return StatsSpeed() * initialMoveSpeedMod * moveSpeedMod * moveSpeed; }

void BasicEnemyMovement::Update() {
  KnockbackStep();
  if (initialMoveSpeedTimer >= 0.0f) {
    const float t = initialMoveSpeedTimer - TimeManager::IN_GAME_DELTA_TIME();
    // With t the seconds left, 2.5 gives 1 + 2 x 1 = 3, 1.25 gives 2 and 0 gives 1. The first
    // negative t sets exactly 1 and ends the countdown.
    initialMoveSpeedMod = t < 0.0f ? 1.0f : 1.0f + 2.0f * std::min(t * SpeedLerpDivider, 1.0f);
    initialMoveSpeedTimer = t;
  }
  engine::Transform* target = Target();
  moveDirection = target ? engine::Vector2(target->position() - transform().position()) : engine::Vector2::zero();
}

void BasicEnemyMovement::FixedUpdate() {
  const float speed = GetSpeed() * TimeManager::IN_GAME_TIME_SCALE();
  const float length = moveDirection.magnitude();
  const engine::Vector2 walk = length > kTiny ? moveDirection / length * speed : engine::Vector2::zero();
  engine::Vector2 velocity;
  // In the air the push owns the velocity, so facing and lastVel stay as they were.
  if (!ApplyVelocity(walk, velocity)) return;
  if ((velocity - lastVel).sqrMagnitude() >= kStill) UpdateScale(velocity);
  lastVel = velocity;
}

void BasicEnemyMovement::UpdateScale(engine::Vector2 velocity) {
  if (velocity.sqrMagnitude() < kStill) return;
  // The fallback reads y because x may already be negative from mirroring.
  const float s = stats ? stats->startScale : transform().localScale().y;
  if (velocity.x > 0.0f && lastDir == -1) {
    transform().SetLocalScale({s, s, 0.0f});
    lastDir = 1;
  } else if (velocity.x < 0.0f && lastDir == 1) {
    transform().SetLocalScale({-s, s, 0.0f});
    lastDir = -1;
  }
}

void BasicEnemyMovementNoScaleChange::Awake() {
  BasicEnemyMovement::Awake();
  if (transform().childCount() > 0) sprite = transform().GetChild(0);
}

void BasicEnemyMovementNoScaleChange::UpdateScale(engine::Vector2 velocity) {
  if (velocity.sqrMagnitude() < kStill) return;
  engine::Transform* child = sprite.get();
  // Only the child is mirrored, to a size of 1, and the root keeps its scale. lastDir changes even
  // without a child.
  if (velocity.x > 0.0f && lastDir == -1) {
    if (child) child->SetLocalScale({1.0f, 1.0f, 0.0f});
    lastDir = 1;
  } else if (velocity.x < 0.0f && lastDir == 1) {
    if (child) child->SetLocalScale({-1.0f, 1.0f, 0.0f});
    lastDir = -1;
  }
}
