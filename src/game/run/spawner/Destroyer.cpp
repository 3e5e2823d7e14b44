/*
 * Sorts the end of an enemy into a removal or a kill with its drops and its count. Both paths test
 * the active flag before they release, and the release switches the object off, so a second call
 * for the same enemy stops there.
 */
#include "game/run/spawner/Destroyer.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/run/pickups/Experience.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/run/spawner/Pools.h"
#include "game/run/spawner/Spawner.h"
#include "game/run/tutorial/InGameTutorialManager.h"

namespace SpawnManagerClasses {

void Destroyer::OnEnemyDead(const EnemyStatsData& enemyData, EnemyStats& enemy, bool hardDelete) {
  if (!enemy.gameObject().activeSelf()) return;
  if (hardDelete) {
    HardRemoveEnemy(enemyData, enemy);
    return;
  }
  // Read before the release, after which the enemy is switched off and no longer this method's to
  // use.
  const engine::Vector3 at = enemy.transform().position();
  GlobalEntitiesManager::TryToSpawnMagnet(at);
  pools->Release(enemyData, enemy);
  // The draw comes first in the condition, so it is used up even when there is no spawner.
  if (engine::Random::Range(0, 2) == 0 && spawner) {
    Experience& orb = spawner->SpawnExperience(at, static_cast<float>(enemyData.expAmount));
    InGameTutorialManager::OnEnemyDead(orb.transform());
  }
  ++kills;
  PlayerStaticData::GetAKill();
}

void Destroyer::HardRemoveEnemy(const EnemyStatsData& data, EnemyStats& enemy) {
  if (!enemy.gameObject().activeSelf()) return;
  pools->Release(data, enemy);
  ++removals;
}

}  // namespace SpawnManagerClasses
