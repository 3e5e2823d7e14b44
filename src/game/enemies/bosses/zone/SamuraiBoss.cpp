#include "game/enemies/bosses/zone/SamuraiBoss.h"

#include <string_view>

#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/bosses/patterns/BossParts.h"
#include "game/run/clock/TimeManager.h"

namespace {
constexpr std::string_view kChargeId = "Charge";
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

engine::Vector2 SamuraiBoss::GetExternalForce(float) { return BarePull(); }

engine::Routine SamuraiBoss::Charge() {
  using S = EnemyState::State;
  Enter(static_cast<int>(S::Special1), kChargeId);
  inCharge = true;
  Halt();
  BossParts::Play(dash);
  BossParts::Play(chargeUp);
  co_await TimeManager::WaitForInGameSeconds(1.0f);

  SetDashing(true);
  takenChargeDamage = false;
  // The factor stays up for the whole series, so a touch while aiming or recovering counts
  // as that dash's hit.
  moveSpeedMod = kSeriesSpeed;
  Halt();
  for (int i = 0; i < kDashes; ++i) {
    co_await DashOnce(static_cast<int>(S::Special1), static_cast<int>(S::Shoot), slag, false);
  }
  SetDashing(false);
  inCharge = false;
  moveSpeedMod = 1.0f;
}
