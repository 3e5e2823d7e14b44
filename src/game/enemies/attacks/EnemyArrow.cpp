/*
 * Moves an arrow by in-game time and ends it through Spend, either when its distance runs out or
 * when it touches the player. Init has to run before each new flight, because it clears `spent_`
 * and refills the distance.
 */
#include "game/enemies/attacks/EnemyArrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/attacks/EnemyProjectilePool.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerManager.h"
#include "game/run/registry/GlobalEntitiesManager.h"

void EnemyArrow::Init(float d, float s) {
  damage = d;
  speed = s;
  timer = kReach;
  spent_ = false;
}

void EnemyArrow::ComeBackTo(EnemyProjectilePool& owner, TemplatePool<EnemyArrow>& pool) {
  owner_ = &owner;
  pool_ = &pool;
}

void EnemyArrow::Spend() {
  // The flag is set before the arrow is handed back, so a second ending can't return it to the
  // pool twice.
  if (spent_) return;
  spent_ = true;
  if (owner_ && pool_) {
    pool_->Return(*this);
  } else {
    engine::Destroy(gameObject());
  }
}

void EnemyArrow::OnEnable() { GlobalEntitiesManager::AddProjectile(gameObject()); }

void EnemyArrow::OnDisable() { GlobalEntitiesManager::RemoveProjectile(gameObject()); }

void EnemyArrow::Update() {
  if (spent_) return;
  // At speed 4 a step of 0.02 s covers 0.08 units, and the 60 units last 15 s.
  const float step = speed * TimeManager::IN_GAME_DELTA_TIME();
  transform().Translate(engine::Vector3(transform().up() * step));
  timer -= step;
  if (timer < 0.0f) Spend();
}

void EnemyArrow::OnTriggerEnter2D(engine::Collider2D* other) {
  if (spent_ || !other || !other->CompareTag(RunLayers::PlayerTag)) return;
  PlayerManager::TakeDamageStatic(damage);
  Spend();
}
