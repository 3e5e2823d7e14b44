/*
 * Holds an enemy in the Stunned state for a time that shrinks with the stuns already taken.
 * ApplyStun shortens and compares the duration before it commits; Remove ends the hold but keeps
 * the count, which only Reset clears.
 */
#include "game/enemies/statuses/StunnedStatus.h"

#include "game/enemies/EnemyEffects.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/run/startup/RunReset.h"

namespace {

engine::ParticleSystem* Particles(const EnemyStatusManager& esm) {
  EnemyEffects* e = esm.Effects();
  return e ? e->stun.get() : nullptr;
}

}  // namespace

void StunnedStatus::ApplyStun(float duration, float damage) {
  if (!EnemyActive() || stunAmount >= kMaxStuns) return;
  if (!hasReference) {
    hasReference = true;
    Join();
    StartCountdown([this] { Countdown(); });
  }
  // Uses the count before this stun: a 2 s stun lasts 2 s at first, then 1.6 s, and 0.67 s as the
  // ninth.
  duration /= 1.0f + 0.25f * static_cast<float>(stunAmount);
  // Returning here leaves no half-started stun, since a running one has already joined.
  if (isStunned && duration < stunTimer + 0.1f) return;
  stunTimer = duration;
  ++stunAmount;
  isStunned = true;
  Show(Particles(esm));
  if (EnemyState* state = esm.State()) state->EnterState(EnemyState::State::Stunned, kIdentifier);
  OnStunAction(*this, damage);
}

void StunnedStatus::Countdown() {
  if (isStunned && RunOut(stunTimer)) Remove();
}

void StunnedStatus::Remove() {
  if (!isStunned) return;
  hasReference = false;
  Leave();
  StopCountdown();
  isStunned = false;
  Hide(Particles(esm));
  if (EnemyState* state = esm.State()) state->ExitState(kIdentifier);
}

void StunnedStatus::Reset() {
  Remove();
  stunAmount = 0;
  stunTimer = 0.0f;
}

// Talents fill these hooks anew in every run.
EMBER_RUN_RESET([] { StunnedStatus::OnStunAction.Clear(); })
