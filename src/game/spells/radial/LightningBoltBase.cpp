/*
 * Turns one cast into a timed run of lightning strikes. SetStats loads the base values, OnUpgrade
 * adds to them, and Strikes places the bolts from a coroutine that rereads the caster's count,
 * damage and size as it goes, so a change during a cast reaches its remaining strikes. The
 * coroutine holds its caster through a Ref, because the caster can disappear while it waits.
 */
#include "game/spells/radial/LightningBoltBase.h"

#include "engine/core/ClassRegistry.h"
#include "engine/random/Random.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/skills/talents/StormTalent.h"
#include "game/spells/missile/UpgradeStep.h"
#include "game/spells/radial/LightningBolt.h"

EMBER_REGISTER_COMPONENT(LightningBoltBase, "LightningBoltBase")
// What it divides by or waits on, checked when its spell loads.
EMBER_SPELL_STATS_CHECKS(LightningBoltBase, {.attackSpeedSteps = {1}, .amount = true})

void LightningBoltBase::SetStats() {
  if (!spellStatsData) return;
  damage = spellStatsData->damage;
  attackSpeed = spellStatsData->attackSpeed;
  amount = spellStatsData->amount;
}

void LightningBoltBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = UpgradeStep(spellStatsData, index);
  if (!step) return;
  if (index == 0) {
    // Added to amount itself, so a later SetStats would wipe the extra strikes.
    amount += step->extraAmount;
  } else if (index == 1) {
    damageMod += step->damageMod;
    attackSpeedMod += step->attackSpeedMod;
  }
}

int LightningBoltBase::GetAmount() const {
  int m = 1;
  // Called before the return because it can change m, the factor on the whole sum: amount 2, extra
  // 1, s 1 and m 2 give 8 strikes.
  const int s = StormTalent::GetExtraStrikes(m);
  return m * (amount + NeutralManager::ExtraAmount() + s);
}

engine::Routine LightningBoltBase::Strikes(bool ragnarok) {
  engine::Ref<LightningBoltBase> self(this);
  GlobalEntitiesManager::EnemyList struck;
  for (int i = 0; self && i < self->GetAmount(); ++i) {
    engine::Ref<engine::GameObject> enemy;
    if (!GlobalEntitiesManager::GetRandomEnemyInRange(enemy, &struck) || !enemy) {
      if (i == 0) self->timer = kRetry;
      co_return;
    }
    struck.push_back(enemy);
    self->PlaySound(0);
    const engine::Vector3 at = enemy->transform().position();
    LightningBolt& strike = self->Place<LightningBolt>(at);
    strike.Init(self->GetDamage(), self->GetSize() * SizeFactor(ragnarok), self->final);
    SetBonusRadial::BiologistSpawn(&strike, at);
    // With 4 strikes the wait is 0.5 to 0.7 seconds over 4, so 0.125 to 0.175.
    const float wait = (kSpread + engine::Random::Range(-kJitter, kJitter)) / static_cast<float>(self->GetAmount());
    co_await TimeManager::WaitForInGameSeconds(wait);
  }
}
