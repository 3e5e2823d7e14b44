/*
 * Chases the player with a physics body and deals timed damage while the two overlap. The trigger
 * callbacks only keep inRange up to date; Update reads it together with the timer and deals the
 * damage, while FixedUpdate steers towards the Transform that Start fetched.
 */
#include "game/enemies/bosses/hazards/MiniTornadoBossTornado.h"

#include "engine/physics/Collider2D.h"
#include "game/enemies/EnemyGlobalStatManager.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerManager.h"
#include "game/run/player/PlayerStaticData.h"

void MiniTornadoBossTornado::Awake() { rb = GetComponent<engine::Rigidbody2D>(); }

void MiniTornadoBossTornado::Start() { player = PlayerStaticData::Player(); }

void MiniTornadoBossTornado::Update() {
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer <= 0.0f && inRange) {
    timer = kHitEvery;
    PlayerManager::TakeDamageStatic(kDamage * EnemyGlobalStatManager::GetMod(EnemyGlobalStatManager::StatType::Damage));
  }
}

void MiniTornadoBossTornado::FixedUpdate() {
  engine::Rigidbody2D* body = rb.get();
  const engine::Transform* p = player.get();
  if (!body || !p) return;
  const engine::Vector2 toward(p->position() - transform().position());
  const float length = toward.magnitude();
  // On top of the player the distance is near zero; the guard avoids dividing by it and stops the
  // body instead.
  const engine::Vector2 unit = length > 1e-5f ? toward / length : engine::Vector2::zero();
  // The body moves on physics time, so the in-game scale goes into the velocity: 2.5 at scale 2
  // gives 5.
  body->SetVelocity(unit * (speed * TimeManager::IN_GAME_TIME_SCALE()));
}

void MiniTornadoBossTornado::OnTriggerEnter2D(engine::Collider2D* other) { OnTriggerStay2D(other); }

void MiniTornadoBossTornado::OnTriggerStay2D(engine::Collider2D* other) {
  if (other && other->CompareTag(RunLayers::PlayerTag)) inRange = true;
}

void MiniTornadoBossTornado::OnTriggerExit2D(engine::Collider2D* other) {
  if (other && other->CompareTag(RunLayers::PlayerTag)) inRange = false;
}
