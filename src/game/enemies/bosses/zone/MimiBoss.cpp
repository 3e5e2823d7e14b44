/*
 * Runs each attack as two coroutines started together: a markers routine that drops the spear
 * markers, and a pose routine that switches the enemy state, turns the boss and plays the throw
 * sound. Update starts a pair only while inAttack is clear, and it is the markers routine that
 * clears it. The attackIndex an attack reads has already been raised, so the first attack sees 1.
 */
#include "game/enemies/bosses/zone/MimiBoss.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/bosses/hazards/BossHazards.h"
#include "game/enemies/bosses/hazards/MimiMarker.h"
#include "game/enemies/bosses/patterns/BossParts.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/player/PlayerStaticData.h"

namespace {
constexpr std::string_view kAimId = "Aim";
constexpr std::string_view kShootId = "Shoot";
}  // namespace

void MimiBoss::Awake() {
  stats = GetComponent<EnemyStats>();
  marker = engine::Prefabs::Find(BossHazards::kSpearMarker);
  kasta = BossParts::Sound(gameObject(), "Throw");
  kastaManga = BossParts::Sound(gameObject(), "ThrowMany");
}

void MimiBoss::Start() {
  player = PlayerStaticData::Player();
  startScale = transform().localScale();
}

EnemyState* MimiBoss::State() const { return stats && stats->components ? stats->components->state.get() : nullptr; }

// Mirrors from the scale saved in Start and not from the current one, so repeated calls cannot
// flip the boss back. Without a player it stays unmirrored.
void MimiBoss::UpdateDirection() {
  const engine::Transform* p = player.get();
  const bool rightOfPlayer = p && transform().position().x > p->position().x;
  transform().SetLocalScale({rightOfPlayer ? -startScale.x : startScale.x, startScale.y, 0.0f});
}

void MimiBoss::Update() {
  if (inAttack || !player) return;
  inAttack = true;
  const int k = attackIndex++;
  if (k % 2 == 1) {
    StartCoroutine(VolleyMarkers());
    StartCoroutine(VolleyPose());
  } else {
    StartCoroutine(WallMarkers());
    StartCoroutine(WallPose());
  }
}

// A waitTime of 0 keeps the marker's own wait, which the volley relies on; the wall passes its
// own.
void MimiBoss::Place(engine::Vector3 at, float turn, float waitTime) {
  if (!marker) return;
  MimiMarker* m = engine::Instantiate(*marker, {at.x, at.y, 0.0f}, turn).GetComponent<MimiMarker>();
  if (!m) return;
  m->damage = stats ? stats->GetDamage() : 0.0f;
  if (waitTime > 0.0f) m->waitTime = waitTime;
}

engine::Routine MimiBoss::VolleyMarkers() {
  // Volleys see the even numbers, so the extra turn falls on 4, 8 and so on: those markers lie at
  // 60 to 119 degrees, the others at -30 to 29.
  const float extra = attackIndex % 4 == 0 ? 90.0f : 0.0f;
  for (int i = 0; i < kVolley; ++i) {
    if (const engine::Transform* p = player.get()) {
      Place(p->position(), extra + static_cast<float>(engine::Random::Range(-30, 30)), 0.0f);
    }
    co_await TimeManager::WaitForInGameSeconds(kVolleyPause);
  }
  EnemyState* state = State();
  if (state) {
    state->ExitState(kAimId);
    state->EnterState(EnemyState::State::Shoot, kShootId);
  }
  // The volley holds inAttack for 10 x 0.4 + 2.25 = 6.25 s, longer than the pose routine's 1 + 10
  // x 0.4 = 5 s, so the two poses of successive attacks do not overlap.
  co_await TimeManager::WaitForInGameSeconds(2.25f);
  inAttack = false;
  if (state) state->ExitState(kShootId);
}

engine::Routine MimiBoss::VolleyPose() {
  EnemyState* state = State();
  if (state) {
    // A wall ends with Shoot still entered, because WallPose does not leave it; it is dropped here
    // before aiming.
    state->ExitState(kShootId);
    state->EnterState(EnemyState::State::Special1, kAimId);
  }
  UpdateDirection();
  co_await TimeManager::WaitForInGameSeconds(1.0f);
  for (int i = 0; i < kVolley; ++i) {
    if (state) state->ExitState(kAimId);
    UpdateDirection();
    if (state) state->EnterState(EnemyState::State::Shoot, kShootId);
    co_await TimeManager::WaitForInGameSeconds(0.2f);
    if (state) {
      state->ExitState(kShootId);
      state->EnterState(EnemyState::State::Special1, kAimId);
    }
    BossParts::Play(kasta);
    co_await TimeManager::WaitForInGameSeconds(0.2f);
  }
}

engine::Routine MimiBoss::WallMarkers() {
  const int h = amount / 2;
  // With 30 slots g runs from 10 to 19. Slot i lies 1.5 x i - 22.5 from the player, so g = 10
  // opens -9 to -6 and g = 15 opens -1.5 to 1.5, around the player.
  const int g = engine::Random::Range(h - 5, h + 5);
  const bool row = attackIndex % 3 == 0;
  for (int i = 0; i < amount; ++i) {
    if (i >= g - 1 && i <= g + 1) continue;
    // Read anew for each marker, so the wall shifts with a player who moves during the roughly 0.7
    // s it takes to lay.
    if (const engine::Transform* p = player.get()) {
      const engine::Vector3 at = p->position();
      const float o = kSlot * static_cast<float>(i) - 0.75f * static_cast<float>(amount);
      if (row) {
        Place({at.x + o, at.y, 0.0f}, 90.0f, kWallWait);
      } else {
        Place({at.x, at.y + o, 0.0f}, 0.0f, kWallWait);
      }
    }
    co_await TimeManager::WaitForInGameSeconds(0.025f);
  }
  co_await TimeManager::WaitForInGameSeconds(3.0f);
  inAttack = false;
}

engine::Routine MimiBoss::WallPose() {
  EnemyState* state = State();
  if (state) {
    state->ExitState(kShootId);
    state->EnterState(EnemyState::State::Special1, kAimId);
  }
  UpdateDirection();
  co_await TimeManager::WaitForInGameSeconds(1.3f);
  if (state) {
    state->ExitState(kAimId);
    state->EnterState(EnemyState::State::Shoot, kShootId);
  }
  BossParts::Play(kastaManga);
  co_await TimeManager::WaitForInGameSeconds(0.2f);
}
