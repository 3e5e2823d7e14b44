/*
 * Marches one soldier across the field and hurts the player standing in it. Init picks the side
 * after Awake's defaults, the physics step moves the body and adds up the distance, and the frame
 * update slows the march and deals the damage. The trigger callbacks only keep the flag that the
 * damage reads.
 */
#include "game/enemies/bosses/hazards/GuardianBossMinion.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/enemies/EnemyGlobalStatManager.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerManager.h"

namespace {
void FlipX(engine::Transform& t) {
  const engine::Vector3 s = t.localScale();
  t.SetLocalScale({-s.x, s.y, 0.0f});
}
}  // namespace

void GuardianBossMinion::Awake() {
  rb = GetComponent<engine::Rigidbody2D>();
  sr = GetComponentInChildren<engine::SpriteRenderer>();
}

// Any dir but -1 keeps the default march to the right. A second call with -1 would mirror the
// picture back while it still marches left.
void GuardianBossMinion::Init(int dir, bool in) {
  if (dir == -1) {
    moveDirection = {-1.0f, 0.0f};
    FlipX(transform());
  }
  inside = in;
}

void GuardianBossMinion::SwitchDir() {
  moveDirection = {-moveDirection.x, 0.0f};
  FlipX(transform());
}

void GuardianBossMinion::Update() {
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  if (inside) {
    if (engine::SpriteRenderer* s = sr.get()) s->SetEnabled(std::fabs(transform().position().x) < kShownWithin);
  }
  // Loses one unit of speed per in-game second, so 6 falls to 1.5 in 4.5 seconds.
  if (speed > kMinSpeed) speed -= dt;
  timer -= dt;
  if (timer <= 0.0f && inRange) {
    timer = kHitEvery;
    PlayerManager::TakeDamageStatic(kDamage * EnemyGlobalStatManager::GetMod(EnemyGlobalStatManager::StatType::Damage));
  }
}

void GuardianBossMinion::FixedUpdate() {
  const float step = speed * TimeManager::IN_GAME_TIME_SCALE();
  if (engine::Rigidbody2D* body = rb.get()) {
    const float length = moveDirection.magnitude();
    // The length test avoids dividing by zero.
    body->SetVelocity(length > 1e-5f ? moveDirection / length * step : engine::Vector2::zero());
  }
  // Nothing else ends a minion: without this every column would march on for good.
  travelled += step * engine::Time::fixedDeltaTime();
  // Takes about 53 in-game seconds: some 17 units while slowing, then 73 at 1.5. Turning round
  // does not reset the count.
  if (travelled >= kCrossing) engine::Destroy(gameObject());
}

void GuardianBossMinion::OnTriggerEnter2D(engine::Collider2D* other) { OnTriggerStay2D(other); }

void GuardianBossMinion::OnTriggerStay2D(engine::Collider2D* other) {
  if (other && other->CompareTag(RunLayers::PlayerTag)) inRange = true;
}

void GuardianBossMinion::OnTriggerExit2D(engine::Collider2D* other) {
  if (other && other->CompareTag(RunLayers::PlayerTag)) inRange = false;
}
