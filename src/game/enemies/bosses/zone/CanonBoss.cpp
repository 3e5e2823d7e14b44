/*
 * FixedUpdate drives the boss: it steers toward the current corner, measures whether it gets
 * nearer, and starts Volley on arrival or when the way is blocked. Volley raises inShoot, which
 * stops that measuring, fires its fans over several seconds, then moves index on and lowers the
 * flag so that the next leg begins. Corners are offsets from startPos, so Place must have run
 * before any steering.
 */
#include "game/enemies/bosses/zone/CanonBoss.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/enemies/attacks/EnemyArrow.h"
#include "game/enemies/bosses/patterns/BossParts.h"
#include "game/run/bosses/BossSpawner.h"
#include "game/run/clock/TimeManager.h"

namespace {
constexpr std::string_view kShootId = "Shoot";
}

void CanonBoss::Awake() {
  rb = GetComponent<engine::Rigidbody2D>();
  stats = GetComponent<EnemyStats>();
  // The later levels of a zone have a narrower field.
  const float h = BossSpawner::LevelIndex < 2 ? kHalfWidth : kHalfWidth / 2.0f;
  position = {engine::Vector3{kHalfWidth, h, 0}, engine::Vector3{-kHalfWidth, h, 0}, engine::Vector3{-kHalfWidth, -h, 0},
              engine::Vector3{kHalfWidth, -h, 0}};
  shootPoint = BossParts::ShootPoint(gameObject(), "ShootPoint", arrow);
  source = BossParts::Sound(gameObject(), "Cannon");
}

void CanonBoss::OnEnable() {
  inShoot = false;
  // The largest float makes the first distance measured count as progress, whatever it is.
  nearest_ = std::numeric_limits<float>::max();
  blockedFor_ = 0.0f;
  index = 0;
  // Start or the next physics step, whichever comes first, then takes the middle and the size anew
  // from the boss as it stands.
  placed_ = false;
}

void CanonBoss::Start() { Place(); }

void CanonBoss::Place() {
  if (placed_) return;
  placed_ = true;
  startPos = transform().position();
  startSize = transform().localScale().x;
}

void CanonBoss::FixedUpdate() {
  Place();  // a physics step may come before the first frame
  engine::Rigidbody2D* body = rb.get();
  EnemyState* state = stats && stats->components ? stats->components->state.get() : nullptr;
  bool inAir = false;
  // Returning here also skips the blocked clock below, so time spent held by the state is never
  // taken for being stuck.
  if (state && !state->CanMove(body, inAir)) return;
  if (!inShoot) {
    moveDirection = startPos + position[static_cast<size_t>(index)] - transform().position();
    const float left = moveDirection.magnitude();
    // Only a gain of more than 0.5 over the best distance counts: from 10, coming to 9.6 changes
    // nothing, while 9.4 restarts the clock. At speed 4 an open way gains that in about 0.13
    // seconds, far below the 3 allowed.
    if (left < nearest_ - kProgress) {
      nearest_ = left;
      blockedFor_ = 0.0f;
    } else {
      blockedFor_ += engine::Time::fixedDeltaTime() * TimeManager::IN_GAME_TIME_SCALE();
    }
    if (left < kArrive || blockedFor_ >= kBlockedTime) StartCoroutine(Volley());
  }
  const float length = moveDirection.magnitude();
  // A length near zero gives a zero direction instead of a division by zero.
  const engine::Vector3 unit = length > 1e-5f ? moveDirection / length : engine::Vector3{};
  if (body) body->SetVelocity(engine::Vector2(unit) * (speed * TimeManager::IN_GAME_TIME_SCALE()));
}

engine::Routine CanonBoss::Volley() {
  inShoot = true;
  nearest_ = std::numeric_limits<float>::max();  // the next leg starts afresh
  blockedFor_ = 0.0f;
  EnemyState* state = stats && stats->components ? stats->components->state.get() : nullptr;
  if (state) state->EnterState(EnemyState::State::Shoot, kShootId);
  const float y = transform().localScale().y;
  transform().SetLocalScale({transform().position().x > startPos.x ? -startSize : startSize, y, 0.0f});

  const engine::Vector3 d = shootDirection[static_cast<size_t>(index)];
  // For the two upper corners d is (0, 1), so the angle is 90 and base 180; for the two lower ones
  // it is -90 and base 0.
  const float base = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg + 90.0f;
  for (int fan = 0; fan < kFans; ++fan) {
    BossParts::Play(source);
    // Drawn once per fan, so its nine arrows turn together and keep their spacing.
    const float r = engine::Random::Range(-kTurn, kTurn);
    for (int i = 0; i < kArrowsPerFan && arrow.valid(); ++i) {
      // i - 4 runs from -4 to 4, which spreads the arrows from -80 to 80 degrees around the fan's
      // middle.
      const float offset = static_cast<float>(i - kArrowsPerFan / 2) * kArrowGap;
      const engine::Vector3 at = shootPoint ? shootPoint->position() : transform().position();
      engine::GameObject& a = engine::Instantiate(arrow, at, r + base + offset);
      if (auto* e = a.GetComponent<EnemyArrow>()) e->Init(stats ? stats->GetDamage() : 0.0f, kArrowSpeed);
    }
    co_await TimeManager::WaitForInGameSeconds(kFanPause);
  }

  // Moved on only after the last fan, because shootDirection and the corner belong to the same
  // index; after 3 it returns to 0.
  index = (index + 1) % 4;
  if (state) state->ExitState(kShootId);
  inShoot = false;
  transform().SetLocalScale({index == 1 || index == 3 ? -startSize : startSize, y, 0.0f});
}
