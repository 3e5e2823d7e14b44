#include "game/enemies/bosses/zone/SamuraiBoss.h"

#include <string_view>

#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/bosses/patterns/BossParts.h"
#include "game/run/clock/TimeManager.h"

namespace {
constexpr std::string_view kChargeId = "Charge";
constexpr std::string_view kDashId = "Dash";
constexpr std::string_view kAttackId = "Attack";
}  // namespace

void SamuraiBoss::Awake() {
  ChargeBoss::Awake();
  strike.values = kSamuraiStrike;
  strike.sound = nullptr;  // its strike on touch is silent
  slag = BossParts::Sound(gameObject(), "Slash");
}

void SamuraiBoss::Update() {
  if (inCharge) return;
  chargeTimer -= TimeManager::IN_GAME_DELTA_TIME();
  moveDirection = ToPlayer();
}

engine::Vector2 SamuraiBoss::GetExternalForce(float) {
  const engine::Transform* target = externalForceTarget.get();
  if (!externalForce || !target) return engine::Vector2::zero();
  const engine::Vector2 toward(target->position() - transform().position());
  if (toward.magnitude() <= kTiny) return engine::Vector2::zero();
  return Unit(toward) * externalForceMod;
}

engine::Routine SamuraiBoss::Charge() {
  EnemyState* state = State();
  auto enter = [state](EnemyState::State s, std::string_view id) {
    if (state) state->EnterState(s, id);
  };
  auto leave = [state](std::string_view id) {
    if (state) state->ExitState(id);
  };
  auto stop = [this] {
    if (rb) rb->SetVelocity(engine::Vector2::zero());
  };

  enter(EnemyState::State::Special1, kChargeId);
  inCharge = true;
  stop();
  BossParts::Play(dash);
  BossParts::Play(chargeUp);
  co_await TimeManager::WaitForInGameSeconds(1.0f);

  SetDashing(true);
  takenChargeDamage = false;
  // The factor stays up for the whole series, so a touch while aiming or recovering counts
  // as that dash's hit.
  moveSpeedMod = kSeriesSpeed;
  stop();
  for (int i = 0; i < kDashes; ++i) {
    moveDirection = ToPlayer();
    const float s = stats ? stats->startScale : 1.0f;
    transform().SetLocalScale({moveDirection.x < 0.0f ? -s : s, s, 0.0f});
    enter(EnemyState::State::Special1, kChargeId);
    BossParts::Play(chargeUp);
    co_await TimeManager::WaitForInGameSeconds(0.4f);

    leave(kChargeId);
    enter(EnemyState::State::Shoot, kDashId);
    BossParts::Play(dash);
    if (rb) rb->SetVelocity(Unit(moveDirection) * GetSpeed());
    co_await TimeManager::WaitForInGameSeconds(0.5f);

    takenChargeDamage = false;
    stop();
    leave(kDashId);
    enter(EnemyState::State::Attacking, kAttackId);
    BossParts::Play(slag);
    co_await TimeManager::WaitForInGameSeconds(0.2f);
    leave(kAttackId);
  }
  SetDashing(false);
  inCharge = false;
  moveSpeedMod = 1.0f;
}
