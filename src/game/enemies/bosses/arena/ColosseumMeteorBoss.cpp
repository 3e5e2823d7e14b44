/*
 * Runs the boss's patterns one after another from a single endless coroutine, with a contact
 * strike laid over them. The patterns share the flag next, cleared when one begins and set when it
 * is done, and the cycle waits on it. Meteors come from one pool, either singly through Drop or by
 * way of the shared sweep, with the boss's damage read as each is placed. The run and the strike
 * both set the walking speed modifier, so they have to agree on who holds it.
 */
#include "game/enemies/bosses/arena/ColosseumMeteorBoss.h"

#include <string_view>

#include "engine/random/Random.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/bosses/arena/ArenaPatterns.h"
#include "game/enemies/bosses/hazards/BossHazards.h"
#include "game/enemies/bosses/hazards/MeteorBossMeteor.h"
#include "game/enemies/bosses/patterns/BossParts.h"
#include "game/enemies/movement/BasicEnemyMovement.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/NewMath.h"
#include "game/run/player/PlayerStaticData.h"

namespace {
constexpr std::string_view kAttackId = "Attack";
constexpr std::string_view kSpecialId = "Special";
}  // namespace

void ColosseumMeteorBoss::Awake() {
  movement = GetComponent<BasicEnemyMovement>();
  stats = GetComponent<EnemyStats>();
  schackYDistance = schackXDistance / 2;
  meteor = engine::Prefabs::Find(BossHazards::kMeteor);
  borjarSpringa = BossParts::Sound(gameObject(), "RunStart");
  slag = BossParts::Sound(gameObject(), "Hit");
  strike.values = kStrike;
  strike.sound = slag;
  engine::Ref<ColosseumMeteorBoss> self(this);
  HazardPool<MeteorBossMeteor>::Hooks hooks;
  hooks.onCreate = [](MeteorBossMeteor& m) { m.randomSound = true; };
  // The pool is shared with running sweeps and may outlast the boss, so the position callback
  // tests self and falls back to the origin.
  meteorPool = HazardPool<MeteorBossMeteor>::Make(
      "Meteors", meteor, [self] { return self ? self->transform().position() : engine::Vector3{}; }, hooks);
}

void ColosseumMeteorBoss::Start() {
  player = PlayerStaticData::Player();
  StartCoroutine(Cycle());
}

float ColosseumMeteorBoss::Damage() const { return stats ? stats->GetDamage() : 0.0f; }

MeteorBossMeteor* ColosseumMeteorBoss::Drop(engine::Vector3 at) {
  MeteorBossMeteor* m = meteorPool->Take();
  if (!m) return nullptr;
  m->transform().SetPosition({at.x, at.y, 0.0f});
  m->damage = Damage();
  m->destroyAction = HazardPool<MeteorBossMeteor>::Returner(meteorPool);
  return m;
}

engine::Routine ColosseumMeteorBoss::Cycle() {
  engine::Ref<ColosseumMeteorBoss> self(this);
  // Also true once the boss is gone, so a wait on it ends instead of reading a dead component.
  auto done = [self] { return !self || self->next; };
  for (;;) {
    StartCoroutine(Schack());
    co_await engine::WaitUntil(done);
    StartCoroutine(Wall(true));
    co_await TimeManager::WaitForInGameSeconds(kWallGap);
    StartCoroutine(Wall(false));
    co_await engine::WaitUntil(done);
    StartCoroutine(Shower());
    co_await engine::WaitUntil(done);
    StartCoroutine(Springa());
    co_await engine::WaitUntil(done);
  }
}

engine::Routine ColosseumMeteorBoss::Schack() {
  next = false;
  const auto X = static_cast<float>(schackXDistance);
  const auto Y = static_cast<float>(schackYDistance);
  for (int a = 0; a < schackAmount; ++a) {
    for (int y = 0; y < schackSizeY; ++y) {
      // Row parity flips with each board. On board 0, row 0 has six meteors from x = -25 to 25 and
      // row 1 has five from -20 to 20; board 1 swaps the two layouts.
      const int m = (y + a) % 2;
      for (int j = 0; j < schackSizeX - m; ++j) {
        const engine::Vector2 r = NewMath::RandomDirectionNormalized(1.0f);
        const float px = static_cast<float>(m) * X * 0.5f + static_cast<float>(j) * X -
                         X * static_cast<float>(schackSizeX - 1) * 0.5f + kSchackJitter * r.x;
        const float py = static_cast<float>(y) * Y - Y * static_cast<float>(schackSizeY - 1) * 0.5f + kSchackJitter * r.y;
        if (MeteorBossMeteor* met = Drop({px, py, 0.0f})) met->speed = kSchackSpeed;
      }
      // Engine time: stops with a pause, not shortened by the game speed.
      co_await engine::WaitForSeconds(0.1f);
    }
    co_await TimeManager::WaitForInGameSeconds(0.75f);
  }
  next = true;
}

engine::Routine ColosseumMeteorBoss::Wall(bool first) {
  if (first) next = false;
  engine::Ref<ColosseumMeteorBoss> self(this);
  const ArenaPatterns::Sweep sweep{xWallSize, yWallSize, wallXDistance, wallYDistance};
  // The second wall makes one pass fewer, by default one against two, and it alone sets next. The
  // cycle therefore moves on when the second wall ends, whether or not the first has.
  const int passes = first ? wallAmount : wallAmount - 1;
  for (int p = 0; p < passes; ++p) {
    co_await ArenaPatterns::MeteorSweep(meteorPool, sweep, [self] { return self ? self->Damage() : 0.0f; });
  }
  if (!first) next = true;
}

engine::Routine ColosseumMeteorBoss::Shower() {
  next = false;
  if (EnemyState* state = stats && stats->components ? stats->components->state.get() : nullptr) {
    state->ExitState(kAttackId);
    // This state outlasts the shower: Springa leaves it at its start, so the two routines depend
    // on running in this order.
    state->EnterState(EnemyState::State::Special1, kSpecialId);
  }
  for (int burst = 0; burst < kBursts; ++burst) {
    if (const engine::Transform* p = player.get()) Drop(p->position());
    for (int i = 0; i < kBurstMeteors; ++i) {
      Drop({engine::Random::Range(-showerRange, showerRange), engine::Random::Range(-showerRange, showerRange), 0.0f});
      co_await TimeManager::WaitForInGameSeconds(0.05f);
    }
  }
  next = true;
}

engine::Routine ColosseumMeteorBoss::Springa() {
  next = false;
  EnemyState* state = stats && stats->components ? stats->components->state.get() : nullptr;
  if (state) state->ExitState(kSpecialId);
  BossParts::Play(borjarSpringa);
  // t serves as both clock and speed: t / 3 rises from 1 at t = 3 to 4 at t = 12. It keeps
  // counting during a strike, so afterwards the speed resumes where the clock stands, not where it
  // stopped.
  for (float t = kRunFrom; t < kRunTo; t += TimeManager::IN_GAME_DELTA_TIME()) {
    if (!state || state->currentState != EnemyState::State::Attacking) {
      if (BasicEnemyMovement* m = movement.get()) m->SetMoveSpeedMod(t / kRunFrom);
    }
    co_await engine::NextFrame();
  }
  if (BasicEnemyMovement* m = movement.get()) m->SetMoveSpeedMod(1.0f);
  next = true;
}

void ColosseumMeteorBoss::OnCollisionStay2D(const engine::Collision2D& collision) {
  if (!stats) return;
  // Contact is reported again while the bodies touch, so comparing before and after finds the one
  // call on which a strike starts.
  const bool before = strike.Running();
  strike.Touch(*this, *stats, collision);
  // A strike stops the run's speed-up while it lasts.
  if (!before && strike.Running()) {
    if (BasicEnemyMovement* m = movement.get()) m->SetMoveSpeedMod(1.0f);
  }
}
