/*
 * Drops boulders on an enemy from above, with a volley of small ones in the final form. SetStats
 * fills the base values, OnUpgrade adjusts the modifiers, and Spawn picks the target and aims at
 * the position it has at that moment. The boulders do not home, so an enemy that moves away can be
 * missed.
 */
#include "game/spells/radial/TrebuchetBase.h"

#include "engine/core/ClassRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/random/Random.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/missile/UpgradeStep.h"
#include "game/spells/radial/Trebuchet.h"

EMBER_REGISTER_COMPONENT(TrebuchetBase, "TrebuchetBase")
// What it divides by or waits on, checked when its spell loads.
EMBER_SPELL_STATS_CHECKS(TrebuchetBase, {.attackSpeedSteps = {1}, .intervalFactorSteps = {2}})

namespace {

engine::Vector2 Towards(engine::Vector3 from, float x, float y) {
  return engine::Vector2{x - from.x, y - from.y}.normalized();
}

}  // namespace

void TrebuchetBase::SetStats() {
  if (!spellStatsData) return;
  damage = spellStatsData->damage;
  speed = spellStatsData->travelSpeed;
  attackSpeed = spellStatsData->attackSpeed;
  stunDuration = spellStatsData->stunDuration;
}

void TrebuchetBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = UpgradeStep(spellStatsData, index);
  if (!step) return;
  if (index == 0) {
    stunMod += step->stunDurationMod;
    damageMod += step->damageMod;
  } else if (index == 1) {
    attackSpeedMod += step->attackSpeedMod;
  } else if (index == 2) {
    sizeMod += step->sizeMod;
    // The same stat as in the step before, but subtracted from a factor on the interval: 0.25
    // leaves 0.75, which turns 4 seconds into 3.
    negativeAttackSpeedMod -= step->attackSpeedMod;
  }
}

float TrebuchetBase::GetAttackSpeed() { return RadialBase::GetAttackSpeed() * negativeAttackSpeedMod; }

void TrebuchetBase::Spawn(bool ragnarok) {
  const engine::Vector3 here = transform().position();
  engine::Ref<engine::GameObject> target;
  const bool found =
      ragnarok ? GlobalEntitiesManager::GetRandomEnemyInRange(target) : GlobalEntitiesManager::GetClosestEnemy(target, here);
  if (!found || !target) {
    // No target means no sound and no boulder, and kRetry replaces the full wait.
    timer = kRetry;
    return;
  }
  PlaySound(0);
  const engine::Vector3 to = target->transform().position();
  const float a = static_cast<float>(engine::Random::Range(-15, 15));
  // The height is taken from the hero and the side offset from the target. With the hero at y = 0,
  // a target at (4, 3) and an offset of 6, the boulder starts at (10, 20) and flies along about
  // (-0.33, -0.94).
  const engine::Vector3 start{to.x + a, here.y + kHeight, 0.0f};
  const float size = SizeFactor(ragnarok) * GetSize();
  const float stun = stunDuration * stunMod;
  Trebuchet& boulder = Place<Trebuchet>(start);
  boulder.Init(Towards(start, to.x, to.y), GetDamage(), GetSpeed(), size, stun, final, false);
  SetBonusRadial::BiologistSpawn(&boulder, start);
  if (!final) return;
  for (int i = 0; i < kSmallBoulders; ++i) {
    // Each small boulder shares the start but aims up to 9 units to either side of the target, and
    // its lower speed makes it trail the large one.
    const float e = static_cast<float>(engine::Random::Range(-9, 9));
    const float r = engine::Random::Range(0.85f, 0.95f);
    Trebuchet& small = Place<Trebuchet>(start);
    // At a damage of 100 each small boulder deals 15, so all six together deal 90, less than the
    // large one.
    small.Init(Towards(start, to.x + e, to.y), GetDamage() * kSmallDamage, GetSpeed() * r, size, stun * kSmallStun, final,
               true);
  }
}
