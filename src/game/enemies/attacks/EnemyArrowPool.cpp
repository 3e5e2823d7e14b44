/*
 * Keeps a separate arrow pool for each look and creates its own scene object when a shot finds
 * none. Fire looks up the pool, takes an arrow from it, then places and arms it.
 */
#include "game/enemies/attacks/EnemyArrowPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/EnemyBehaviourData.h"
#include "game/enemies/attacks/EnemyArrow.h"
#include "game/enemies/attacks/EnemyProjectiles.h"

EnemyArrow* EnemyArrowPool::Fire(const EnemyProjectileData& look, engine::Vector3 at, float angle, float damage,
                                 float speed) {
  if (!inst) engine::GameObject::Create("Enemy Arrows").AddComponent<EnemyArrowPool>();
  EnemyArrowPool* pools = inst.get();
  if (!pools) return nullptr;
  TemplatePool<EnemyArrow>& pool = *pools->KindOf(look).pool;
  EnemyArrow* arrow = pool.Take();
  if (!arrow) return nullptr;
  // An arrow may have flown before, so its position, angle, damage and speed are all set again.
  arrow->transform().SetPosition(at);
  arrow->transform().SetRotation(angle);
  arrow->Init(damage, speed);
  arrow->ComeBackTo(*pools, pool);
  return arrow;
}

int EnemyArrowPool::CountAll(const EnemyProjectileData& look) {
  if (!inst) return 0;
  auto it = inst->kinds_.find(&look);
  return it == inst->kinds_.end() ? 0 : it->second.pool->CountAll();
}

EnemyArrowPool::Kind& EnemyArrowPool::KindOf(const EnemyProjectileData& look) {
  // Adds an entry only for a look not seen before, so prefab and pool are built once per look.
  auto [it, made] = kinds_.try_emplace(&look);
  Kind& kind = it->second;
  if (made) {
    kind.prefab = EnemyProjectiles::Arrow(look);
    kind.pool = std::make_unique<TemplatePool<EnemyArrow>>(
        "EnemyArrowPool", kCapacity, kMaxKept, [](EnemyArrow& a) { a.gameObject().SetActive(true); },
        [](EnemyArrow& a) { a.gameObject().SetActive(false); });
    kind.pool->prefab = &kind.prefab;
    kind.pool->holder = &transform();
  }
  return kind;
}

void EnemyArrowPool::OnDestroy() {
  // In each entry the pool is destroyed before the prefab it points to, as members go in reverse
  // order of declaration.
  kinds_.clear();
  Published::OnDestroy();
}
