/*
 * Moves the boss in FixedUpdate and shoots from a coroutine that Update starts on a timer. The two
 * meet in the enemy state: ShotSeries enters the aim and shoot states, and FixedUpdate asks that
 * state whether the boss may move. Start must run first, since it fixes the corners around the
 * arrival point, finds the player and releases the tornado group that OnDestroy removes.
 */
#include "game/enemies/bosses/zone/TornadoBoss.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/attacks/EnemyArrow.h"
#include "game/enemies/bosses/hazards/BossHazards.h"
#include "game/enemies/bosses/patterns/BossParts.h"
#include "game/run/bosses/BossSpawner.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/player/PlayerStaticData.h"

namespace {
constexpr std::string_view kAimId = "Aim";
constexpr std::string_view kShootId = "Shoot";

// Half the corners' height by level index: the layouts narrow from the third level on.
float HalfHeight(int level) {
  if (level == 4) return 11.0f;
  return level < 2 ? 17.0f : 10.0f;
}
}  // namespace

void TornadoBoss::Awake() {
  rb = GetComponent<engine::Rigidbody2D>();
  stats = GetComponent<EnemyStats>();
  shootPoint = BossParts::ShootPoint(gameObject(), "ShootPoint", arrow);
  shoot = BossParts::Sound(gameObject(), "Shoot");
  tornado = engine::Prefabs::Find(BossHazards::kTornadoGroup);
}

void TornadoBoss::Start() {
  player = PlayerStaticData::Player();
  startPos = transform().position();
  startScale = transform().localScale().x;
  const float h = HalfHeight(BossSpawner::LevelIndex);
  // Order matters to the corner indexes: 0 is +x +y, 1 is -x +y, 2 is -x -y and 3 is +x -y. The
  // boss heads for corner 0 first.
  position = {engine::Vector3{kHalfWidth, h, 0}, engine::Vector3{-kHalfWidth, h, 0}, engine::Vector3{-kHalfWidth, -h, 0},
              engine::Vector3{kHalfWidth, -h, 0}};
  if (tornado) tornados = &engine::Instantiate(*tornado, startPos);
}

// The group is the boss's hazard: it would otherwise go on hurting the hero after the fight.
void TornadoBoss::OnDestroy() {
  if (engine::GameObject* group = tornados.get()) engine::Destroy(*group);
}

void TornadoBoss::FixedUpdate() {
  engine::Rigidbody2D* body = rb.get();
  EnemyState* state = stats && stats->components ? stats->components->state.get() : nullptr;
  bool inAir = false;
  // While the state forbids moving, no velocity is set here and no corner is counted as reached.
  if (state && !state->CanMove(body, inAir)) return;
  moveDirection = startPos + position[static_cast<size_t>(index)] - transform().position();
  moveDirection.z = 0.0f;
  if (moveDirection.magnitude() < kArrive && !indexes.empty()) {
    // index, lastIndex and the two entries of indexes together hold 0 to 3 once each. At the first
    // arrival they are 0, 1 and {2, 3}; picking 2 gives index 2, lastIndex 0 and {3, 1}. The old
    // lastIndex is pushed only after the pick, so it cannot be chosen at once.
    const int r = lastIndex;
    lastIndex = index;
    index = indexes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(indexes.size())))];
    indexes.push_back(r);
    std::erase(indexes, index);
  }
  const float length = moveDirection.magnitude();
  const engine::Vector3 unit = length > 1e-5f ? moveDirection / length : engine::Vector3{};
  if (body) body->SetVelocity(engine::Vector2(unit) * (speed * TimeManager::IN_GAME_TIME_SCALE()));
}

void TornadoBoss::Update() {
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer > 0.0f) return;
  // A series takes 3 x (0.3 + 0.3) = 1.8 s, less than this interval, so two do not overlap. The
  // timer starts at 0, so the first series begins with the first Update.
  timer = kSeriesEvery;
  StartCoroutine(ShotSeries());
}

engine::Routine TornadoBoss::ShotSeries() {
  EnemyState* state = stats && stats->components ? stats->components->state.get() : nullptr;
  for (int shot = 0; shot < kShots; ++shot) {
    const engine::Transform* p = player.get();
    // Checked before the aim state is entered, so ending the series here leaves no state behind.
    if (!p) co_return;
    if (state) state->EnterState(EnemyState::State::Special1, kAimId);
    const engine::Vector3 from = shootPoint ? shootPoint->position() : transform().position();
    const engine::Vector3 l = from - p->position();
    transform().SetLocalScale({l.x > 0.0f ? -startScale : startScale, startScale, 0.0f});
    co_await TimeManager::WaitForInGameSeconds(kShotPause);

    if (state) {
      state->ExitState(kAimId);
      state->EnterState(EnemyState::State::Shoot, kShootId);
    }
    if (arrow.valid()) {
      // l points from the player to the shoot point, and the 90 degrees make the arrow's up axis
      // face the player: with the player straight to the left l is (1, 0), the turn is 90 and up
      // becomes left. l was taken before the pause, so a player who moves meanwhile is not
      // followed.
      const float turn = std::atan2(l.y, l.x) * engine::Mathf::Rad2Deg + 90.0f;
      const engine::Vector3 at = shootPoint ? shootPoint->position() : transform().position();
      engine::GameObject& a = engine::Instantiate(arrow, at, turn);
      if (auto* e = a.GetComponent<EnemyArrow>()) e->Init(stats ? stats->GetDamage() : 0.0f, kArrowSpeed);
    }
    BossParts::Play(shoot);
    co_await TimeManager::WaitForInGameSeconds(kShotPause);
    if (state) state->ExitState(kShootId);
  }
}
