/*
 * Fires volleies of bolts at random enemies from a coroutine that Update starts whenever the
 * interval runs out. Full bolts and split bolts both go through Launch, which takes them from the
 * pool and wires up two callbacks: one returns the bolt, the other, given to full bolts only,
 * leads back to FinalFunction here.
 */
#include "game/spells/missile/DischargeBase.h"

#include "engine/core/ClassRegistry.h"
#include "engine/random/Random.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/talents/StormTalent.h"
#include "game/spells/missile/Discharge.h"
#include "game/spells/missile/UpgradeStep.h"

EMBER_REGISTER_COMPONENT(DischargeBase, "DischargeBase")
EMBER_SPELL_STATS_CHECKS(DischargeBase, {.projectiles = true})

void DischargeBase::SetStats() {
  if (!spellStatsData) return;
  damage = spellStatsData->damage;
  speed = spellStatsData->travelSpeed;
  attackSpeed = spellStatsData->attackSpeed;
  projectiles = spellStatsData->projectiles;
  bounces = spellStatsData->bounces;
}

void DischargeBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = UpgradeStep(spellStatsData, index);
  if (!step) return;
  // Kept apart from projectiles and bounces, which SetStats assigns, so setting the stats again
  // leaves the upgrades in place.
  if (index == 0) extraProjectiles += step->extraProjectiles;
  else if (index == 1) extraBounces += step->extraBounces;
}

void DischargeBase::OnFinal() {
  final = true;
  extraBounces += kFinalBounces;
}

int DischargeBase::GetProjectiles() const {
  int m = 1;
  // The call can also change m, so it has to come before the product. With 2 projectiles, 1 extra,
  // 1 extra strike and m at 2, the volley has 2 x 4 = 8 bolts.
  const int e = StormTalent::GetExtraStrikes(m);
  return m * (projectiles + extraProjectiles + NeutralManager::ExtraAmount() + e);
}

void DischargeBase::Start() {
  dischargePool = MissilePool<Discharge>::Make(*this, {.container = "Discharges", .capacity = kPoolCapacity}, container);
}

void DischargeBase::OnDestroy() { dischargePool.reset(); }

void DischargeBase::Update() {
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer > 0.0f) return;
  // Set before the routine starts, so that the routine's shorter retry can replace it when no
  // enemy is in range.
  timer = GetAttackSpeed();
  StartCoroutine(SpawnWave());
}

engine::Routine DischargeBase::SpawnWave() {
  engine::Ref<DischargeBase> self(this);
  for (int i = 0; self && i < self->GetProjectiles(); ++i) {
    DischargeBase& caster = *self;
    engine::Ref<engine::GameObject> enemy;
    if (!GlobalEntitiesManager::GetRandomEnemyInRange(enemy) || !enemy) {
      // Enemies that run out mid-volley drop the rest of it and leave the interval alone.
      if (i == 0) caster.timer = kRetry;
      co_return;
    }
    if (i == 0) caster.PlaySound(0);
    const engine::Vector3 at = caster.transform().position();
    caster.Launch(at, MissileAim::At(at, enemy->transform().position()), caster.GetSize(), true);
    // Six bolts leave 0.3 / 6 = 0.05 seconds apart.
    co_await TimeManager::WaitForInGameSeconds(kVolleyTime / static_cast<float>(caster.GetProjectiles()));
  }
}

void DischargeBase::FinalFunction(engine::Vector2 position) {
  // The final form is tested at the bounce, not at the launch, so bolts already in flight when the
  // caster reaches it can split too.
  if (!final || !(engine::Random::value() > kSplitChance)) return;
  Launch({position.x, position.y, 0.0f}, MissileAim::RandomDegrees(), kSplitSize * GetSize(), false);
}

void DischargeBase::Launch(engine::Vector3 at, float angle, float size, bool splits) {
  if (!dischargePool) return;
  engine::Ref<Discharge> bolt = dischargePool->Get();
  if (!bolt) return;
  bolt->transform().SetPosition(at);
  bolt->transform().SetRotation(angle);
  engine::Ref<DischargeBase> self(this);
  Discharge::FinalFunction split;
  // A split bolt gets an empty callback, which ends the chain after one generation; it still has
  // the full damage and bounce count.
  if (splits) {
    split = [self](engine::Vector2 p) {
      if (self) self->FinalFunction(p);
    };
  }
  bolt->Init(GetDamage(), GetSpeed(), size, bounces + extraBounces, std::move(split),
             [self](Discharge& d) {
               // A bolt can outlive its caster, so both callbacks test self first.
               if (self) self->RemoveDischarge(d);
             },
             final);
}

void DischargeBase::RemoveDischarge(Discharge& bolt) {
  if (dischargePool) dischargePool->Release(engine::Ref<Discharge>(&bolt));
}
