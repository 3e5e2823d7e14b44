/*
 * Counts down an interval in Update and lays a ring of bolts around the caster, one bolt per step
 * of the SpawnWave coroutine. SetStats fills the base values, upgrades and the final form change
 * them, and SpawnWave reads them afresh for each bolt, so a change shows even in a ring already
 * under way. Bolts come from the pool made in Start and go back to it through the callback handed
 * to Init.
 */
#include "game/spells/missile/BlazingVolleyBase.h"

#include "engine/core/ClassRegistry.h"
#include "game/run/clock/TimeManager.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/missile/BlazingVolley.h"
#include "game/spells/missile/UpgradeStep.h"

// The step listed for attack speed is the one whose attackSpeedMod OnUpgrade reads, so the two
// have to change together.
EMBER_REGISTER_COMPONENT(BlazingVolleyBase, "BlazingVolleyBase")
EMBER_SPELL_STATS_CHECKS(BlazingVolleyBase, {.attackSpeedSteps = {2}, .projectiles = true})

void BlazingVolleyBase::SetStats() {
  if (!spellStatsData) return;
  damage = spellStatsData->damage;
  speed = spellStatsData->travelSpeed;
  attackSpeed = spellStatsData->attackSpeed;
  burnApplied = spellStatsData->burnApplied;
  projectiles = spellStatsData->projectiles;
  piercing = spellStatsData->piercing;
}

void BlazingVolleyBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = UpgradeStep(spellStatsData, index);
  if (!step) return;
  if (index == 0) {
    projectiles += step->extraProjectiles;
  } else if (index == 1) {
    damageMod += step->damageMod;
    extraBurnApplied += step->extraBurnApplied;
  } else if (index == 2) {
    attackSpeedMod += step->attackSpeedMod;
  }
}

void BlazingVolleyBase::OnFinal() {
  // Replaces the piercing rather than adding to it; with the astronomer bonus a bolt then gets 4 x
  // 2 = 8.
  piercing = kFinalPiercing;
  final = true;
}

void BlazingVolleyBase::Start() {
  arrowPool = MissilePool<BlazingVolley>::Make(*this, {.container = "Blazing Volleys", .capacity = kPoolCapacity}, container);
}

void BlazingVolleyBase::OnDestroy() { arrowPool.reset(); }

void BlazingVolleyBase::Update() {
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer > 0.0f) return;
  timer = GetAttackSpeed();
  StartCoroutine(SpawnWave());
}

engine::Routine BlazingVolleyBase::SpawnWave() {
  engine::Ref<BlazingVolleyBase> self(this);
  const float start = MissileAim::RandomDegrees();
  PlaySound(0);
  // The caster can be destroyed during the wait, so self is tested before its members are read
  // again.
  for (int i = 0; self && i < self->projectiles + NeutralManager::ExtraAmount(); ++i) {
    BlazingVolleyBase& caster = *self;
    const int n = caster.projectiles + NeutralManager::ExtraAmount();
    if (engine::Ref<BlazingVolley> bolt = caster.arrowPool ? caster.arrowPool->Get() : engine::Ref<BlazingVolley>()) {
      bolt->transform().SetPosition(caster.transform().position());
      // Eight bolts stand 45 degrees apart and follow each other every 0.5 / 8 = 0.0625 seconds.
      // The loop test has just passed, so n is at least 1 and can be divided by.
      bolt->transform().SetRotation(-(360.0f / static_cast<float>(n) * static_cast<float>(i) + start));
      const int m = SetBonusMissile::AstronomerSetBonus() ? 2 : 1;
      bolt->Init(caster.GetDamage(), caster.GetSpeed(), caster.GetSize(), caster.piercing * m,
                 caster.burnApplied + caster.extraBurnApplied,
                 [self](BlazingVolley& b) {
                   if (self) self->RemoveVolley(b);
                 },
                 caster.final);
    }
    co_await TimeManager::WaitForInGameSeconds(kRingTime / static_cast<float>(n));
  }
}

void BlazingVolleyBase::RemoveVolley(BlazingVolley& bolt) {
  if (arrowPool) arrowPool->Release(engine::Ref<BlazingVolley>(&bolt));
}
