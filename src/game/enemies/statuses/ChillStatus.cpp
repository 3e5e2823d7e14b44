/*
 * Runs an enemy's chill from the first stack to its end by decay, freezing or reset. ApplyChill
 * joins the manager and starts the countdown; each tick fires OnUpdate first and then decays the
 * stacks, or adds one under permafrost. Whenever stacks are added, the frozen status is asked
 * whether they now suffice, so the threshold is not tested here.
 */
#include "game/enemies/statuses/ChillStatus.h"

#include <cmath>

#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/EnemyColor.h"
#include "game/enemies/EnemyEffects.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/enemies/statuses/FrozenStatus.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/talents/FrostTalent.h"

namespace {

constexpr float kDeepFreezeFloor = 10.0f;
const engine::Color kSnapColor(97 / 255.0f, 211 / 255.0f, 1.0f, 1.0f);

engine::ParticleSystem* Frost(const EnemyStatusManager& esm) {
  EnemyEffects* e = esm.Effects();
  return e ? e->chill.get() : nullptr;
}

FrozenStatus* Freeze(const EnemyStatusManager& esm) { return esm.frozenStatusS.get(); }

bool Alive(const EnemyStatusManager& esm) {
  const EnemyStats* s = esm.Stats();
  return s && !s->dead;
}

}  // namespace

ChillStatus::ChillStatus(EnemyStatusManager& owner) : EnemyStatusBase(owner), chillTimer(FrostTalent::FrozenTime()) {}

void ChillStatus::ApplyChill(int amount) {
  FrozenStatus* frozen = Freeze(esm);
  if (!EnemyActive() || (frozen && frozen->IsFrozen())) return;
  const int f = FrostTalent::GetChillAmountMod();
  if (!isChilled) {
    if (EnemyColor* c = esm.Color()) c->AddColor(EnemyColor::StatusEffects::Chill, false);
    Join();
    // Only the first application sets this up; later ones add stacks and leave the running timer
    // alone.
    StartCountdown([this] { Countdown(); });
    isChilled = true;
    Show(Frost(esm));
    FrostTalent::AddToChilledList(*this, false);
  }
  chillStacks += static_cast<float>(amount * f);
  // After the stacks are added, so that the new ones count toward the freeze.
  if (frozen) frozen->BecomeFrozen(true);
}

void ChillStatus::Countdown() {
  chillTimer -= TimeManager::IN_GAME_DELTA_TIME();
  if (chillTimer > 0.0f) return;
  // Set before the handlers run, so a reset made by one of them is not overwritten.
  chillTimer = FrostTalent::ChillTickTime();
  OnUpdate(*this);
  // A handler that killed or froze the enemy has ended this chill: the tick stops.
  if (!isChilled || !Alive(esm)) return;
  if (FrostTalent::Permafrost()) {
    // Replaces the usual tick time: permafrost gains one stack per in-game second and skips the
    // decay.
    chillTimer = 1.0f;
    chillStacks += 1.0f;
    if (FrozenStatus* frozen = Freeze(esm)) frozen->BecomeFrozen(true);
    return;
  }
  // Loses a tenth plus one, rounded down: 25 stacks lose 3 and become 22, 5 lose 1 and become 4.
  // At least one goes each tick, so a chill without a floor runs out.
  chillStacks -= std::floor(chillStacks * 0.1f + 1.0f);
  if (FrostTalent::GetDeepFreeze() && chillStacks < kDeepFreezeFloor) {
    // Ten stacks would drop to 8 and are lifted back to 10, so this chill does not fade by decay.
    chillStacks = kDeepFreezeFloor;
  } else if (chillStacks <= 0.0f) {
    Remove();
  }
}

int ChillStatus::GetChillStacks() const { return static_cast<int>(std::nearbyint(chillStacks)); }

void ChillStatus::Frostbite() {
  EnemyStats* stats = esm.Stats();
  if (!stats || !Alive(esm)) return;
  // 50 stacks make a share of 0.1.
  stats->TakePercentageDamage(chillStacks * FROST_BITE_AMOUNT, FrostTalent::FrostBiteData());
}

void ChillStatus::FourthDegree() {
  EnemyStats* stats = esm.Stats();
  if (!stats || !Alive(esm)) return;
  if (ExtentionMethods::PercentCheck(chillStacks * FROST_BITE_AMOUNT)) {
    stats->InstantDeath(FrostTalent::FourthDegreeData(), "SNAP", kSnapColor);
  }
}

void ChillStatus::Remove() {
  // Also keeps an enemy that is not chilled from being taken off the frost talent's list again.
  if (!isChilled) return;
  if (EnemyColor* c = esm.Color()) c->RemoveColor(EnemyColor::StatusEffects::Chill);
  Leave();
  StopCountdown();
  chillStacks = 0.0f;
  isChilled = false;
  Hide(Frost(esm));
  FrostTalent::AddToChilledList(*this, true);
}

void ChillStatus::Reset() {
  Remove();
  // Remove leaves the timer where it stood; only a reset gives the next life a full first wait.
  chillTimer = FrostTalent::FrozenTime();
}

// Talents fill these hooks anew in every run.
EMBER_RUN_RESET([] { ChillStatus::OnUpdate.Clear(); })
