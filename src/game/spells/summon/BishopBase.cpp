/*
 * Feeds a capped group of bishops. The stats asset and the upgrades set the numbers, Update asks
 * SummonPlacement::Due whether a bishop is due, and Spawn then builds one and hands it its values
 * and callbacks. A bishop keeps its own copies of those values, so OnUpgrade and OnFinal walk the
 * summons list to bring the living ones up to date. Attack speed is held as seconds between
 * attacks, so a smaller value is faster.
 */
#include "game/spells/summon/BishopBase.h"

#include "engine/core/ClassRegistry.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/spells/missile/UpgradeStep.h"
#include "game/spells/summon/Bishop.h"
#include "game/spells/summon/SummonTalent.h"
#include "game/spells/summon/SummonUnits.h"

EMBER_REGISTER_COMPONENT(BishopBase, "BishopBase")
// The cooldown is the wait between bishops; a cast paces its animation by the attack interval,
// which step 2's sum divides.
EMBER_SPELL_STATS_CHECKS(BishopBase, {.attackSpeedSteps = {2}, .positive = {StatTypes::Cooldown}})

void BishopBase::SetStats() {
  if (!spellStatsData) return;
  damage = spellStatsData->damage;
  attackSpeed = spellStatsData->attackSpeed;
  amount = spellStatsData->amount;
  speed = spellStatsData->travelSpeed;
  timeAlive = spellStatsData->timeActive;
  cooldown = spellStatsData->cooldown;
  projectiles = spellStatsData->projectiles;
  // Seeds the cap before the first spawn; at 0 no count of living bishops would be below it and
  // the cooldown would not run.
  newAmount = amount;
}

void BishopBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = UpgradeStep(spellStatsData, index);
  if (!step) return;
  switch (index) {
    case 0: extraProjectiles += step->extraProjectiles; break;
    case 1:
      damageMod += step->damageMod;
      durationMod += step->timeActiveMod;
      break;
    case 2: attackSpeedMod += step->attackSpeedMod; break;
    default: return;
  }
  // The living bishops take the new values; a charged-up one's quicker casts end with it.
  for (const engine::Ref<Summon>& unit : summons) {
    // An empty reference or another kind of summon casts to null and is skipped. The bishop's age
    // is left alone, so a longer duration adds just the difference to the life it has left.
    if (auto* bishop = dynamic_cast<Bishop*>(unit.get())) {
      bishop->damage = GetDamage();
      bishop->attackSpeed = GetAttackSpeed();
      bishop->duration = GetDuration();
      bishop->projectiles = GetProjectiles();
    }
  }
}

void BishopBase::OnFinal() {
  final = true;
  for (const engine::Ref<Summon>& unit : summons) {
    if (auto* bishop = dynamic_cast<Bishop*>(unit.get())) bishop->SetFinal();
  }
}

float BishopBase::GetCooldown() {
  // Both factors shorten the wait: 10 s with an attack-speed total of 1.25 and a spawn rate of 1
  // gives 8 s.
  return cooldown / (PlayerTotal(ModManager::ModType::AttackSpeed) * SummonTalent::GetSpawnRate());
}

float BishopBase::GetDuration() { return timeAlive * SummonTalent::GetHealthAndDuration() * durationMod; }

void BishopBase::Update() {
  if (SummonPlacement::Due(*this)) Spawn();
}

void BishopBase::Spawn() {
  PlaySound(0);
  engine::Vector3 at;
  if (!spellTemplate.valid() || !SummonPlacement::FindFreePoint(transform().position(), kReach, at)) return;
  Bishop* bishop = &SummonPlacement::Make<Bishop>(*this, at, holder, kHolder, "bishop");
  // Neutral factors, so a talent that leaves them alone changes nothing in the products below.
  float size = 1.0f, move = 1.0f, attack = 1.0f;
  engine::Color tint = engine::Color::white();
  SummonTalent::OnSpawn(*bishop, size, move, attack, tint);
  // The bishop may outlive this caster, so its callbacks hold a Ref and test it before they call
  // back.
  engine::Ref<BishopBase> self(this);
  bishop->Init(GetDamage(), GetAttackSpeed() * attack, GetSize() * size, GetSpeed() * move, GetDuration(),
               GetProjectiles(),
               [self](Bishop& b) {
                 if (self) self->OnDead(b);
               },
               final,
               [self] {
                 if (self) self->PlayAttackSound();
               },
               [self] {
                 if (self) self->PlayFinalSound();
               },
               tint);
}
