/*
 * Casts the Searing Arc at intervals and keeps its upgraded stats. SetStats loads the base values,
 * OnUpgrade and OnFinal add to them, and Shoot reads the sums through the getters. Arcs already
 * thrown keep the values they got in Init.
 */
#include "game/spells/rebound/SearingArcBase.h"

#include "engine/core/ClassRegistry.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/rebound/ReboundTalent.h"
#include "game/spells/rebound/SearingArc.h"

EMBER_REGISTER_COMPONENT(SearingArcBase, "SearingArcBase")
// A sweep at speed 0 would never end.
EMBER_SPELL_STATS_CHECKS(SearingArcBase, {.travelSpeed = true})

void SearingArcBase::SetStats() {
  if (!CopyFlightStats()) return;
  stunDuration = spellStatsData->stunDuration;
  burnAmount = spellStatsData->burnApplied;
  amount = spellStatsData->amount;
}

void SearingArcBase::Initialize(const SpellSkill& data) {
  ReboundBase::Initialize(data);
  AddLevel();
}

void SearingArcBase::OnUpgrade(int index) {
  if (const SpellUpgradeData* step = Step(index)) {
    if (index == 0) {
      stunDurationMod += step->stunDurationMod;
    } else if (index == 1) {
      rangeMod += step->rangeMod;
      sizeMod += step->sizeMod;
    } else if (index == 2) {
      damageMod += step->damageMod;
      extraBurn += step->extraBurnApplied;
    }
  }
  // Runs even when no upgrade data exists for the index.
  AddLevel();
}

void SearingArcBase::OnFinal() {
  final = true;
  amount += 1;
  AddLevel();
}

// The factor also multiplies the extra amount: with factor 2, amount 2 and 1 extra, six arcs are
// cast.
int SearingArcBase::GetAmount() const { return SetBonusRebound::Electrician() * (amount + NeutralManager::ExtraAmount()); }

void SearingArcBase::Update() {
  if (CastDue(timer, dualWield)) Shoot();
}

void SearingArcBase::Shoot() {
  // Flipped before GetRange reads it, so the first cast uses true.
  dualWield = !dualWield;
  PlaySound(0);
  const int n = GetAmount();
  // With an amount of 0 the body never runs, and neither does its division by n.
  for (int i = 0; i < n; ++i) {
    // Whole degrees, rounded towards zero: seven arcs lie at 0, 51, 102, 154, 205, 257, 308.
    const int offset = i * 360 / n;
    Throw<SearingArc>(transform().position(), 0.0f)
        .Init(GetDamage(), GetSpeed(), GetRange(dualWield), GetSize(), GetStunDuration(), GetBurnAmount(),
              static_cast<float>(offset), final);
  }
  ReboundTalent::OnShoot();
}
