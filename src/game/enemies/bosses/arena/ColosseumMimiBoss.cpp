/*
 * Places spear markers from two independent sources: Update throws single aimed spears on a timer,
 * while an endless coroutine alternates star bursts and spear lines. The two patterns take turns
 * through inAttack, which the aimed spears ignore, so those go on during both. All markers come
 * from one pool. The aiming animation runs beside the aimed spear and does not hold it back.
 */
#include "game/enemies/bosses/arena/ColosseumMimiBoss.h"

#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/bosses/arena/ArenaPatterns.h"
#include "game/enemies/bosses/hazards/BossHazards.h"
#include "game/enemies/bosses/hazards/MimiMarker.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/player/PlayerStaticData.h"

namespace {
constexpr std::string_view kAimId = "Aim";
constexpr std::string_view kShootId = "Shoot";
}  // namespace

void ColosseumMimiBoss::Awake() {
  stats = GetComponent<EnemyStats>();
  marker = engine::Prefabs::Find(BossHazards::kSpearMarker);
  engine::Ref<ColosseumMimiBoss> self(this);
  HazardPool<MimiMarker>::Hooks hooks;
  // What the last use set would carry over: a line's three spears into a single spear.
  hooks.onTake = [](MimiMarker& m) { m.ResetToTemplate(); };
  spearsPool = HazardPool<MimiMarker>::Make(
      "Spears", marker, [self] { return self ? self->transform().position() : engine::Vector3{}; }, hooks);
}

void ColosseumMimiBoss::Start() {
  player = PlayerStaticData::Player();
  startScale = transform().localScale();
  StartCoroutine(Cycle());
}

float ColosseumMimiBoss::Damage() const { return stats ? stats->GetDamage() : 0.0f; }

MimiMarker* ColosseumMimiBoss::Place(engine::Vector3 at, float turn) {
  MimiMarker* m = spearsPool->Take();
  if (!m) return nullptr;
  m->transform().SetPosition({at.x, at.y, 0.0f});
  m->transform().SetRotation(turn);
  m->damage = Damage();
  m->destroyAction = HazardPool<MimiMarker>::Returner(spearsPool);
  return m;
}

void ColosseumMimiBoss::Face() {
  const engine::Transform* p = player.get();
  const bool rightOfPlayer = p && transform().position().x > p->position().x;
  // The sign is put on the stored start scale, not the current one, so repeated calls cannot flip
  // it back and forth.
  transform().SetLocalScale({rightOfPlayer ? -startScale.x : startScale.x, startScale.y, 0.0f});
}

void ColosseumMimiBoss::Update() {
  aimTimer -= TimeManager::IN_GAME_DELTA_TIME();
  if (aimTimer > 0.0f) return;
  // Reset before the player check, so with no player the next try comes a second later rather than
  // every frame.
  aimTimer = kAimEvery;
  const engine::Transform* p = player.get();
  if (!p) return;
  StartCoroutine(AimAnim());
  // Points from the player to the boss: a boss 3 units right of the player and 3 above gives a
  // turn of 45 degrees.
  const engine::Vector3 from = transform().position() - p->position();
  Place(p->position(), std::atan2(from.y, from.x) * engine::Mathf::Rad2Deg);
}

// Takes 1.6 s while a new one starts about every second, so two runs can overlap. Face is called
// again before the shot because the player may have changed sides.
engine::Routine ColosseumMimiBoss::AimAnim() {
  EnemyState* state = stats && stats->components ? stats->components->state.get() : nullptr;
  if (state) state->EnterState(EnemyState::State::Special1, kAimId);
  Face();
  co_await TimeManager::WaitForInGameSeconds(1.3f);
  if (state) state->ExitState(kAimId);
  Face();
  if (state) state->EnterState(EnemyState::State::Shoot, kShootId);
  co_await TimeManager::WaitForInGameSeconds(0.3f);
  if (state) state->ExitState(kShootId);
}

engine::Routine ColosseumMimiBoss::Cycle() {
  engine::Ref<ColosseumMimiBoss> self(this);
  auto busy = [self] { return self && self->inAttack; };
  for (;;) {
    StartCoroutine(Circle());
    co_await engine::WaitWhile(busy);
    StartCoroutine(AimWall());
    co_await engine::WaitWhile(busy);
  }
}

engine::Routine ColosseumMimiBoss::Circle() {
  inAttack = true;
  const float dir = engine::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
  const float start = engine::Random::Range(0.0f, 360.0f);
  for (int b = 0; b < kBursts; ++b) {
    const auto x = static_cast<float>(engine::Random::Range(-20, 20));
    const auto y = static_cast<float>(engine::Random::Range(-20, 20));
    for (int i = 0; i < kBurst; ++i) {
      // 180 / 8 puts the spears 22.5 degrees apart, the last at 157.5 from the first; a ninth at
      // 180 would lie along the first one's line. dir picks which way they are counted.
      const float turn = start + 180.0f / static_cast<float>(kBurst) * static_cast<float>(i) * dir;
      if (MimiMarker* m = Place({x, y, 0.0f}, turn)) m->waitTime = kBurstWait;
    }
    if (b + 1 < kBursts) co_await TimeManager::WaitForInGameSeconds(kBurstPause);
  }
  co_await TimeManager::WaitForInGameSeconds(2.0f);
  co_await TimeManager::WaitForInGameSeconds(kLineRest);
  inAttack = false;
}

engine::Routine ColosseumMimiBoss::AimWall() {
  inAttack = true;
  engine::Ref<ColosseumMimiBoss> self(this);
  // Incremented before use, so the first line gets 1 and stands vertical, the next gets 2 and lies
  // flat. inAttack stays set until the whole line is out and the rest is over.
  co_await ArenaPatterns::SpearLine(spearsPool, ++attackIndex, amount, kLineSpears,
                                    [self] { return self ? self->Damage() : 0.0f; });
  co_await TimeManager::WaitForInGameSeconds(kLineRest);
  inAttack = false;
}
