/*
 * Casts a series of frost patches from one coroutine. SetStats and OnUpgrade maintain the numbers,
 * and Patches reads them afresh for each patch, so an upgrade during a cast applies to the patches
 * still to come. Each patch gets its values through Init and a pointer back to this caster for its
 * pulse sound.
 */
#include "game/spells/radial/HoarfrostBase.h"

#include "engine/core/ClassRegistry.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/missile/UpgradeStep.h"
#include "game/spells/radial/Hoarfrost.h"

EMBER_REGISTER_COMPONENT(HoarfrostBase, "HoarfrostBase")
// What it divides by or waits on, checked when its spell loads.
EMBER_SPELL_STATS_CHECKS(HoarfrostBase, {.attackSpeedSteps = {2},
                                         .projectiles = true,
                                         .divisors = {{&SpellUpgradeData::tickRateMod, "tickRateMod", 1}},
                                         .amount = true})

void HoarfrostBase::SetStats() {
  // Without stats data the fields keep their present values.
  if (!spellStatsData) return;
  damage = spellStatsData->damage;
  attackSpeed = spellStatsData->attackSpeed;
  chillAmount = spellStatsData->chillApplied;
  attackAmount = spellStatsData->projectiles;
  amount = spellStatsData->amount;
}

void HoarfrostBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = UpgradeStep(spellStatsData, index);
  if (!step) return;
  // Each step adds to what is there, so applying the same index twice would count twice. An index
  // other than 0, 1 or 2 changes nothing.
  if (index == 0) {
    amount += step->extraAmount;
  } else if (index == 1) {
    tickRateMod += step->tickRateMod;
    attackAmount += step->extraProjectiles;
  } else if (index == 2) {
    attackSpeedMod += step->attackSpeedMod;
    extraChill += step->extraChillApplied;
  }
}

int HoarfrostBase::GetAmount() const { return amount + NeutralManager::ExtraAmount(); }

engine::Routine HoarfrostBase::Patches(bool ragnarok) {
  engine::Ref<HoarfrostBase> self(this);
  // Enemies already given a patch in this cast, left out of the next search. With an amount of 3
  // and two enemies in range, two patches are laid and the third attempt ends the cast.
  GlobalEntitiesManager::EnemyList covered;
  // Tests `self` first, since the caster may have gone during the wait at the end of the previous
  // round.
  for (int i = 0; self && i < self->GetAmount(); ++i) {
    // The sound goes with every attempt, the one that finds nobody included.
    self->PlaySound(0);
    engine::Ref<engine::GameObject> enemy;
    if (!GlobalEntitiesManager::GetRandomEnemyInRange(enemy, &covered) || !enemy) {
      // Only a cast that found nobody at all resets the timer to the retry time; one that runs out
      // of enemies later counts as done.
      if (i == 0) self->timer = kRetry;
      co_return;
    }
    // Copied once, so that the patch and the set bonus ally use the same spot.
    const engine::Vector3 at = enemy->transform().position();
    Hoarfrost& patch = self->Place<Hoarfrost>(at);
    patch.Init(self->GetDamage(), self->tickRateMod, self->GetSize() * SizeFactor(ragnarok), self->GetChillAmount(),
               self->final, self->attackAmount, self.get());
    covered.push_back(enemy);
    // One ally per cast, not per patch.
    if (i == 0) SetBonusRadial::BiologistSpawn(&patch, at);
    co_await TimeManager::WaitForInGameSeconds(kSpacing);
  }
}
