/*
 * Fires whole fans of icicles at once, without a coroutine, each time the interval runs out. Fire
 * works out the angles and Launch does the rest for each icicle: it takes one from the pool,
 * places it at the caster and passes on the current stats with the callback that returns it.
 */
#include "game/spells/missile/IcicleBase.h"

#include "engine/core/ClassRegistry.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/spells/missile/Icicle.h"
#include "game/spells/missile/UpgradeStep.h"

// The steps named here match OnUpgrade: step 1 feeds attackSpeedMod and step 0 the separate
// interval factor, so they have to move together.
EMBER_REGISTER_COMPONENT(IcicleBase, "IcicleBase")
EMBER_SPELL_STATS_CHECKS(IcicleBase, {.attackSpeedSteps = {1}, .intervalFactorSteps = {0}, .projectiles = true})

namespace {

// The bonus multiplies the neutral extras too: 3 projectiles and 1 extra make 2 x 4 = 8 when the
// factor is 2.
int FanSize(int projectiles) { return SetBonusFrost::IceSlingerMod() * (projectiles + NeutralManager::ExtraAmount()); }

}  // namespace

void IcicleBase::SetStats() {
  if (!spellStatsData) return;
  damage = spellStatsData->damage;
  speed = spellStatsData->travelSpeed;
  attackSpeed = spellStatsData->attackSpeed;
  chillAmount = spellStatsData->chillApplied;
  projectiles = spellStatsData->projectiles;
}

void IcicleBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = UpgradeStep(spellStatsData, index);
  if (!step) return;
  if (index == 0) {
    projectiles += step->extraProjectiles;
    // Picks add up instead of compounding: two picks of 0.1 leave 0.8, not 0.81.
    negativeAttackSpeedMod -= step->attackSpeedMod;
  } else if (index == 1) {
    attackSpeedMod += step->attackSpeedMod;
  } else if (index == 2) {
    damageMod += step->damageMod;
    chillAmount += step->extraChillApplied;
  }
}

// The factor must stay above zero, or the timer would never be set to a positive value and every
// Update would fire. At 0.9 an interval of 2 seconds becomes 1.8.
float IcicleBase::GetAttackSpeed() { return SpellBase::GetAttackSpeed() * negativeAttackSpeedMod; }

void IcicleBase::Start() {
  arrowPool = MissilePool<Icicle>::Make(*this, {.container = "Icicles", .capacity = kPoolCapacity}, container);
}

void IcicleBase::OnDestroy() { arrowPool.reset(); }

void IcicleBase::Update() {
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer > 0.0f) return;
  timer = GetAttackSpeed();
  Fire();
}

void IcicleBase::Fire() {
  PlaySound(0);
  // Read once, so the whole fan shares one direction.
  const float walk = PlayerStaticData::WalkAngle();
  for (int i = 0; i < FanSize(projectiles); ++i) Launch(walk + MissileAim::Fan(i, FanSize(projectiles), kFanStep));
  if (!final) return;
  for (int i = 0; i < FanSize(projectiles); ++i) {
    engine::Ref<engine::GameObject> target;
    const engine::Vector3 at = transform().position();
    // With no enemy about, the second fan is left out, while the first has already been launched.
    if (!GlobalEntitiesManager::GetClosestEnemy(target, at) || !target) continue;
    Launch(MissileAim::At(at, target->transform().position()) + MissileAim::Fan(i, FanSize(projectiles), kFanStep));
  }
}

void IcicleBase::Launch(float angle) {
  if (!arrowPool) return;
  engine::Ref<Icicle> icicle = arrowPool->Get();
  if (!icicle) return;
  icicle->transform().SetPosition(transform().position());
  icicle->transform().SetRotation(angle);
  engine::Ref<IcicleBase> self(this);
  icicle->Init(GetDamage(), GetSpeed(), GetSize(), chillAmount,
               [self](Icicle& i) {
                 // The icicle may still be flying when the caster is gone, so self is tested
                 // before the return.
                 if (self) self->OnRemove(i);
               },
               final);
}

void IcicleBase::OnRemove(Icicle& icicle) {
  // After OnDestroy has dropped the pool, a late return does nothing.
  if (arrowPool) arrowPool->Release(engine::Ref<Icicle>(&icicle));
}
