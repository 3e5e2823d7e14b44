/*
 * Alternates two phases in one endless coroutine: in the first the boss chases and charges while
 * tornado walls cross, in the second it dashes to the origin and shoots volleys while maze walls
 * come. Both phases clear the flag wait at their start and set it after their last pause, which
 * lets Phases go on. chargePhase, dashToMiddle and inCharge tell Update which timer to run and
 * FixedUpdate whether it may steer. While inCharge is set the charge and dash coroutines own the
 * velocity, so a routine that sets it must also clear it.
 */
#include "game/enemies/bosses/arena/ColosseumSamuraiBoss.h"

#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/attacks/EnemyArrow.h"
#include "game/enemies/bosses/arena/ArenaPatterns.h"
#include "game/enemies/bosses/hazards/BossHazards.h"
#include "game/enemies/bosses/hazards/ColosseumTornado.h"
#include "game/enemies/bosses/patterns/BossParts.h"
#include "game/run/clock/TimeManager.h"

namespace {
constexpr std::string_view kChargeId = "Charge";
constexpr std::string_view kDashId = "Dash";
constexpr std::string_view kAttackId = "Attack";
constexpr std::string_view kAimId = "Aim";
constexpr std::string_view kShootId = "Shoot";
constexpr float kStillShrinking = 1e-4f;  // units a dash step must gain on the middle
}  // namespace

void ColosseumSamuraiBoss::Awake() {
  // The base goes first so that the strike values and the silent sound below are the ones that
  // stay.
  ChargeBoss::Awake();
  strike.values = kArenaStrike;
  strike.sound = nullptr;  // its strike on touch is silent
  slag = BossParts::Sound(gameObject(), "Slash");
  shoot = BossParts::Sound(gameObject(), "Shoot");
  shootPoint = BossParts::ShootPoint(gameObject(), "ShootPoint", arrowPrefab);
  tornadoPrefab = engine::Prefabs::Find(BossHazards::kArenaTornado);
  engine::Ref<ColosseumSamuraiBoss> self(this);
  tornadoPool = HazardPool<ColosseumTornado>::Make("Tornados", tornadoPrefab, [self] {
    return self ? self->transform().position() : engine::Vector3{};
  });
}

void ColosseumSamuraiBoss::Start() {
  ChargeBoss::Start();
  startScale = transform().localScale().x;
  StartCoroutine(Phases());
}

engine::Vector2 ColosseumSamuraiBoss::GetExternalForce(float) { return BarePull(); }

void ColosseumSamuraiBoss::FaceX(float x) {
  const float s = stats ? stats->startScale : 1.0f;
  transform().SetLocalScale({x < 0.0f ? -s : s, s, 0.0f});
}

// --- phases ---------------------------------------------------------------------------------

engine::Routine ColosseumSamuraiBoss::Phases() {
  engine::Ref<ColosseumSamuraiBoss> self(this);
  for (;;) {
    StartCoroutine(ChargePhase());
    co_await engine::WaitUntil([self] { return !self || self->wait; });
    StartCoroutine(MazePhaze());
    co_await engine::WaitUntil([self] { return !self || self->wait; });
  }
}

engine::Routine ColosseumSamuraiBoss::ChargePhase() {
  wait = false;
  chargePhase = true;
  for (int k = 0; k < wallAmounts; ++k) {
    ArenaPatterns::TornadoWall(tornadoPool, k, wallSize, wallDistance, kWallSpeed);
    co_await TimeManager::WaitForInGameSeconds(kWallPause);
  }
  wait = true;
}

engine::Routine ColosseumSamuraiBoss::MazePhaze() {
  // The maze does not wait for the dash: its walls start while the boss is still on its way.
  // Volleys begin only once dashToMiddle clears.
  StartCoroutine(DashToMiddle());
  chargePhase = false;
  wait = false;
  for (int s = 0; s < mazeAmounts; ++s) {
    for (int w = 0; w < kMazeWalls; ++w) {
      // s picks the side, so kMazeWalls walls follow each other from one side, each with fresh
      // gaps, before the next side takes over.
      ArenaPatterns::MazeWall(tornadoPool, s, wallSize, wallDistance, kMazeSpeed);
      co_await TimeManager::WaitForInGameSeconds(kMazePause);
    }
    co_await TimeManager::WaitForInGameSeconds(kMazeRest);
  }
  wait = true;
}

// --- each frame and step ----------------------------------------------------------------------

void ColosseumSamuraiBoss::Update() {
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  if (!chargePhase && !dashToMiddle) {
    shootTimer -= dt;
    if (shootTimer <= 0.0f) {
      shootTimer = kVolleyEvery;
      StartCoroutine(Volley());
    }
    return;
  }
  if (chargePhase && !inCharge) {
    chargeTimer -= dt;
    // The timer keeps falling below zero while out of range, so a charge that is due starts on the
    // first frame inRange holds.
    if (chargeTimer <= 0.0f && inRange) {
      chargeTimer = kChargeEvery;
      // The handle is kept so that DashToMiddle can stop a charge still under way.
      charge = StartCoroutine(Charge());
    }
  }
}

void ColosseumSamuraiBoss::FixedUpdate() {
  if (inCharge) return;
  if (chargePhase) {
    moveDirection = ToPlayer();
  } else if (dashToMiddle) {
    moveDirection = -engine::Vector2(transform().position());
  } else {
    moveDirection = engine::Vector2::zero();
  }
  const float speed = GetSpeed();
  const float scale = TimeManager::IN_GAME_TIME_SCALE();
  engine::Rigidbody2D* body = rb.get();
  if (!body) return;
  EnemyState* state = State();
  bool inAir = false;
  // Three cases: free to move, it walks and is pulled; held with inAir unset, only the pull acts;
  // held with inAir set, the velocity is left as it is.
  if (!state || state->CanMove(body, inAir)) {
    body->SetVelocity(Unit(moveDirection) * (speed * scale) + GetExternalForce(speed));
  } else if (!inAir) {
    body->SetVelocity(GetExternalForce(speed));
  }
  Face(body->velocity());
}

// --- charges ------------------------------------------------------------------------------------

engine::Routine ColosseumSamuraiBoss::Charge() {
  using S = EnemyState::State;
  Enter(static_cast<int>(S::Special2), kChargeId);
  inCharge = true;
  Halt();
  BossParts::Play(dash);
  BossParts::Play(chargeUp);
  co_await TimeManager::WaitForInGameSeconds(1.0f);

  if (engine::GameObject* r = rangeIndicator.get()) r->SetActive(false);
  takenChargeDamage = false;
  moveSpeedMod = kDashSpeed;
  Halt();
  for (int i = 0; i < kDashes; ++i) {
    co_await DashOnce(static_cast<int>(S::Special2), static_cast<int>(S::Special3), slag, true);
  }
  inCharge = false;
  moveSpeedMod = 1.0f;
  if (engine::GameObject* r = rangeIndicator.get()) r->SetActive(true);
}

engine::Routine ColosseumSamuraiBoss::DashToMiddle() {
  using S = EnemyState::State;
  // A charge cut off here never reaches its own clean-up and may leave inCharge, moveSpeedMod and
  // the range indicator changed. This routine sets all three itself and restores them at its end.
  StopCoroutine(charge);
  dashToMiddle = true;
  inCharge = true;
  Enter(static_cast<int>(S::Special2), kChargeId);
  Halt();
  BossParts::Play(dash);
  BossParts::Play(chargeUp);
  co_await TimeManager::WaitForInGameSeconds(1.0f);

  SetDashColliders(true);
  if (engine::GameObject* r = rangeIndicator.get()) r->SetActive(false);
  takenChargeDamage = false;
  moveSpeedMod = kDashSpeed;
  Halt();
  // Minus the position points at the origin. The direction is fixed before the 0.4 s wind-up and
  // is not updated during the dash.
  moveDirection = -engine::Vector2(transform().position());
  FaceX(moveDirection.x);
  Enter(static_cast<int>(S::Special2), kChargeId);
  BossParts::Play(chargeUp);
  co_await TimeManager::WaitForInGameSeconds(0.4f);

  Leave(kChargeId);
  Enter(static_cast<int>(S::Special3), kDashId);
  BossParts::Play(dash);
  if (rb) rb->SetVelocity(Unit(moveDirection) * GetSpeed());
  // On until it arrives or would pass the middle within a step; a dash that the crowd turns
  // aside stops getting closer, and ends there too. Measured step by step: a frame may pass
  // without one.
  float last = engine::Vector2(transform().position()).magnitude();
  for (;;) {
    // At 30 units per second and a 0.02 s step the body covers 0.6 a step, so it stops once it is
    // less than 0.6 from the middle. Without a body the step is 0 and the check on progress is
    // left to end the loop.
    const float step = rb ? rb->velocity().magnitude() * engine::Time::fixedDeltaTime() : 0.0f;
    if (last <= kArrived || last < step) break;
    co_await engine::WaitForFixedUpdate();
    const float d = engine::Vector2(transform().position()).magnitude();
    if (d >= last - kStillShrinking) break;
    last = d;
  }
  takenChargeDamage = false;
  Halt();
  Leave(kDashId);
  Enter(static_cast<int>(S::Attacking), kAttackId);
  BossParts::Play(slag);
  co_await TimeManager::WaitForInGameSeconds(0.2f);
  Leave(kAttackId);
  SetDashColliders(false);
  if (engine::GameObject* r = rangeIndicator.get()) r->SetActive(true);
  // No wait separates these lines, so Update and FixedUpdate never see the dash half ended.
  inCharge = false;
  moveSpeedMod = 1.0f;
  dashToMiddle = false;
}

engine::Routine ColosseumSamuraiBoss::Volley() {
  EnemyState* state = State();
  for (int v = 0; v < 3; ++v) {
    if (state) state->EnterState(EnemyState::State::Special1, kAimId);
    const engine::Vector3 from = shootPoint ? shootPoint->position() : transform().position();
    // Points away from the player, or straight up without one. It is taken before the 0.3 s aim,
    // so the arrows go towards where the player stood when the aim began.
    const engine::Vector3 look = player ? from - player->position() : engine::Vector3{0, 1, 0};
    transform().SetLocalScale({look.x > 0.0f ? -startScale : startScale, std::fabs(startScale), 0.0f});
    co_await TimeManager::WaitForInGameSeconds(0.3f);

    if (state) {
      state->ExitState(kAimId);
      state->EnterState(EnemyState::State::Shoot, kShootId);
    }
    // look points backwards, hence the + 90: with the player due right look is (-1, 0), the angle
    // is 180 + 90 = 270, and the arrow's local up axis then points right.
    const float a = std::atan2(look.y, look.x) * engine::Mathf::Rad2Deg + 90.0f;
    const engine::Vector3 at = shootPoint ? shootPoint->position() : transform().position();
    for (float d : {-kFanTurn, 0.0f, kFanTurn}) {
      if (!arrowPrefab.valid()) break;
      engine::GameObject& arrow = engine::Instantiate(arrowPrefab, at, a + d);
      if (auto* e = arrow.GetComponent<EnemyArrow>()) e->Init(stats ? stats->GetDamage() : 0.0f, kArrowSpeed);
    }
    BossParts::Play(shoot);
    co_await TimeManager::WaitForInGameSeconds(1.0f);
    if (state) state->ExitState(kShootId);
  }
}
