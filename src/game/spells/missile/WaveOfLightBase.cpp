/*
 * Casts volleys of waves on a timer and owns the pool they come from. Update starts SpawnWave,
 * which picks a target and calls Spawn for one wave after another; Spawn and SpawnFinal both end
 * in Launch, the one place that takes a wave from the pool. A wave reports back through two
 * callbacks, one to split and one to be released.
 */
#include "game/spells/missile/WaveOfLightBase.h"

#include "engine/core/ClassRegistry.h"
#include "engine/random/Random.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/spells/missile/UpgradeStep.h"
#include "game/spells/missile/WaveOfLight.h"

EMBER_REGISTER_COMPONENT(WaveOfLightBase, "WaveOfLightBase")
EMBER_SPELL_STATS_CHECKS(WaveOfLightBase, {.attackSpeedSteps = {2}, .projectiles = true})

namespace {

// The bounds are integers and the upper one is excluded, so the result is a whole number from -30
// to 29.
float RandomSpread() {
  return static_cast<float>(engine::Random::Range(WaveOfLightBase::kSpreadMin, WaveOfLightBase::kSpreadMax));
}

}  // namespace

void WaveOfLightBase::SetStats() {
  // Without stats the fields keep the values they had.
  if (!spellStatsData) return;
  damage = spellStatsData->damage;
  speed = spellStatsData->travelSpeed;
  attackSpeed = spellStatsData->attackSpeed;
  projectiles = spellStatsData->projectiles;
}

void WaveOfLightBase::Initialize(const SpellSkill& data) {
  SpellBase::Initialize(data);
  noUpdate = false;
}

void WaveOfLightBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = UpgradeStep(spellStatsData, index);
  if (!step) return;
  // The index decides which fields of the step count: 0 adds waves, 1 adds damage and size, 2 adds
  // attack speed. Other values in the step are ignored, and the mods add up instead of
  // multiplying.
  if (index == 0) {
    projectiles += step->extraProjectiles;
  } else if (index == 1) {
    damageMod += step->damageMod;
    sizeMod += step->sizeMod;
  } else if (index == 2) {
    attackSpeedMod += step->attackSpeedMod;
  }
}

void WaveOfLightBase::Start() {
  arrowPool = MissilePool<WaveOfLight>::Make(*this, {.container = "Wave of Lights", .capacity = kPoolCapacity}, container);
}

void WaveOfLightBase::OnDestroy() { arrowPool.reset(); }

void WaveOfLightBase::Update() {
  if (noUpdate) return;
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer > 0.0f) return;
  // The interval is set before the routine starts, because SpawnWave overwrites it with the
  // shorter or longer kRetry when it finds no enemy.
  timer = GetAttackSpeed();
  StartCoroutine(SpawnWave());
}

engine::Routine WaveOfLightBase::SpawnWave() {
  engine::Ref<WaveOfLightBase> self(this);
  engine::Ref<engine::GameObject> enemy;
  if (!GlobalEntitiesManager::GetRandomEnemyInRange(enemy) || !enemy) {
    timer = kRetry;
    co_return;
  }
  // The direction is worked out once, so later waves keep it even if the enemy moves or dies, but
  // they start from wherever the caster is by then.
  const float angle = MissileAim::At(transform().position(), enemy->transform().position());
  // The caster can be destroyed during the wait, so self is tested before the count is read again
  // on each turn.
  for (int i = 0; self && i < self->projectiles + NeutralManager::ExtraAmount(); ++i) {
    self->Spawn(angle, i);
    // Three waves wait 0.75 / 3 = 0.25 seconds each. The last one waits as well, which keeps the
    // full volley at 0.75 seconds.
    co_await TimeManager::WaitForInGameSeconds(kVolleyTime /
                                               static_cast<float>(self->projectiles + NeutralManager::ExtraAmount()));
  }
}

void WaveOfLightBase::Spawn(float angle, int i) {
  PlaySound(0);
  // The first wave flies straight at the target; only the ones after it are turned.
  const float offset = i == 0 ? 0.0f : RandomSpread();
  Launch(transform().position(), angle + offset, GetDamage(), GetSize(), final);
}

// Half of the caster's current damage and size is used, not the parent's values at launch: a
// caster at 40 damage splits off a wave of 20. Passing false for canSplit stops a split from
// splitting again.
void WaveOfLightBase::SpawnFinal(WaveOfLight& wave) {
  // The split takes its parent's course, turned as a volley's later waves are.
  Launch(wave.transform().position(), wave.transform().rotation() + RandomSpread(), kSplitShare * GetDamage(),
         kSplitShare * GetSize(), false);
}

void WaveOfLightBase::Launch(engine::Vector3 at, float angle, float dmg, float size, bool canSplit) {
  if (!arrowPool) return;
  engine::Ref<WaveOfLight> wave = arrowPool->Get();
  // With no wave available this launch is dropped and nothing is queued.
  if (!wave) return;
  wave->transform().SetPosition(at);
  wave->transform().SetRotation(angle);
  engine::Ref<WaveOfLightBase> self(this);
  wave->Init(dmg, size, GetSpeed(), canSplit,
             [self](WaveOfLight& w) {
               if (self) self->OnRemove(w);
             },
             [self](WaveOfLight& w) {
               if (self) self->SpawnFinal(w);
             });
}

void WaveOfLightBase::OnRemove(WaveOfLight& wave) {
  // The pool is gone after OnDestroy, so a wave that ends later is not released.
  if (arrowPool) arrowPool->Release(engine::Ref<WaveOfLight>(&wave));
}
