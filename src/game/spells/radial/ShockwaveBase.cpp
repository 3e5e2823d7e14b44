/*
 * Turns the spell's stats and upgrades into one Shockwave per cast, aimed at the closest enemy.
 * SetStats loads the base values and OnUpgrade changes separate modifiers, so loading the stats
 * again keeps the upgrades. Spawn combines the two through the getters and hands the results to
 * the wave, which keeps its own copy.
 */
#include "game/spells/radial/ShockwaveBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/math/Mathf.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/arcane/ArcaneTalent.h"
#include "game/spells/missile/UpgradeStep.h"
#include "game/spells/radial/Shockwave.h"

EMBER_REGISTER_COMPONENT(ShockwaveBase, "ShockwaveBase")
// What it divides by or waits on, checked when its spell loads.
EMBER_SPELL_STATS_CHECKS(ShockwaveBase, {.range = true})

void ShockwaveBase::SetStats() {
  if (!spellStatsData) return;
  damage = spellStatsData->damage;
  attackSpeed = spellStatsData->attackSpeed;
  slowDuration = spellStatsData->slowDuration;
  knockbackForce = spellStatsData->strength;
  range = spellStatsData->range;
}

void ShockwaveBase::OnUpgrade(int index) {
  // Without a step for this index nothing changes. Modifiers add up rather than multiply: two
  // steps of 0.25 would make 1.5.
  const SpellUpgradeData* step = UpgradeStep(spellStatsData, index);
  if (!step) return;
  if (index == 0) {
    sizeMod += step->sizeMod;
  } else if (index == 1) {
    extraSlowDuration += static_cast<float>(step->extraSlowDuration);
    damageMod += step->damageMod;
  } else if (index == 2) {
    knockbackMod += step->strengthMod;
  }
}

// A size of 1.5 turns 60 degrees into 90; a size of 6 would give 360 and is cut to 359.
float ShockwaveBase::GetAngle() { return std::clamp(angle * GetSize(), 0.0f, kMaxAngle); }

float ShockwaveBase::GetKnockback() { return knockbackForce * knockbackMod * ArcaneTalent::GetEffect(); }

void ShockwaveBase::Spawn(bool ragnarok) {
  const engine::Vector3 at = transform().position();
  engine::Ref<engine::GameObject> target;
  // Unlike the other radial spells, a cast without a target waits the whole interval.
  if (!GlobalEntitiesManager::GetClosestEnemy(target, at) || !target) return;
  PlaySound(0);
  const engine::Vector3 to = target->transform().position();
  // The difference runs from the target to the hero, so adding 90 turns the wave's up direction
  // towards the target. A target straight to the right gives 180 + 90 = 270, which points up to
  // the right-hand side.
  const float a = std::atan2(at.y - to.y, at.x - to.x) * engine::Mathf::Rad2Deg + 90.0f;
  const float f = SizeFactor(ragnarok);
  Shockwave& wave = Place<Shockwave>(at, a);
  wave.Init(GetDamage(), f * GetAngle(), GetKnockback(), GetSlowDuration(), final, f * GetRange());
  SetBonusRadial::BiologistSpawn(&wave, at);
}
