/*
 * Hands out and takes back enemies and experience orbs, switching them on and off instead of
 * making new ones for each use. Each enemy kind has its own pool, made when first needed, while
 * the single orb pool is warmed up in the constructor. Both kinds of request go through TakeLive.
 */
#include "game/run/spawner/Pools.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/run/pickups/Experience.h"
#include "game/run/registry/GlobalEntitiesManager.h"

namespace SpawnManagerClasses {

namespace {

template <typename T>
void Activate(engine::Ref<T>& item, bool on) {
  if (item) item->gameObject().SetActive(on);
}

// Takes from a pool until it hands out a live object: one destroyed behind the pool's back
// is dropped.
template <typename T, typename Pool>
T& TakeLive(Pool& pool, const std::string& what) {
  // Each failed try uses up one dead idle entry, and the extra try reaches `create`. With 2 dead
  // entries, the third Get makes a new object. If that is null too, the template lacks the
  // component, and the throw below ends the search.
  for (int tries = pool.CountInactive() + 1; tries > 0; --tries) {
    engine::Ref<T> item = pool.Get();
    if (item) return *item;
  }
  throw std::logic_error("the template '" + what + "' makes nothing to pool");
}

}  // namespace

Pools::Pools(engine::Prefab experiencePrefab)
    : poolParent(&engine::GameObject::Create("All Enemy Pools").transform()),
      experiencePrefab_(std::move(experiencePrefab)),
      experienceParent_(&engine::GameObject::Create("Experience", poolParent.get()).transform()),
      experiencePool_({
          .create =
              [this] {
                // The lambda captures `this`, so the Pools object must stay at its address; a
                // moved or copied one would leave the pool calling the old place.
                engine::GameObject& go = engine::Instantiate(experiencePrefab_, experienceParent_.get());
                return engine::Ref<Experience>(go.GetComponent<Experience>());
              },
          .onGet = [](engine::Ref<Experience>& orb) { Activate(orb, true); },
          .onRelease = [](engine::Ref<Experience>& orb) { Activate(orb, false); },
          .onDestroy = [](engine::Ref<Experience>& orb) { engine::Destroy(orb); },
          .collectionCheck = false,
          .defaultCapacity = kExperienceCapacity,
          .maxSize = kMaxKept,
      }) {
  // Unlike `create`, this makes the orbs switched off, since they are to lie idle until onGet
  // activates them.
  experiencePool_.Prewarm(kExperienceWarm, [this] {
    engine::GameObject& go = engine::InstantiateInactive(experiencePrefab_, experienceParent_.get());
    return engine::Ref<Experience>(go.GetComponent<Experience>());
  });
}

void Pools::CreateNewPool(const EnemyStatsData& data) {
  // Kinds are told apart by the address of their data, not by name, so the data object must stay
  // in place as long as its pool is used.
  if (enemyPools_.count(&data)) return;
  KindPool& kind = enemyPools_[&data];
  kind.parent = &engine::GameObject::Create(data.name(), poolParent.get()).transform();
  const engine::Prefab prefab = data.Template();
  // The lambda below takes its own copies of the template and the parent, because it runs long
  // after this call has returned.
  engine::Ref<engine::Transform> parent = kind.parent;
  kind.pool = std::make_unique<EnemyPool>(EnemyPool::Options{
      .create =
          [prefab, parent] {
            engine::GameObject& go = engine::Instantiate(prefab, parent.get());
            return engine::Ref<EnemyStats>(go.GetComponent<EnemyStats>());
          },
      .onGet = [](engine::Ref<EnemyStats>& enemy) { Activate(enemy, true); },
      .onRelease = [](engine::Ref<EnemyStats>& enemy) { Activate(enemy, false); },
      // The whole object goes: an object without its health would lie in the pool for good.
      .onDestroy = [](engine::Ref<EnemyStats>& enemy) {
        if (enemy) engine::Destroy(enemy->gameObject());
      },
      .collectionCheck = true,
      .defaultCapacity = kEnemyCapacity,
      .maxSize = kMaxKept,
  });
}

EnemyStats& Pools::Get(const EnemyStatsData& data) {
  CreateNewPool(data);
  return TakeLive<EnemyStats>(*enemyPools_.at(&data).pool, data.name());
}

void Pools::Release(const EnemyStatsData& data, EnemyStats& enemy) {
  // Makes the pool here too, or `at` would throw for an enemy whose kind was never taken from a
  // pool.
  CreateNewPool(data);
  enemyPools_.at(&data).pool->Release(engine::Ref<EnemyStats>(&enemy));
}

int Pools::ActiveEnemies() const {
  int n = 0;
  for (const auto& [data, kind] : enemyPools_) n += kind.pool->CountActive();
  return n;
}

int Pools::ActiveOf(const EnemyStatsData& data) const {
  auto it = enemyPools_.find(&data);
  // Only looks the kind up, so asking about one without a pool gives 0 and creates nothing.
  return it == enemyPools_.end() ? 0 : it->second.pool->CountActive();
}

Experience& Pools::GetExp() { return TakeLive<Experience>(experiencePool_, experiencePrefab_.name); }

void Pools::ReleaseExp(Experience& exp) {
  // The orb leaves the registry first, while it is still active; the release switches it off.
  GlobalEntitiesManager::RemoveExperience(exp);
  experiencePool_.Release(engine::Ref<Experience>(&exp));
}

}  // namespace SpawnManagerClasses
