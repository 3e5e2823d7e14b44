/*
 * Runs three casts from one Update: each counts down, asks the registry for targets and sends a
 * hit to those within reach.
 */
#include "game/run/standins/StartSpellStandIn.h"

#include "engine/core/Transform.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/registry/GlobalEntitiesManager.h"

bool StartSpellStandIn::Due(Cast& cast) {
  cast.timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (cast.timer > 0.0f) return false;
  // Adding the interval keeps the overshoot: a timer at -0.05 with interval 0.45 restarts at 0.40,
  // so the average rate holds.
  cast.timer += cast.interval;
  return true;
}

float StartSpellStandIn::DamageOf(const Cast& cast) const {
  const int level = PlayerStaticData::Level();
  // At level 3 a cast of 6 damage deals 6 x (1 + 0.2 x 2) = 8.4.
  return cast.damage * (1.0f + kPerLevel * static_cast<float>(level > 1 ? level - 1 : 0));
}

void StartSpellStandIn::Hit(engine::GameObject& enemy, const Cast& cast) {
  const engine::Vector3 d = enemy.transform().position() - transform().position();
  if (d.x * d.x + d.y * d.y > cast.reach * cast.reach) return;
  SpellHitData hit(DamageOf(cast), enemy, &skill, transform(), true, true);
  if (!hit.stats) return;
  ++hits;
  hit.stats->TakeDamage(hit);
}

void StartSpellStandIn::Update() {
  const engine::Vector3 at = transform().position();
  engine::Ref<engine::GameObject> target;
  // Due comes first, so the timer runs every frame and a due cast is spent even when no enemy is
  // found.
  if (Due(closest) && GlobalEntitiesManager::GetClosestEnemy(target, at)) Hit(*target, closest);
  if (Due(random) && GlobalEntitiesManager::GetRandomEnemyInRange(target)) Hit(*target, random);
  if (Due(chain) && GlobalEntitiesManager::GetXNumberOfClosestEnemies(targets_, 3, at)) {
    for (const auto& e : targets_) {
      if (e) Hit(*e, chain);
    }
  }
}
