/*
 * Repeats an attack made of two routines started together: one throws the markers and rests, the
 * other plays the poses and sounds. Only the throwing routine clears `inAttack`, so its length
 * sets the rhythm, and the posing has to end sooner: 1.2 + 3 * 0.15 = 1.65 s against 3.35 s.
 */
#include "game/enemies/bosses/small/MimiJrBoss.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/enemies/bosses/hazards/BossHazards.h"
#include "game/enemies/attacks/MimiJrMarker.h"
#include "game/enemies/bosses/patterns/BossParts.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/player/PlayerStaticData.h"

namespace {
constexpr std::string_view kAimId = "Aim";
constexpr std::string_view kShootId = "Shoot";
}  // namespace

void MimiJrBoss::Awake() {
  stats = GetComponent<EnemyStats>();
  // Without stats data the marker is never set here; a throw with no valid marker still runs
  // through its waits, so the rhythm stays the same.
  if (stats && stats->data) marker = BossHazards::StrikeMarker(stats->data->enemyTemplate.behaviour.projectile);
  shoot = BossParts::Sound(gameObject(), "Throw");
}

void MimiJrBoss::Start() {
  player = PlayerStaticData::Player();
  startScale = transform().localScale().x;
}

void MimiJrBoss::OnEnable() { inAttack = false; }

void MimiJrBoss::Update() {
  if (inAttack || !player) return;
  // Raised before the routines start, so the next frame cannot begin a second attack on top of
  // this one.
  inAttack = true;
  StartCoroutine(Throw());
  StartCoroutine(Pose());
}

engine::Routine MimiJrBoss::Throw() {
  std::vector<int> left{0, 1, 2, 3, 4, 5, 6};
  const engine::Vector3 from = transform().position() - player->position();
  // Measured once from the player to the boss, so the whole fan keeps its centre line even if the
  // player moves between throws. A player straight to the right gives 180.
  const float a = std::atan2(from.y, from.x) * engine::Mathf::Rad2Deg;
  for (int i = 0; i < kMarkers; ++i) {
    // Draws an index into the directions still left and removes it below, so no direction comes
    // twice.
    const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(left.size())));
    const int k = left[pick];
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    const auto j = static_cast<float>(engine::Random::Range(-7, 7));
    if (marker.valid()) {
      // Direction 3 is the centre line. With a = 180, k = 5 and j = -4 the marker is turned to 180
      // + 100 - 60 - 4 = 216.
      const float turn = a + kStep * static_cast<float>(k) - 3.0f * kStep + j;
      engine::GameObject& m = engine::Instantiate(marker, transform().position(), turn);
      if (auto* strike = m.GetComponent<MimiJrMarker>()) strike->damage = stats ? stats->GetDamage() : 0.0f;
    }
    co_await TimeManager::WaitForInGameSeconds(kBetween);
  }
  co_await TimeManager::WaitForInGameSeconds(kRest);
  inAttack = false;
}

engine::Routine MimiJrBoss::Pose() {
  EnemyState* state = stats && stats->components ? stats->components->state.get() : nullptr;
  if (const engine::Transform* p = player.get()) {
    const bool leftOfPlayer = transform().position().x < p->position().x;
    transform().SetLocalScale({leftOfPlayer ? startScale : -startScale, startScale, 0.0f});
  }
  if (state) state->EnterState(EnemyState::State::Special1, kAimId);
  co_await TimeManager::WaitForInGameSeconds(kPoseAim);
  // The throws sound at about 1.2, 1.35 and 1.5 s. Each pass swaps the aim claim for the shoot
  // claim and back, so one aim claim is left for the exit after the loop.
  for (int i = 0; i < 3; ++i) {
    if (state) {
      state->ExitState(kAimId);
      state->EnterState(EnemyState::State::Shoot, kShootId);
    }
    BossParts::Play(shoot);
    co_await TimeManager::WaitForInGameSeconds(0.05f);
    if (state) {
      state->ExitState(kShootId);
      state->EnterState(EnemyState::State::Special1, kAimId);
    }
    co_await TimeManager::WaitForInGameSeconds(0.1f);
  }
  if (state) state->ExitState(kAimId);
}
