/*
 * Run, started at each enable, picks a direction once, waits out the lifetime and removes the
 * enemy. FixedUpdate keeps applying that direction, which is zero until the pick, so the runner
 * does not re-aim; pushes and pulls still act through ApplyVelocity.
 */
#include "game/enemies/movement/EnemyHorizontalMovement.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "game/enemies/EnemyGlobalStatManager.h"
#include "game/enemies/EnemyModManager.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/interfaces/IFriendlyHealth.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerStaticData.h"


void EnemyHorizontalMovement::Awake() {
  EnemyMovement::Awake();
  moveSpeed = OwnMoveSpeed();
}

void EnemyHorizontalMovement::OnEnable() {
  EnemyMovement::OnEnable();
  moveDirection = engine::Vector3{};
  StartCoroutine(Run());
}

engine::Routine EnemyHorizontalMovement::Run() {
  co_await TimeManager::WaitForInGameSeconds(kPickTime);
  const engine::Transform* player = PlayerStaticData::Player();
  // An enemy at x = 12 with the player at x = 3 runs towards -x, mirrored, and so crosses the
  // player's x. With no player it runs towards +x.
  const bool rightOfPlayer = player && transform().position().x > player->position().x;
  moveDirection = rightOfPlayer ? engine::Vector3{-1.0f, 0.0f, 0.0f} : engine::Vector3{1.0f, 0.0f, 0.0f};
  // Mirrored, keeping the size the enemy was given.
  const float size = stats ? stats->startScale : 1.0f;
  transform().SetLocalScale({rightOfPlayer ? -size : size, size, 0.0f});
  co_await TimeManager::WaitForInGameSeconds(kLifeTime);
  if (stats) stats->HardDelete(false);
}

void EnemyHorizontalMovement::FixedUpdate() {
  const float speed = moveSpeed * StatsSpeed() * TimeManager::IN_GAME_TIME_SCALE();
  engine::Vector2 applied;
  ApplyVelocity(engine::Vector2(moveDirection) * speed, applied);
}

// For example, an own modifier of 1.5 and a run-wide factor of 2 give 1.5 x 5 x 2 = 15. Without a
// modifier manager the own part counts as 1.
float EnemyHorizontalMovement::ContactDamage() const {
  const float own = stats && stats->modManager ? stats->modManager->GetMod(ModManager::ModType::Damage) : 1.0f;
  return own * kContactDamage * EnemyGlobalStatManager::GetMod(EnemyGlobalStatManager::StatType::Damage);
}

void EnemyHorizontalMovement::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag(RunLayers::PlayerTag)) return;
  // The damage goes to the current target's health and not to the touched object as such; with no
  // target, or one without IFriendlyHealth, nothing is hurt.
  engine::Transform* target = Target();
  if (!target) return;
  if (auto* health = target->gameObject().GetComponent<IFriendlyHealth>()) health->TakeDamage(ContactDamage());
}
