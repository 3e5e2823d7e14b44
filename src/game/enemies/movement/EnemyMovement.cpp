/*
 * Shared base of the movers: it looks up the enemy's parts and handles pushes and pulls. A push
 * enters the InAir state and KnockbackStep drives the body until its time runs out. Subclasses
 * compute a walk velocity and hand it to ApplyVelocity, which lets the enemy state choose between
 * walk plus pull, pull alone, or leaving the body to the push. A subclass's Awake must call this
 * one before it reads stats.
 */
#include "game/enemies/movement/EnemyMovement.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/enemies/EnemyTargetSelector.h"
#include "game/shell/debug/DEBUGGER.h"

namespace {
constexpr std::string_view kKnockbackId = "Knockback";
}

void EnemyMovement::Awake() {
  rb = GetComponent<engine::Rigidbody2D>();
  stats = GetComponent<EnemyStats>();
  if (stats && stats->data) canBeKnockbacked = stats->data->canBeKnockedBack;
}

void EnemyMovement::OnEnable() {
  knockbackAmount = 0;
  knockBackTimer = 0.0f;
  knockbackStartTime = 0.0f;
  knockbackStrength = 0.0f;
  RemoveExternalForce();
}

void EnemyMovement::Update() { KnockbackStep(); }

// Looked up on first use and then kept; as long as the part is missing, each call tries again.
EnemyState* EnemyMovement::State() const {
  if (!stats) return nullptr;
  if (!state_ && stats->components) state_ = stats->components->state.get();
  return state_;
}

engine::Transform* EnemyMovement::Target() const {
  if (!stats) return nullptr;
  if (!selector_ && stats->components) selector_ = stats->components->targetSelector.get();
  return selector_ ? selector_->GetTarget() : nullptr;
}

float EnemyMovement::OwnMoveSpeed() const {
  return stats && stats->data ? stats->data->enemyTemplate.behaviour.moveSpeed : EnemyBehaviourData{}.moveSpeed;
}

float EnemyMovement::StatsSpeed() const { return stats ? stats->GetSpeed() : 1.0f; }

// --- pushes -------------------------------------------------------------------------------

void EnemyMovement::Knockback(engine::Vector3 position, float strength, float timeScale, bool forced) {
  // This check holds for forced pushes too: `forced` lifts only the limit and the shortening in
  // SetKnockback.
  if (!canBeKnockbacked || !isActiveAndEnabled()) return;
  SetKnockback(position, strength, timeScale, forced);
}

void EnemyMovement::SetKnockback(engine::Vector3 position, float strength, float time, bool forced) {
  float divisor = 1.0f;
  if (!forced) {
    // Once the limit is reached, unforced pushes are ignored until OnEnable clears the count.
    // Forced pushes are counted as well, so they shorten later unforced ones.
    if (knockbackAmount >= kFreeKnockbacks) return;
    divisor = 1.0f + kDiminish * static_cast<float>(knockbackAmount);
  }
  const float length = time / divisor;
  // A push shorter than what is left of the current one is dropped uncounted: with 0.5 s left, one
  // of 0.3 s changes nothing. An equal or longer one replaces it.
  if (length < knockBackTimer) return;
  knockbackStartTime = length;
  knockbackStrength = strength;
  knockbackPosition = position;
  ++knockbackAmount;
  if (EnemyState* state = State()) state->EnterState(EnemyState::State::InAir, kKnockbackId);
  knockBackTimer = length;
}

void EnemyMovement::KnockbackStep() {
  if (knockBackTimer <= 0.0f) return;
  engine::Vector3 away = transform().position() - knockbackPosition;
  const float length = away.magnitude();
  // An enemy standing right on the push's origin has no direction to go: it gets zero velocity,
  // but the time still runs down.
  away = length > kTiny ? away / length : engine::Vector3{};
  // The push fades linearly: with strength 8 and half of its time left, the speed is 4.
  const float fade = knockbackStartTime > 0.0f ? knockBackTimer / knockbackStartTime : 0.0f;
  if (rb) rb->SetVelocity(engine::Vector2(away) * (fade * knockbackStrength));
  knockBackTimer -= engine::Time::deltaTime();
  // Reached once per push, because later calls return at the top; this releases the InAir state
  // entered in SetKnockback.
  if (knockBackTimer <= 0.0f) {
    if (EnemyState* state = State()) state->ExitState(kKnockbackId);
  }
}

// --- pulls --------------------------------------------------------------------------------

engine::Vector2 EnemyMovement::GetExternalForce(float) {
  if (!externalForce) return engine::Vector2::zero();
  engine::Transform* target = externalForceTarget.get();
  if (!target) {
    // The pulling spell is gone without letting go: say so once and stop pulling.
    DEBUGGER::Log("EFT not found on " + gameObject().name(), false);
    RemoveExternalForce();
    return engine::Vector2::zero();
  }
  engine::Vector3 toward = target->position() - transform().position();
  const float length = toward.magnitude();
  if (length <= kTiny) return engine::Vector2::zero();
  // The strength does not depend on distance: a factor of 3 gives a speed of 3 near or far.
  return engine::Vector2(toward / length) * externalForceMod;
}

// There is one slot, so a new pull replaces the one before.
void EnemyMovement::SetExternalForce(engine::Transform& target, float mod) {
  externalForceTarget = &target;
  externalForceMod = mod;
  externalForce = true;
}

void EnemyMovement::RemoveExternalForce() {
  externalForce = false;
  externalForceTarget = nullptr;
  externalForceMod = 0.0f;
}

// --- the state's say ----------------------------------------------------------------------

EnemyMovement::Allowed EnemyMovement::MoveAllowed() {
  EnemyState* state = State();
  if (!state) return Allowed::Free;
  bool inAir = false;
  if (state->CanMove(rb.get(), inAir)) return Allowed::Free;
  return inAir ? Allowed::InAir : Allowed::Held;
}

bool EnemyMovement::ApplyVelocity(engine::Vector2 walk, engine::Vector2& applied) {
  switch (MoveAllowed()) {
    case Allowed::InAir:
      // Returning without touching the body or `applied` keeps the push's velocity; writing here
      // would cancel it.
      return false;
    case Allowed::Free:
      applied = walk + GetExternalForce(0.0f);
      break;
    case Allowed::Held:
      // A held enemy does not walk but can still be dragged. With no pull this is zero, which
      // stops the body.
      applied = GetExternalForce(0.0f);
      break;
  }
  if (rb) rb->SetVelocity(applied);
  return true;
}
