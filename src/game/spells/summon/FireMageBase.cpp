/*
 * Turns the spell's stats into fire mages and carries upgrades over to the living ones. SetStats
 * fills the base values, OnUpgrade and OnFinal change them or their modifiers, and the getters
 * combine the two whenever a number is needed. Update asks SummonPlacement whether a mage is due,
 * and Spawn then builds one and hands it finished numbers through Init. A mage holds its own
 * copies of those numbers, so later changes to damage, shots or burn have to be written into it by
 * UpdateMages.
 */
#include "game/spells/summon/FireMageBase.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "game/run/clock/TimeManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/spells/missile/UpgradeStep.h"
#include "game/spells/summon/FireMage.h"
#include "game/spells/summon/SummonTalent.h"
#include "game/spells/summon/SummonUnits.h"

EMBER_REGISTER_COMPONENT(FireMageBase, "FireMageBase")
// The cooldown is the wait between mages, the lifetime what a mage's bar divides by, and a
// cast spaces its shots by their count.
EMBER_SPELL_STATS_CHECKS(FireMageBase, {.positive = {StatTypes::Cooldown, StatTypes::TimeActive}, .projectiles = true})

void FireMageBase::SetStats() {
  if (!spellStatsData) return;
  damage = spellStatsData->damage;
  attackSpeed = spellStatsData->attackSpeed;
  amount = spellStatsData->amount;
  speed = spellStatsData->travelSpeed;
  timeAlive = spellStatsData->timeActive;
  cooldown = spellStatsData->cooldown;
  burnApplied = spellStatsData->burnApplied;
  projectiles = spellStatsData->projectiles;
  newAmount = amount;
}

void FireMageBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = UpgradeStep(spellStatsData, index);
  if (!step) return;
  switch (index) {
    case 0:
      amount += step->extraAmount;
      timer = 0.0f;
      break;
    case 1:
      damageMod += step->damageMod;
      extraBurn += step->extraBurnApplied;
      break;
    case 2: extraAttacks += step->extraProjectiles; break;
    default: return;
  }
  UpdateMages();
}

void FireMageBase::OnFinal() {
  final = true;
  damage *= kFinalDamage;
  for (const engine::Ref<Summon>& s : summons) {
    if (auto* mage = dynamic_cast<FireMage*>(s.get())) mage->SetFinal();
  }
}

void FireMageBase::UpdateMages() {
  for (const engine::Ref<Summon>& s : summons) {
    // An empty entry or another kind of summon casts to null and is passed over.
    auto* mage = dynamic_cast<FireMage*>(s.get());
    if (!mage) continue;
    mage->damage = GetDamage();
    mage->projectiles = GetNumberOfAttacks();
    mage->burnApplied = GetBurnAmount();
  }
}

float FireMageBase::GetSize() { return SummonBase::GetSize() * explosionSize; }

float FireMageBase::GetCooldown() {
  // Both bonuses shorten the wait by division: 10 seconds with totals of 1.25 and 1.6 become 10 /
  // 2 = 5.
  return cooldown / (PlayerTotal(ModManager::ModType::AttackSpeed) * SummonTalent::GetSpawnRate());
}

float FireMageBase::GetDuration() { return timeAlive * SummonTalent::GetHealthAndDuration(); }

void FireMageBase::Update() {
  if (SummonPlacement::Due(*this)) Spawn();
}

void FireMageBase::Spawn() {
  engine::Vector3 at;
  // Tested before the sound is played, so a failed placement stays silent.
  if (!spellTemplate.valid() || !SummonPlacement::FindFreePoint(transform().position(), kReach, at)) return;
  PlaySound(0);
  FireMage* mage = &SummonPlacement::Make<FireMage>(*this, at, holder, kHolder, "fire mage");
  // Factors of 1 leave the numbers as they are. The attack factor multiplies the seconds between
  // attacks, so 0.5 on 2 seconds gives an attack every second.
  float size = 1.0f, move = 1.0f, attack = 1.0f;
  engine::Color tint = engine::Color::white();
  SummonTalent::OnSpawn(*mage, size, move, attack, tint);
  // The mage stores the callbacks made from this, and they test the Ref first, so a mage that
  // outlives its caster calls nothing.
  engine::Ref<FireMageBase> self(this);
  // A charged-up mage blasts wider and throws more often, but walks no faster.
  mage->Init(GetDamage(), GetAttackSpeed() * attack, GetSize() * size, GetDuration(), GetSpeed(), GetNumberOfAttacks(),
             GetBurnAmount(),
             [self](FireMage& m) {
               if (self) self->OnDead(m);
             },
             final,
             [self] {
               if (self) self->PlayAttackSound();
             },
             tint);
}
