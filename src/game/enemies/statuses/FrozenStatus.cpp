/*
 * Starts, times and ends an enemy's freeze. BecomeFrozen trades the chill for a fixed countdown;
 * Countdown or a reset ends it through Remove, which undoes the mass and the state. isFrozen
 * guards both ends, so neither takes effect twice.
 */
#include "game/enemies/statuses/FrozenStatus.h"

#include "game/enemies/EnemyColor.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/statuses/ChillStatus.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/talents/FrostTalent.h"

void FrozenStatus::BecomeFrozen(bool needsStacks) {
  // A freeze on a frozen enemy neither restarts the timer nor counts.
  if (!EnemyActive() || isFrozen) return;
  ChillStatus* chill = esm.chillS.get();
  if (needsStacks && (!chill || chill->GetChillStacks() < FrostTalent::ChillToFreeze())) return;
  // Counted before OnFrozen, so the first freeze of a life passes 1.
  ++timesFrozen;
  if (EnemyColor* c = esm.Color()) c->RemoveColor(EnemyColor::StatusEffects::Chill);
  Join();
  StartCountdown([this] { Countdown(); });
  if (chill) chill->Remove();
  isFrozen = true;
  frozenTimer = FREEZE_TIME;
  if (EnemyStats* stats = esm.Stats()) FrostTalent::OnFrozen(*stats, timesFrozen);
  // A handler that killed the enemy has ended the freeze with its life.
  if (!isFrozen) return;
  esm.UpdateMass();
  if (EnemyState* state = esm.State()) state->EnterState(EnemyState::State::Frozen, EnemyState::kFrozenIdentifier);
}

void FrozenStatus::Countdown() {
  if (RunOut(frozenTimer)) Remove();
}

void FrozenStatus::OnDeath() {
  if (isFrozen) OnDeathAction(*this);
}

void FrozenStatus::Remove() {
  if (!isFrozen) return;
  Leave();
  StopCountdown();
  // Cleared before UpdateMass, which has to find the freeze over to give the mass back.
  isFrozen = false;
  if (EnemyState* state = esm.State()) state->ExitState(EnemyState::kFrozenIdentifier);
  esm.UpdateMass();
  if (EnemyStats* stats = esm.Stats()) FrostTalent::OnRemoveFrozen(*stats);
}

void FrozenStatus::Reset() {
  // Remove keeps timesFrozen, so only a reset starts the count again.
  Remove();
  timesFrozen = 0;
  frozenTimer = FREEZE_TIME;
}

// Talents fill these hooks anew in every run.
EMBER_RUN_RESET([] { FrozenStatus::OnDeathAction.Clear(); })
