/*
 * Counts arcane stacks, turns the fourth into a snare and keeps two damage-taken modifiers in step
 * with both. The hooks decide what an application does: ApplyArcaneStacks only joins the active
 * set and fires one, and a handler has to call AimLower for a stack to count. A running snare is
 * timed by the manager's per-frame event.
 */
#include "game/enemies/statuses/ArcaneStackStatus.h"

#include "game/enemies/EnemyEffects.h"
#include "game/enemies/EnemyModManager.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/run/mods/Mod.h"
#include "game/run/startup/RunReset.h"

namespace {

engine::ParticleSystem* Particles(const EnemyStatusManager& esm) {
  EnemyEffects* e = esm.Effects();
  return e ? e->snare.get() : nullptr;
}

void Register(const EnemyStatusManager& esm, const std::shared_ptr<Mod>& mod) {
  if (EnemyModManager* mm = esm.Mods()) mm->SetMod(mod, ModManager::ModType::DamageTaken);
}

}  // namespace

ArcaneStackStatus::ArcaneStackStatus(EnemyStatusManager& owner)
    : EnemyStatusBase(owner),
      arcaneWeakness(Mod::Make(1.0f, "Arcane Weakness", Mod::ModType::HeroTalent)),
      redCard(Mod::Make(1.0f, "Red Card", Mod::ModType::HeroTalent)) {
  // Last, so that handlers find both modifiers built and can register them at once.
  OnCreate(*this);
}

void ArcaneStackStatus::ArcaneWeakness() {
  weaknessRegistered_ = true;
  Register(esm, arcaneWeakness);
}

void ArcaneStackStatus::RedCard() {
  redCardRegistered_ = true;
  Register(esm, redCard);
}

void ArcaneStackStatus::OnEnable() {
  // The flags remember what was registered once, so a later life needs no second OnCreate.
  if (weaknessRegistered_) Register(esm, arcaneWeakness);
  if (redCardRegistered_) Register(esm, redCard);
}

void ArcaneStackStatus::ApplyArcaneStacks() {
  if (!EnemyActive()) return;
  if (!hasReference) {
    Join();
    hasReference = true;
  }
  OnApplyStacks(*this);
}

void ArcaneStackStatus::UpdateArcaneWeakness() {
  // Three stacks give 1.45. During a snare the amount stays as it was, although the stacks are
  // back at zero.
  if (!isSnared) arcaneWeakness->SetAmount(1.0f + 0.15f * static_cast<float>(stacks));
}

void ArcaneStackStatus::AimLower() {
  if (isSnared) return;
  if (++stacks < kSnareStacks) return;
  // Successive snares of one life last 3, 2, 1.5 and 1.2 seconds.
  snareTimer = 3.0f / (1.0f + 0.5f * static_cast<float>(snareAmount));
  ++snareAmount;
  isSnared = true;
  StartCountdown([this] { Countdown(); });
  stacks = 0;
  redCard->SetAmount(1.5f);
  // Reads isSnared, so the flag must be set before this call, and cleared before the one in
  // RemoveSnare.
  esm.UpdateMass();
  Show(Particles(esm), true);
  if (EnemyState* state = esm.State()) state->EnterState(EnemyState::State::Snared, kIdentifier);
}

void ArcaneStackStatus::Countdown() {
  if (isSnared && RunOut(snareTimer)) RemoveSnare();
}

void ArcaneStackStatus::RemoveSnare() {
  if (!isSnared) return;
  redCard->SetAmount(1.0f);
  isSnared = false;
  esm.UpdateMass();
  Hide(Particles(esm));
  if (EnemyState* state = esm.State()) state->ExitState(kIdentifier);
  StopCountdown();
}

void ArcaneStackStatus::Remove() { OnRemoveStacks(*this); }

void ArcaneStackStatus::Reset() {
  // Kept because the flag is cleared before the hook runs; a second reset then fires no hook.
  const bool wasActive = hasReference;
  snareAmount = 0;
  stacks = 0;
  hasReference = false;
  Leave();
  if (wasActive) Remove();
  RemoveSnare();
  snareTimer = 0.0f;
  arcaneWeakness->SetAmount(1.0f);
}

// Talents fill these hooks anew in every run.
EMBER_RUN_RESET([] {
  ArcaneStackStatus::OnCreate.Clear();
  ArcaneStackStatus::OnApplyStacks.Clear();
  ArcaneStackStatus::OnRemoveStacks.Clear();
})
