#pragma once
#include <map>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Prefab.h"

class EnemyStats;
class EnemyStatsData;
class Experience;

namespace SpawnManagerClasses {

// The run's pools: one per enemy kind, made on first use, and one of experience orbs, all
// under a new object "All Enemy Pools" of the active scene; the orbs' pool is filled when it
// is made. Pooled objects are taken active and returned inactive and are never reset. The pools (and whatever owns them) must outlive
// nothing but their objects: keep them alive with the pool parent (see SpawnMachinery).
class Pools {
 public:
  static constexpr int kExperienceCapacity = 300;
  // Orbs made with the pools, before play: a dense crowd's orbs on the ground stay below it, so
  // kills do not make orbs mid-frame.
  static constexpr int kExperienceWarm = 600;
  static constexpr int kEnemyCapacity = 500;
  static constexpr int kMaxKept = 10000;

  engine::Ref<engine::Transform> poolParent;

  explicit Pools(engine::Prefab experiencePrefab);
  Pools(const Pools&) = delete;
  Pools& operator=(const Pools&) = delete;

  // An enemy of the kind, taken from its pool (a pool is made for a new kind).
  EnemyStats& Get(const EnemyStatsData& data);
  // Back to its kind's pool; returning one twice is a PoolError.
  void Release(const EnemyStatsData& data, EnemyStats& enemy);
  void CreateNewPool(const EnemyStatsData& data);
  Experience& GetExp();
  // Unregisters the orb and returns it to the pool.
  void ReleaseExp(Experience& exp);

  int ActiveExperience() const { return experiencePool_.CountActive(); }
  int ActiveEnemies() const;
  // Enemies of the kind out on the field (0 before its pool is made).
  int ActiveOf(const EnemyStatsData& data) const;
  int ExperienceMade() const { return experiencePool_.CountAll(); }
  int PoolCount() const { return static_cast<int>(enemyPools_.size()); }

 private:
  using EnemyPool = engine::ObjectPool<engine::Ref<EnemyStats>>;
  struct KindPool {
    engine::Ref<engine::Transform> parent;
    std::unique_ptr<EnemyPool> pool;
  };

  engine::Prefab experiencePrefab_;
  engine::Ref<engine::Transform> experienceParent_;
  engine::ObjectPool<engine::Ref<Experience>> experiencePool_;
  std::map<const EnemyStatsData*, KindPool> enemyPools_;
};

}  // namespace SpawnManagerClasses
