/*
 * Drops a pooled puddle when the enemy's death trigger fires, with the damage its stats give at
 * that moment.
 */
#include "game/enemies/attacks/DropGooOnDeath.h"

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/enemies/attacks/EnemyProjectilePool.h"


void DropGooOnDeath::Awake() {
  stats = GetComponent<EnemyStats>();
  if (!stats) return;
  if (stats->data) gooLook = &stats->data->enemyTemplate.behaviour.projectile;
  // The callback holds a Ref, not a bare `this`, and does nothing if the component is gone.
  engine::Ref<DropGooOnDeath> self(this);
  stats->OnDeadTrigger.Subscribe([self] {
    if (DropGooOnDeath* d = self.get()) d->Drop();
  });
}

void DropGooOnDeath::Drop() {
  if (!gooLook || !stats) return;
  EnemyProjectilePool::Drop(*gooLook, transform().position(), stats->GetDamage());
}
