/*
 * Throws a whole volley of blades in one frame whenever the cast timer is due. The stats and
 * upgrades set here are combined at the throw, and each blade gets its own copy through Init, so
 * later upgrades affect only later volleys.
 */
#include "game/spells/rebound/JudgementBase.h"

#include "engine/core/ClassRegistry.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/rebound/Judgement.h"
#include "game/spells/rebound/ReboundTalent.h"

EMBER_REGISTER_COMPONENT(JudgementBase, "JudgementBase")
// A blade turns once at most: with more turns allowed it would fly on for ever.
EMBER_SPELL_STATS_CHECKS(JudgementBase, {.travelSpeed = true, .bounds = {{&SpellStatsData::bounces, "bounces", 0, 1}}})

void JudgementBase::SetStats() {
  if (!CopyFlightStats()) return;
  amount = spellStatsData->amount;
  maxBounces = spellStatsData->bounces;
}

void JudgementBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = Step(index);
  if (!step) return;
  if (index == 0) {
    amount += step->extraAmount;
  } else if (index == 1) {
    rangeMod += step->rangeMod;
    damageMod += step->damageMod;
  }
}

void JudgementBase::OnFinal() {
  // Set, not multiplied, so it stays 2 if this runs again.
  amountMod = 2;
  final = true;
}

int JudgementBase::GetAmount() const {
  return SetBonusRebound::Electrician() * (amount + NeutralManager::ExtraAmount()) * amountMod;
}

void JudgementBase::Update() {
  if (CastDue(timer, dualWield)) Shoot();
}

void JudgementBase::Shoot() {
  dualWield = !dualWield;
  PlaySound(0);
  const int n = GetAmount();
  const float walk = PlayerStaticData::WalkAngle();
  for (int i = 0; i < n; ++i) {
    // Multiplying before dividing keeps whole degrees close to even: seven blades stand at 0, 51,
    // 102 and so on. Otherwise the fan is centred on the walking direction: four blades stand at
    // -22.5, -7.5, 7.5 and 22.5.
    const float offset = final ? static_cast<float>(i * 360 / n)
                               : (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * kFanStep;
    // In the final form a blade of 20 damage deals 15; with twice the blades the volley's total is
    // 1.5 times as high.
    Throw<Judgement>(transform().position(), offset + walk)
        .Init(GetDamage() * (final ? kFinalDamage : 1.0f), GetSpeed(), GetRange(dualWield), GetSize(), maxBounces,
              final, *this);
  }
  ReboundTalent::OnShoot();
}
