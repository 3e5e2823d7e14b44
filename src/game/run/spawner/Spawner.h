#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

class EnemyStats;
class EnemyStatsData;
class Experience;
class SpecialWaveData;
class WaveData;
class WorldData;

namespace SpawnManagerClasses {

class Destroyer;
class Pools;

// Places the world's special kinds: groups along a random walk, or, in the first world,
// columns of riders across the field. Spawning routines run on the spawn manager.
class SpecialSpawner {
 public:
  static constexpr float kGroupStep = 3.0f;
  static constexpr float kColumnSpacing = 6.0f;
  static constexpr float kColumnJitter = 2.0f;

  using SpawnAction = std::function<EnemyStats&(const EnemyStatsData&, engine::Vector3)>;

  const WorldData* worldData = nullptr;
  std::vector<const EnemyStatsData*> datas;  // the biome's special kinds
  SpawnAction spawnAction;

  SpecialSpawner(const WorldData& world, SpawnAction spawn);

  // A wave naming a kind the world does not have is logged and skipped.
  void Spawn(const SpecialWaveData& data);

 private:
  engine::Routine Groups(int typeIndex, int waveAmount);
  engine::Routine Columns(int waveAmount);
};

// Turns the timetable's orders into enemies on the ground: waves, single enemies near a
// spawn point, enemies exactly at a point, and orbs. Every enemy it places hears its end
// through the destroyer.
class Spawner {
 public:
  static constexpr float kSpread = 2.0f;  // a single enemy lands this far from its point

  Pools* pools = nullptr;
  Destroyer* destroyer = nullptr;
  std::unique_ptr<SpecialSpawner> specialSpawner;  // none without a world (the arena)
  int spawned = 0;  // enemies placed so far

  // Pools and destroyer must outlive the spawner.
  Spawner(Pools& p, Destroyer& d, const WorldData* worldData);
  ~Spawner();

  void SpawnWave(const WaveData* waveData);
  // One enemy 2 units from `spawnPos`, or from a looked-up point when `spawnPos` is zero;
  // nothing when no point is free.
  void SpawnEnemy(const EnemyStatsData& data, bool directional, engine::Vector3 spawnPos);
  // One enemy exactly at (x, y, 0), activated with the destroyer as its death callback.
  EnemyStats& Spawn(const EnemyStatsData& data, engine::Vector3 spawnPos);
  // One orb at (x, y, 0), registered, worth 2 x `amount`.
  Experience& SpawnExperience(engine::Vector3 position, float amount);

  // One enemy per frame, each at its own point, or all around one point (a cluster; a
  // cluster without a free point is lost). A pause holds it until one frame after it ends.
  engine::Routine SpawnBaseEnemies(const EnemyStatsData* data, int amount, bool cluster);
};

}  // namespace SpawnManagerClasses
