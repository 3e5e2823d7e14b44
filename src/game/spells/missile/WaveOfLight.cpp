/*
 * Carries one pooled wave through enemies. Touching one deals damage but doesn't end the flight,
 * which is left to the lifetime in StraightMissile. A final wave asks its caster for a split
 * through spawnFinal.
 */
#include "game/spells/missile/WaveOfLight.h"

#include "game/run/helpers/ExtentionMethods.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"

void WaveOfLight::Init(float dmg, float size, float spd, bool canSplit, OnRemove remove, SpawnFinal split) {
  Arm(dmg, spd, std::move(remove));
  transform().SetLocalScale({size, size, 0.0f});
  // A wave of size 2 gives its trail a local scale of 0.4 * 2 = 0.8.
  if (ps) ps->transform().SetLocalScale({kTrailScale * size, kTrailScale * size, 0.0f});
  final = canSplit;
  spawnFinal = std::move(split);
  Setup();
  if (final && ar) ar->SetController(finalAnimation);
}

void WaveOfLight::OnHit(SpellHitData& hit) {
  SpellEventHandler::OnHit(hit);
  // The chance is rolled anew at each hit, so one wave can split several times.
  if (final && spawnFinal && ExtentionMethods::PercentCheck(kSplitChance)) spawnFinal(*this);
}

void WaveOfLight::OnHitAfter(SpellHitData& hit) {
  ExtentionMethods::ApplyBlessing(hit.stats.get());
  SpellEventHandler::OnHitAfter(hit);
}

void WaveOfLight::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!TouchesEnemy(other)) return;
  SpellHitData hit(damage, other->gameObject(), skillData, true, true);
  DealDamage(&hit);
}
