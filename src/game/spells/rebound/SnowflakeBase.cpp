/*
 * Casts snowflakes in a ring that starts at the player's walking direction. Upgrades add to the
 * amount, cast rate, damage and chill, and each cast hands the current totals to its flakes
 * through Snowflake::Init. The final form is only a flag here; the flake itself acts on it.
 */
#include "game/spells/rebound/SnowflakeBase.h"

#include "engine/core/ClassRegistry.h"
#include "engine/random/Random.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/rebound/ReboundTalent.h"
#include "game/spells/rebound/Snowflake.h"

EMBER_REGISTER_COMPONENT(SnowflakeBase, "SnowflakeBase")
// The circle is divided by the amount; a flake without speed never comes back.
EMBER_SPELL_STATS_CHECKS(SnowflakeBase, {.attackSpeedSteps = {1}, .amount = true, .travelSpeed = true})

void SnowflakeBase::SetStats() {
  if (!CopyFlightStats()) return;
  chillApplied = spellStatsData->chillApplied;
  amount = spellStatsData->amount;
}

void SnowflakeBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = Step(index);
  if (!step) return;
  if (index == 0) {
    amount += step->extraAmount;
  } else if (index == 1) {
    attackSpeedMod += step->attackSpeedMod;
  } else if (index == 2) {
    damageMod += step->damageMod;
    extraChillApplied += step->extraChillApplied;
  }
}

void SnowflakeBase::OnFinal() { final = true; }

// Can exceed `amount`, through the extra amount or the factor, which matters for the directions in
// Shoot.
int SnowflakeBase::GetAmount() const { return SetBonusRebound::Electrician() * (amount + NeutralManager::ExtraAmount()); }

void SnowflakeBase::Update() {
  if (CastDue(timer, dualWield)) Shoot();
}

void SnowflakeBase::Shoot() {
  dualWield = !dualWield;
  PlaySound(0);
  const float walk = PlayerStaticData::WalkAngle();
  const int n = GetAmount();
  for (int i = 0; i < n; ++i) {
    // Drawn anew for each flake, so flakes that share a direction can still part.
    const int jitter = engine::Random::Range(kJitterFrom, kJitterTo);
    // Divided by its own amount only: snowflakes beyond it take the first ones' directions.
    const float rotation = walk + 360.0f / static_cast<float>(amount) * static_cast<float>(i) + static_cast<float>(jitter);
    Throw<Snowflake>(transform().position(), rotation)
        .Init(GetDamage(), GetSpeed(), GetRange(dualWield), GetSize(), GetChillAmount(), final);
  }
  // Called once per cast, after the loop, however many flakes were thrown.
  ReboundTalent::OnShoot();
}
