#include "game/enemies/attacks/DropGooOnDeath.h"

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/enemies/attacks/EnemyProjectiles.h"
#include "game/enemies/attacks/Goo.h"


void DropGooOnDeath::Awake() {
  stats = GetComponent<EnemyStats>();
  if (!stats) return;
  if (stats->data) gooPrefab = EnemyProjectiles::Goo(stats->data->enemyTemplate.behaviour.projectile);
  engine::Ref<DropGooOnDeath> self(this);
  stats->OnDeadTrigger.Subscribe([self] {
    if (DropGooOnDeath* d = self.get()) d->Drop();
  });
}

void DropGooOnDeath::Drop() {
  if (!gooPrefab.valid() || !stats) return;
  engine::GameObject& goo = engine::Instantiate(gooPrefab, transform().position());
  if (auto* g = goo.GetComponent<Goo>()) g->Init(stats->GetDamage());
}
