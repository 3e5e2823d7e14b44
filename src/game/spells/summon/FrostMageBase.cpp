/*
 * Places frost mages and works out the numbers they are given. SetStats loads the base values, and
 * OnUpgrade and OnFinal change modifiers or the final flag without touching the living mages.
 * Update leaves the timing to SummonPlacement and calls Spawn when a mage is due. Spawn reads the
 * getters at that moment, so an upgrade shows from the next mage on.
 */
#include "game/spells/summon/FrostMageBase.h"

#include <stdexcept>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/spells/missile/UpgradeStep.h"
#include "game/spells/summon/FrostMage.h"
#include "game/spells/summon/SummonTalent.h"
#include "game/spells/summon/SummonUnits.h"

EMBER_REGISTER_COMPONENT(FrostMageBase, "FrostMageBase")
// The cooldown is the wait between mages; the lifetime (times step 1's factor) is what a
// mage's bar divides by.
EMBER_SPELL_STATS_CHECKS(FrostMageBase, {.positive = {StatTypes::Cooldown, StatTypes::TimeActive},
                                         .divisors = {{&SpellUpgradeData::timeActiveMod, "timeActiveMod", 1}}})

void FrostMageBase::SetStats() {
  if (!spellStatsData) return;
  damage = spellStatsData->damage;
  attackSpeed = spellStatsData->attackSpeed;
  amount = spellStatsData->amount;
  timeAlive = spellStatsData->timeActive;
  cooldown = spellStatsData->cooldown;
  chillAmount = spellStatsData->chillApplied;
  newAmount = amount;
}

void FrostMageBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = UpgradeStep(spellStatsData, index);
  if (!step) return;
  switch (index) {
    case 0: sizeMod += step->sizeMod; break;
    // Added to a factor that starts at 1, so a step of 0.25 makes lifetimes 1.25 times as long.
    case 1: durationMod += step->timeActiveMod; break;
    case 2:
      damageMod += step->damageMod;
      extraChillAmount = step->extraChillApplied;
      break;
    default: break;
  }
}

void FrostMageBase::OnFinal() { final = true; }

float FrostMageBase::GetCooldown() {
  // A larger total means a shorter wait: 12 seconds with totals of 1.5 and 2 become 12 / 3 = 4.
  return cooldown / (PlayerTotal(ModManager::ModType::AttackSpeed) * SummonTalent::GetSpawnRate());
}

float FrostMageBase::GetDuration() { return timeAlive * SummonTalent::GetHealthAndDuration() * durationMod; }

void FrostMageBase::Update() {
  if (SummonPlacement::Due(*this)) Spawn();
}

void FrostMageBase::Spawn() {
  PlaySound(0);
  engine::Vector3 at;
  if (!spellTemplate.valid() || !SummonPlacement::FindFreePoint(transform().position(), kReach, at)) return;
  FrostMage* mage = &SummonPlacement::Make<FrostMage>(*this, at, holder, kHolder, "frost mage");
  float size = 1.0f, move = 1.0f, attack = 1.0f;
  engine::Color tint = engine::Color::white();
  // OnSpawn takes a movement factor as well, but it is not passed on, since a frost mage stands
  // still.
  SummonTalent::OnSpawn(*mage, size, move, attack, tint);
  // Both callbacks check this Ref before use, because a mage can still be pulsing or dying after
  // its caster has gone.
  engine::Ref<FrostMageBase> self(this);
  mage->Init(GetDamage(), GetAttackSpeed() * attack, GetDuration(), GetSize() * size, GetChillApplied(),
             [self](FrostMage& m) {
               if (self) self->OnDead(m);
             },
             final,
             [self] {
               if (self) self->PlayAttackSound();
             },
             tint);
}
