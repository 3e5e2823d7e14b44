/*
 * Moves a group of tornados round a square and lets each one wobble and hurt the player by itself.
 * The group's endless routine changes its own position, while each single tornado sets only its
 * local position, so the two movements add up. Trigger callbacks keep inRange, which Update reads
 * with the timer to deal damage.
 */
#include "game/enemies/bosses/hazards/TornadoBossTornados.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/enemies/EnemyGlobalStatManager.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/player/PlayerManager.h"

void TornadoBossTornados::Start() { StartCoroutine(Travel()); }

engine::Routine TornadoBossTornados::Travel() {
  for (;;) {
    const engine::Vector3 d = directions[static_cast<size_t>(index)];
    // At speed 2 the straight part covers 2 x 8 = 16 units, and the slowing part below adds about
    // 1.
    for (float elapsed = 0.0f; elapsed < kStraight;) {
      const float dt = TimeManager::IN_GAME_DELTA_TIME();
      transform().SetPosition(transform().position() + d * (speed * dt));
      elapsed += dt;
      co_await engine::NextFrame();
    }
    // t is both the time left and the speed factor, so the speed falls evenly from full to zero.
    for (float t = 1.0f; t > 0.0f;) {
      const float dt = TimeManager::IN_GAME_DELTA_TIME();
      transform().SetPosition(transform().position() + d * (speed * t * dt));
      t -= dt;
      co_await engine::NextFrame();
    }
    index = (index + 1) % static_cast<int>(directions.size());
  }
}

void TornadoBossTornadoSingle::Awake() {
  sr = GetComponent<engine::SpriteRenderer>();
  // One draw serves both animators, so the tornado and its danger sprite play at the same rate.
  const float playback = engine::Random::Range(0.9f, 1.1f);
  if (engine::Animator* a = ar.get()) a->SetSpeed(playback);
  if (engine::Animator* a = dangerAr.get()) a->SetSpeed(playback);
  startPos = transform().localPosition();
  xAmplitude = engine::Random::Range(0.75f, 1.25f);
  yAmplitude = engine::Random::Range(0.75f, 1.25f);
  xSpeed = engine::Random::Range(0.5f, 1.25f);
  ySpeed = engine::Random::Range(0.5f, 1.25f);
  // The draw is 0 or 1. Since cos(-a) equals cos(a), dir changes only the y part of the wobble.
  dir = engine::Random::Range(0, 2) == 0 ? -1 : 1;
}

void TornadoBossTornadoSingle::Update() {
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer <= 0.0f && inRange) {
    timer = kHitEvery;
    PlayerManager::TakeDamageStatic(kDamage * EnemyGlobalStatManager::GetMod(EnemyGlobalStatManager::StatType::Damage));
  }
  const float s = TimeManager::IN_GAME_TIME_SCALE();
  const float t = engine::Time::time();
  const auto d = static_cast<float>(dir);
  // Computed from startPos each frame rather than added to the last position, so the wobble can't
  // drift away.
  transform().SetLocalPosition(startPos + engine::Vector3{xAmplitude * std::cos(s * t * xSpeed * d),
                                                          yAmplitude * std::sin(s * t * ySpeed * d), 0.0f});
}

void TornadoBossTornadoSingle::OnTriggerEnter2D(engine::Collider2D*) { inRange = true; }
void TornadoBossTornadoSingle::OnTriggerStay2D(engine::Collider2D*) { inRange = true; }
void TornadoBossTornadoSingle::OnTriggerExit2D(engine::Collider2D*) { inRange = false; }
