/*
 * Lends out arrows and puddles from pools held per look, with a separate map for each of the two
 * types. Fire and Drop follow the same path: Get finds or creates the scene object, PoolOf finds
 * or builds the pool, and the item is placed, armed and told where to return. The items hand
 * themselves back when they end.
 */
#include "game/enemies/attacks/EnemyProjectilePool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/EnemyBehaviourData.h"
#include "game/enemies/attacks/EnemyArrow.h"
#include "game/enemies/attacks/EnemyProjectiles.h"
#include "game/enemies/attacks/Goo.h"

namespace {

// Looks up without inserting, so asking about an unused look gives 0 and builds no pool.
template <typename T, typename Kinds>
int CountIn(const Kinds& kinds, const EnemyProjectileData& look) {
  auto it = kinds.find(&look);
  return it == kinds.end() ? 0 : it->second.pool->CountAll();
}

}  // namespace

EnemyProjectilePool* EnemyProjectilePool::Get() {
  if (!inst) engine::GameObject::Create("Enemy Projectiles").AddComponent<EnemyProjectilePool>();
  return inst.get();
}

EnemyArrow* EnemyProjectilePool::Fire(const EnemyProjectileData& look, engine::Vector3 at, float angle, float damage,
                                      float speed) {
  EnemyProjectilePool* pools = Get();
  if (!pools) return nullptr;
  TemplatePool<EnemyArrow>& pool = pools->PoolOf(pools->arrows_, look, EnemyProjectiles::Arrow);
  EnemyArrow* arrow = pool.Take();
  if (!arrow) return nullptr;
  arrow->transform().SetPosition(at);
  arrow->transform().SetRotation(angle);
  // A reused arrow is still marked as spent and would neither move nor hit without this.
  arrow->Init(damage, speed);
  arrow->ComeBackTo(*pools, pool);
  return arrow;
}

Goo* EnemyProjectilePool::Drop(const EnemyProjectileData& look, engine::Vector3 at, float damage) {
  EnemyProjectilePool* pools = Get();
  if (!pools) return nullptr;
  TemplatePool<Goo>& pool = pools->PoolOf(pools->goo_, look, EnemyProjectiles::Goo);
  Goo* goo = pool.Take();
  if (!goo) return nullptr;
  goo->transform().SetPosition(at);
  goo->Init(damage);
  goo->ComeBackTo(*pools, pool);
  return goo;
}

int EnemyProjectilePool::CountAll(const EnemyProjectileData& look) {
  return inst ? CountIn<EnemyArrow>(inst->arrows_, look) : 0;
}

int EnemyProjectilePool::CountAllGoo(const EnemyProjectileData& look) {
  return inst ? CountIn<Goo>(inst->goo_, look) : 0;
}

// The map passed in fixes the type, and `make` supplies the matching template; it is called only
// for a look new to that map.
template <typename T>
TemplatePool<T>& EnemyProjectilePool::PoolOf(Kinds<T>& kinds, const EnemyProjectileData& look,
                                             engine::Prefab (*make)(const EnemyProjectileData&)) {
  auto [it, made] = kinds.try_emplace(&look);
  Kind<T>& kind = it->second;
  if (made) {
    kind.prefab = make(look);
    // Switching an arrow's object on or off also runs its OnEnable or OnDisable, which keeps the
    // global projectile registry in step with the arrows in flight.
    kind.pool = std::make_unique<TemplatePool<T>>(
        "EnemyProjectilePool", kCapacity, kMaxKept, [](T& p) { p.gameObject().SetActive(true); },
        [](T& p) { p.gameObject().SetActive(false); });
    kind.pool->prefab = &kind.prefab;
    kind.pool->holder = &transform();
  }
  return *kind.pool;
}

void EnemyProjectilePool::OnDestroy() {
  arrows_.clear();
  goo_.clear();
  Published::OnDestroy();
}
