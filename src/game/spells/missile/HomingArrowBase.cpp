/*
 * Releases arrows one after another from a coroutine that Update starts at each interval, looking
 * up the nearest enemies again for every arrow. Each arrow leaves the caster in a random direction
 * and is given its target at launch; from then on it steers itself, and it comes back to the pool
 * through OnRemove.
 */
#include "game/spells/missile/HomingArrowBase.h"

#include "engine/core/ClassRegistry.h"
#include "engine/random/Random.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/spells/arcane/ArcaneTalent.h"
#include "game/spells/missile/HomingArrow.h"
#include "game/spells/missile/StraightMissile.h"

// Both checked stats are divisors of nothing but act as times: with a tickRate of zero an arrow
// would hurt its enemy at every step, and with no active time it would be handed back on its first
// one.
EMBER_REGISTER_COMPONENT(HomingArrowBase, "HomingArrowBase")
EMBER_SPELL_STATS_CHECKS(HomingArrowBase, {.positive = {StatTypes::TickRate, StatTypes::TimeActive}, .projectiles = true})

void HomingArrowBase::SetStats() {
  if (!spellStatsData) return;
  damage = spellStatsData->damage;
  // A base of 1 lets GetRange serve as a plain factor on the air time in SpawnArrow.
  range = 1.0f;
  speed = spellStatsData->travelSpeed;
  attackSpeed = spellStatsData->attackSpeed;
  timeInAir = spellStatsData->timeActive;
  projectiles = spellStatsData->projectiles;
  tickRate = spellStatsData->tickRate;
}

void HomingArrowBase::OnUpgrade(int index) {
  if (index == 0) {
    // Added to the same field that SetStats assigns, so the stats have to be set before any
    // upgrade. From 5 seconds the air time becomes 8.
    timeInAir += kStep0AirTime;
    damageMod += kStep0DamageMod;
  } else if (index == 1) {
    projectiles += kStep1Projectiles;
  }
}

void HomingArrowBase::Start() {
  arrowPool = MissilePool<HomingArrow>::Make(
      *this, {.container = "Homing Arrows", .capacity = kPoolCapacity, .numberNames = true}, container);
}

void HomingArrowBase::OnDestroy() { arrowPool.reset(); }

void HomingArrowBase::Update() {
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer > 0.0f) return;
  // Comes before the routine, whose retry time would otherwise be overwritten by the full
  // interval.
  timer = GetAttackSpeed();
  StartCoroutine(SpawnArrow());
}

engine::Routine HomingArrowBase::SpawnArrow() {
  engine::Ref<HomingArrowBase> self(this);
  GlobalEntitiesManager::EnemyList near;
  for (int i = 0; self && i < self->projectiles + NeutralManager::ExtraAmount(); ++i) {
    HomingArrowBase& caster = *self;
    const engine::Vector3 at = caster.transform().position();
    if (!GlobalEntitiesManager::GetXNumberOfClosestEnemies(near, kTargets, at)) {
      // Only a volley that has fired nothing shortens the wait to one second; one that loses its
      // enemies midway just stops.
      if (i == 0) caster.timer = kRetry;
      co_return;
    }
    engine::GameObject* target = ExtentionMethods::GetRandom(near).get();
    caster.PlaySound(0);
    // An arrow is taken only when there is a target, since Get activates it and Init needs a
    // transform to aim at.
    engine::Ref<HomingArrow> arrow = target && caster.arrowPool ? caster.arrowPool->Get() : engine::Ref<HomingArrow>();
    if (arrow) {
      arrow->transform().SetPosition(at);
      arrow->transform().SetRotation(MissileAim::RandomDegrees());
      arrow->Init(caster.GetDamage(), caster.timeInAir * ArcaneTalent::GetEffect() * caster.GetRange(),
                  caster.GetSpeed(), caster.GetSize(), caster.extendOnKill, caster.tickRate,
                  [self](HomingArrow& a) {
                    if (self) self->OnRemove(a);
                  },
                  target->transform());
    }
    // The caster may be gone after this wait, which is why the loop tests self before anything
    // else.
    co_await TimeManager::WaitForInGameSeconds(engine::Random::Range(kGapMin, kGapMax));
  }
}

void HomingArrowBase::OnRemove(HomingArrow& arrow) {
  if (arrowPool) arrowPool->Release(engine::Ref<HomingArrow>(&arrow));
}
