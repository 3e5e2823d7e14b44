/*
 * Halves move speed through one modifier object, made once per status and then registered and
 * taken off as slows come and go. ApplySlow starts or lengthens the slow; the countdown or a reset
 * ends it through Remove.
 */
#include "game/enemies/statuses/SlowStatus.h"

#include "game/enemies/EnemyColor.h"
#include "game/enemies/EnemyEffects.h"
#include "game/enemies/EnemyModManager.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/run/mods/Mod.h"

namespace {

engine::ParticleSystem* Particles(const EnemyStatusManager& esm) {
  EnemyEffects* e = esm.Effects();
  return e ? e->slow.get() : nullptr;
}

}  // namespace

SlowStatus::SlowStatus(EnemyStatusManager& owner)
    : EnemyStatusBase(owner), slowMod(Mod::Make(0.5f, "Slow effect", Mod::ModType::InGame)) {}

void SlowStatus::ApplySlow(float duration) {
  if (!EnemyActive()) return;
  if (!hasReference) {
    hasReference = true;
    Join();
    StartCountdown([this] { Countdown(); });
    if (EnemyColor* c = esm.Color()) c->AddColor(EnemyColor::StatusEffects::Arcane, false);
  }
  isSlowed = true;
  // The longer time wins and times never add up: with 3 s left, a 2 s slow changes nothing and a 5
  // s slow sets 5.
  if (duration > slowTimer) slowTimer = duration;
  Show(Particles(esm));
  if (EnemyModManager* mm = esm.Mods()) mm->SetMod(slowMod, ModManager::ModType::MoveSpeed);
}

void SlowStatus::Countdown() {
  if (isSlowed && RunOut(slowTimer)) Remove();
}

void SlowStatus::Remove() {
  if (!isSlowed) return;
  if (EnemyColor* c = esm.Color()) c->RemoveColor(EnemyColor::StatusEffects::Arcane);
  hasReference = false;
  Leave();
  StopCountdown();
  isSlowed = false;
  Hide(Particles(esm));
  if (EnemyModManager* mm = esm.Mods()) mm->RemoveMod(slowMod, ModManager::ModType::MoveSpeed);
}

void SlowStatus::Reset() {
  Remove();
  // A slow cut short leaves time behind, which would outlast a shorter slow in the next life.
  slowTimer = 0.0f;
}
