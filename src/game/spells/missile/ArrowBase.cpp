/*
 * Casts the Arrow spell on a timer: Update counts down in-game time and SpawnArrow takes arrows
 * from the pool, aims them and arms them with the caster's current values. Each arrow carries a
 * callback that returns it through RemoveArrow. The pool exists only between Start and OnDestroy,
 * and casts or returns outside that span do nothing with it.
 */
#include "game/spells/missile/ArrowBase.h"

#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellStatsChecks.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/missile/Arrow.h"
#include "game/spells/missile/MissilePool.h"
#include "game/spells/missile/UpgradeStep.h"

EMBER_REGISTER_COMPONENT(ArrowBase, "ArrowBase")
EMBER_SPELL_STATS_CHECKS(ArrowBase, {.projectiles = true})

void ArrowBase::SetStats() {
  // Values are assigned, not added, so this belongs before OnUpgrade and OnFinal, whose extra
  // projectiles and piercing a later call would wipe out.
  if (!spellStatsData) return;
  damage = spellStatsData->damage;
  speed = spellStatsData->travelSpeed;
  attackSpeed = spellStatsData->attackSpeed;
  projectiles = spellStatsData->projectiles;
  piercing = spellStatsData->piercing;
}

void ArrowBase::OnUpgrade(int index) {
  const SpellUpgradeData* step = UpgradeStep(spellStatsData, index);
  if (!step) return;
  if (index == 0) projectiles += step->extraProjectiles;
  else if (index == 1) piercing += step->extraPiercing;
}

void ArrowBase::OnFinal() {
  final = true;
  projectiles += kFinalProjectiles;
  piercing += kFinalPiercing;
}

void ArrowBase::Start() { arrowPool = MissilePool<Arrow>::Make(*this, {.container = "Arrows", .capacity = kPoolCapacity}, container); }

void ArrowBase::OnDestroy() { arrowPool.reset(); }

void ArrowBase::Update() {
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer > 0.0f) return;
  // Set before the cast because SpawnArrow overwrites it with the shorter or longer retry time
  // when there is no target; the other way round, that retry would be lost.
  timer = GetAttackSpeed();
  SpawnArrow();
}

bool ArrowBase::SpawnArrow() {
  const engine::Vector3 at = transform().position();
  engine::Ref<engine::GameObject> target;
  if (!GlobalEntitiesManager::GetClosestEnemy(target, at) || !target || !arrowPool) {
    timer = kRetry;
    return false;
  }
  PlaySound(0);
  const engine::Vector3 to = target->transform().position();
  const float aim = MissileAim::At(at, to);
  for (int i = 0; i < projectiles + NeutralManager::ExtraAmount(); ++i) {
    const int n = projectiles + NeutralManager::ExtraAmount();
    engine::Ref<Arrow> arrow = arrowPool->Get();
    // An arrow the pool cannot supply leaves a gap; the others keep their places, since the angle
    // depends only on `i` and `n`.
    if (!arrow) continue;
    arrow->transform().SetPosition(at);
    arrow->transform().SetRotation(aim + MissileAim::Fan(i, n, kFanStep));
    // Doubled per shot instead of in the field, so the bonus applies only while it is active:
    // piercing 2 plus the final 3 is fired as 10, while the field stays 5.
    const int m = SetBonusMissile::AstronomerSetBonus() ? 2 : 1;
    // An arrow may still be flying when the caster is gone, and its callback then finds the Ref
    // empty and does nothing.
    engine::Ref<ArrowBase> self(this);
    arrow->Init(piercing * m, GetDamage(), GetSpeed(), GetSize(),
                [self](Arrow& a) {
                  if (ArrowBase* caster = self.get()) caster->RemoveArrow(a);
                },
                final);
  }
  return true;
}

void ArrowBase::RemoveArrow(Arrow& arrow) {
  if (arrowPool) arrowPool->Release(engine::Ref<Arrow>(&arrow));
}
