/*
 * Drives one tornado of a wall and hurts the player inside it. The trigger callbacks only set a
 * flag; the physics step sets the velocity, and the frame update counts down to the next hit and
 * checks the edge. Until Init gives it a speed it stands still.
 */
#include "game/enemies/bosses/hazards/ColosseumTornado.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyGlobalStatManager.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/player/PlayerManager.h"

void ColosseumTornado::Init(engine::Vector2 direction, float travelSpeed, std::function<void(ColosseumTornado&)> onDone) {
  dir = direction;
  speed = travelSpeed;
  destroyAction = std::move(onDone);
}

void ColosseumTornado::Awake() {
  rb = GetComponent<engine::Rigidbody2D>();
  // One roll for both animators keeps the ground mark in step with the tornado.
  const float playback = engine::Random::Range(0.9f, 1.1f);
  if (engine::Animator* a = ar.get()) a->SetSpeed(playback);
  if (engine::Animator* a = dangerSpeed.get()) a->SetSpeed(playback);
}

// At speed 45 and an in-game step of 0.02 s the velocity is 0.9 units a second.
void ColosseumTornado::FixedUpdate() {
  // Inside the physics step the in-game frame time is the fixed step's.
  if (engine::Rigidbody2D* body = rb.get()) body->SetVelocity(dir * (speed * TimeManager::IN_GAME_DELTA_TIME()));
}

void ColosseumTornado::Update() {
  const engine::Vector3 at = transform().position();
  if (std::fabs(at.x) > kEdge || std::fabs(at.y) > kEdge) {
    if (destroyAction) {
      destroyAction(*this);
    } else {
      engine::Destroy(gameObject());
    }
  }
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  // The timer also runs down while nobody is inside, so a first touch hurts at once.
  if (timer <= 0.0f && inRange) {
    timer = kHitEvery;
    PlayerManager::TakeDamageStatic(kDamage * EnemyGlobalStatManager::GetMod(EnemyGlobalStatManager::StatType::Damage));
  }
}

void ColosseumTornado::OnTriggerEnter2D(engine::Collider2D*) { inRange = true; }
void ColosseumTornado::OnTriggerStay2D(engine::Collider2D*) { inRange = true; }
void ColosseumTornado::OnTriggerExit2D(engine::Collider2D*) { inRange = false; }
