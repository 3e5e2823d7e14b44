/*
 * Casts Smite fields, either as a fan towards the closest enemy or in random directions for a
 * ragnarök cast. SetStats loads the base values, and the upgrades gather in modifiers that the
 * getters apply when a field is sent. Send places one field and passes it the current values, so a
 * later upgrade does not alter fields already flying. SetStats also writes amount, so it has to
 * come before OnFinal, whose count it would otherwise replace.
 */
#include "game/spells/radial/SmiteBase.h"

#include "engine/core/ClassRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/random/Random.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/missile/UpgradeStep.h"
#include "game/spells/radial/Smite.h"

EMBER_REGISTER_COMPONENT(SmiteBase, "SmiteBase")
// What it divides by or waits on, checked when its spell loads.
EMBER_SPELL_STATS_CHECKS(SmiteBase, {.attackSpeedSteps = {2},
                                     .positive = {StatTypes::TickRate, StatTypes::TimeActive},
                                     .divisors = {{&SpellUpgradeData::tickRateMod, "tickRateMod", 0},
                                                  {&SpellUpgradeData::travelSpeedMod, "travelSpeedMod", 1}},
                                     .amount = true})

void SmiteBase::SetStats() {
  if (!spellStatsData) return;
  damage = spellStatsData->damage;
  speed = spellStatsData->travelSpeed;
  attackSpeed = spellStatsData->attackSpeed;
  tickRate = spellStatsData->tickRate;
  amount = spellStatsData->amount;
  timeActive = spellStatsData->timeActive;
}

void SmiteBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = UpgradeStep(spellStatsData, index);
  if (!step) return;
  if (index == 0) {
    tickMod += step->tickRateMod;
  } else if (index == 1) {
    damageMod += step->damageMod;
    // This modifier is a divisor, so the step that raises the damage also slows the fields.
    negativeSpeedMod += step->travelSpeedMod;
  } else if (index == 2) {
    attackSpeedMod += step->attackSpeedMod;
  }
}

void SmiteBase::OnFinal() {
  amount = kFinalAmount;
  final = true;
  damageMod *= kFinalDamage;
}

// Both factors shorten the wait between ticks: a rate of 1 second with a tickMod of 1.25 and a
// player total of 1 gives 0.8 seconds.
float SmiteBase::GetTickRate() { return tickRate / (tickMod * PlayerTotal(ModManager::ModType::AttackSpeed)); }

float SmiteBase::GetSpeed() { return RadialBase::GetSpeed() / negativeSpeedMod; }

// The extra amount is added to the final form's count too.
int SmiteBase::GetAmount() const { return amount + NeutralManager::ExtraAmount(); }

void SmiteBase::Send(engine::Vector3 dir, float size) {
  const engine::Vector3 at = transform().position();
  Smite& smite = Place<Smite>(at);
  smite.Init(dir, GetDamage(), GetSpeed(), timeActive, size, GetTickRate(), final);
  SetBonusRadial::BiologistSpawn(&smite, at);
}

void SmiteBase::Spawn(bool ragnarok) {
  if (ragnarok) {
    // It needs no target: the fields go every way.
    PlaySound(0);
    // This loop counts the plain amount, without the extra that GetAmount adds.
    for (int i = 0; i < amount; ++i) {
      const engine::Vector2 d = engine::Vector2{1.0f, 1.0f}.Rotated(static_cast<float>(engine::Random::Range(0, 360)));
      Send({d.x, d.y, 0.0f}, GetSize() * ragnarokSize);
    }
    return;
  }
  const engine::Vector3 at = transform().position();
  engine::Ref<engine::GameObject> target;
  if (!GlobalEntitiesManager::GetClosestEnemy(target, at) || !target) {
    // With no target the timer is set to kRetry, so the next attempt does not wait a whole
    // interval.
    timer = kRetry;
    return;
  }
  PlaySound(0);
  const int n = GetAmount();
  if (n <= 0) return;
  const engine::Vector3 to = target->transform().position();
  const engine::Vector2 d = engine::Vector2{to.x - at.x, to.y - at.y}.normalized();
  for (int i = 0; i < n; ++i) {
    // Subtracting half of n - 1 centres the fan: three fields turn by -30, 0 and 30 degrees, two
    // by -15 and 15, so an even count sends none straight at the target.
    const float turn = (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * kFanStep;
    const engine::Vector2 r = d.Rotated(turn);
    Send({r.x, r.y, 0.0f}, GetSize());
  }
}
