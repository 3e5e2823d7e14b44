/*
 * Drops meteors and works out what they carry. SetStats loads the base values, and the upgrade
 * steps add to separate extras and factors that are combined when Spawn runs. The results are
 * handed to Meteor::Init at the cast, so a later upgrade leaves a falling meteor's damage, size
 * and burn as they are.
 */
#include "game/spells/radial/MeteorBase.h"

#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/spells/missile/UpgradeStep.h"
#include "game/spells/radial/Meteor.h"

EMBER_REGISTER_COMPONENT(MeteorBase, "MeteorBase")
// What it divides by or waits on, checked when its spell loads.
EMBER_SPELL_STATS_CHECKS(MeteorBase, {.intervalFactorSteps = {2}})

void MeteorBase::SetStats() {
  if (!spellStatsData) return;
  damage = spellStatsData->damage;
  attackSpeed = spellStatsData->attackSpeed;
  speed = 1.0f;
  fireDuration = spellStatsData->timeActive;
  burnApplied = spellStatsData->burnApplied;
}

void MeteorBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = UpgradeStep(spellStatsData, index);
  if (!step) return;
  if (index == 0) {
    extraDuration += static_cast<float>(step->extraTimeActive);
  } else if (index == 1) {
    damageMod += step->damageMod;
    extraBurnApplied += step->extraBurnApplied;
  } else if (index == 2) {
    sizeMod += step->sizeMod;
    // Subtracted because it scales the interval: a step of 0.2 takes the factor from 1 to 0.8, a
    // shorter wait.
    negativeAttackSpeedMod -= step->attackSpeedMod;
  }
}

void MeteorBase::OnFinal() {
  // Multiplies the upgrades already added: a damageMod of 1.2 becomes 3.6, while a later step of
  // 0.2 would add just 0.2.
  damageMod *= kFinalDamage;
  attackSpeedMod *= kFinalAttackSpeed;
  sizeMod *= kFinalSize;
  final = true;
}

float MeteorBase::GetAttackSpeed() { return RadialBase::GetAttackSpeed() * negativeAttackSpeedMod; }

void MeteorBase::ExplosionSound() { PlaySound(final ? 1 : 0); }

void MeteorBase::Spawn(bool ragnarok) {
  engine::Ref<engine::GameObject> target;
  const bool found = ragnarok ? GlobalEntitiesManager::GetRandomEnemyInRange(target)
                              : GlobalEntitiesManager::GetClosestEnemy(target, transform().position());
  if (!found || !target) {
    timer = kRetry;
    return;
  }
  // Fixed at the cast; the meteor does not follow a target that walks away.
  const engine::Vector3 at = target->transform().position();
  const float b = static_cast<float>(engine::Random::Range(-5, 5));
  const engine::Vector3 start{at.x + b, at.y + kDropHeight, 0.0f};
  // The 90 makes a straight drop 0 degrees: atan2 gives -90 there, and about -104 for b 5, which
  // leaves -14.
  const float angle = std::atan2(at.y - start.y, at.x - start.x) * engine::Mathf::Rad2Deg + 90.0f;
  Meteor& meteor = Place<Meteor>(at);
  meteor.Init(GetDamage(), SizeFactor(ragnarok) * GetSize(), GetPatchFireDuration(), GetBurnAmount(), GetSpeed(), start,
              angle, this, final, number);
  // Raised after use, so the first meteor is number 0; a cast without a target uses up no number.
  ++number;
}
