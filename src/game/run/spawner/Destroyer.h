#pragma once

class EnemyStats;
class EnemyStatsData;

namespace SpawnManagerClasses {

class Pools;
class Spawner;

// Hears every enemy's end (it is the death callback of every spawned enemy): a kill may
// drop a magnet and an orb and counts for the player; a removal only returns the enemy to
// its pool. An enemy that is already back in its pool is ignored, so none returns twice.
class Destroyer {
 public:
  Pools* pools = nullptr;
  Spawner* spawner = nullptr;  // set right after construction
  int kills = 0;
  int removals = 0;

  explicit Destroyer(Pools& p) : pools(&p) {}

  void OnEnemyDead(const EnemyStatsData& enemyData, EnemyStats& enemy, bool hardDelete);
  void HardRemoveEnemy(const EnemyStatsData& data, EnemyStats& enemy);
};

}  // namespace SpawnManagerClasses
