/*
 * Keeps the knights' raw stats apart from their multipliers, and the getters join the two at each
 * call. An upgrade therefore only changes multipliers and then pushes fresh results to the living
 * knights, while a new knight gets the same results in its Init. Each frame asks the placement
 * helper whether a knight is due, and a failed placement shortens the wait by writing the timer
 * itself.
 */
#include "game/spells/summon/KnightBase.h"

#include <stdexcept>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/missile/UpgradeStep.h"
#include "game/spells/summon/Knight.h"
#include "game/spells/summon/SummonUnits.h"
#include "game/spells/summon/SummonTalent.h"

EMBER_REGISTER_COMPONENT(KnightBase, "KnightBase")
// Step 2 speeds the cooldown and the swings up: its sum divides both.
EMBER_SPELL_STATS_CHECKS(KnightBase, {.attackSpeedSteps = {2}, .positive = {StatTypes::Cooldown, StatTypes::Health}})

void KnightBase::SetStats() {
  if (!spellStatsData) return;
  damage = spellStatsData->damage;
  speed = spellStatsData->travelSpeed;
  range = spellStatsData->range;
  // Read, not used: a knight's swings keep their own rhythm.
  attackSpeed = spellStatsData->attackSpeed;
  health = spellStatsData->health;
  cooldown = spellStatsData->cooldown;
  amount = spellStatsData->amount;
  newAmount = amount;
  // Read once, here: a later change to the hero's multiplier reaches knights only when the stats
  // are set again. With no hero the value stays as it was, 1 at first.
  if (PlayerHealth* hero = PlayerStaticData::PlayerHealth()) baseHealthMod = hero->GetMaxHealthMod(true);
}

void KnightBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = UpgradeStep(spellStatsData, index);
  if (!step) return;
  switch (index) {
    case 0:
      amount += step->extraAmount;
      // Clears the running wait, so the larger count need not sit out the rest of a cooldown.
      timer = 0.0f;
      break;
    case 1:
      // Steps add to a multiplier that starts at 1: a step of 0.5 gives 1.5 times the health, and
      // another 0.5 gives 2 times, not 2.25.
      healthMod += step->healthMod;
      damageMod += step->damageMod;
      break;
    case 2:
      speedMod += step->travelSpeedMod;
      attackSpeedMod += step->attackSpeedMod;
      break;
    default: break;
  }
  UpdateCurrentKnightsStats();
}

void KnightBase::OnFinal() {
  final = true;
  for (const engine::Ref<Summon>& unit : summons) {
    // The cast gives null for an empty reference as well as for another kind of summon, so both
    // are skipped. Knights placed later get the final form from the flag passed to Init.
    if (auto* knight = dynamic_cast<Knight*>(unit.get())) knight->MakeFinal();
  }
}

float KnightBase::GetCooldown() {
  // The rates multiply and then divide: a base of 10 with a player total of 1.25, an own
  // multiplier of 1.6 and a spawn rate of 1 gives 10 / 2 = 5 seconds.
  return cooldown / (PlayerTotal(ModManager::ModType::AttackSpeed) * attackSpeedMod * SummonTalent::GetSpawnRate());
}

float KnightBase::GetHealth() { return health * healthMod * baseHealthMod * SummonTalent::GetHealthAndDuration(); }

float KnightBase::GetAttackSpeedMod() { return attackSpeedMod * PlayerTotal(ModManager::ModType::AttackSpeed); }

void KnightBase::Update() {
  if (!SummonPlacement::Due(*this)) return;
  // The bound is drawn again before each pass: with the god king, one more half of the time.
  for (int i = 0; i < SetBonusSummon::GodKingAmount(1); ++i) Spawn();
}

void KnightBase::Spawn() {
  engine::Vector3 at;
  if (!spellTemplate.valid() || !SummonPlacement::FindFreePoint(transform().position(), kReach, at)) {
    // Also the path for a template that isn't valid. Without this write a failed attempt would not
    // get its short retry.
    timer = kRetry;
    return;
  }
  PlaySound(0);
  Knight* knight = &SummonPlacement::Make<Knight>(*this, at, holder, kHolder, "knight");
  // The callbacks below can run long after this call, so they hold a reference they test first
  // instead of a bare this.
  engine::Ref<KnightBase> self(this);
  knight->attackSound = [self] {
    if (self) self->PlayAttackSound();
  };
  float size = 1.0f, move = 1.0f, attack = 1.0f;
  engine::Color tint = engine::Color::white();
  // Has to run before Init, which takes the results: the talent changes these values in place, and
  // 1 and white leave the knight as the spell made it.
  SummonTalent::OnSpawn(*knight, size, move, attack, tint);
  knight->Init(GetHealth(), GetDamage(), GetSpeed() * move, GetAttackSpeedMod() * attack, GetRange(), GetSize() * size,
               [self](Knight& k) {
                 if (self) self->OnDead(k);
               },
               final, tint);
}

void KnightBase::UpdateCurrentKnightsStats() {
  for (const engine::Ref<Summon>& unit : summons) {
    if (auto* knight = dynamic_cast<Knight*>(unit.get())) {
      knight->UpdateStats(GetHealth(), GetDamage(), GetSpeed(), GetAttackSpeedMod(), GetRange(), GetSize());
    }
  }
}
