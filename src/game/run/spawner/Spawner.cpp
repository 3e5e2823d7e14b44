/*
 * Carries wave orders through to pooled enemies standing on the field. SpawnWave chooses by the
 * wave's runtime type and starts routines on the spawn manager, which spread the enemies over
 * frames or seconds. Ordinary waves pass through SpawnEnemy, special ones through SpecialSpawner,
 * and both end in Spawner::Spawn, where the pool, the position and the death callback meet. Orbs
 * take a separate, shorter path with their own return callback.
 */
#include "game/run/spawner/Spawner.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/run/helpers/NewMath.h"
#include "game/run/pickups/Experience.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/run/spawner/Destroyer.h"
#include "game/run/spawner/Pools.h"
#include "game/run/spawner/SpawnManager.h"
#include "game/run/spawner/SpawnPositionGetter.h"
#include "game/run/waves/WaveData.h"
#include "game/world/WorldData.h"

namespace SpawnManagerClasses {

namespace {

constexpr float kPausedScale = 0.1f;

// Compares the squared length, so anything within 0.00001 units of the origin counts as zero,
// which SpawnEnemy reads as no position given.
bool IsZero(engine::Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f; }

}  // namespace

// --- Spawner ------------------------------------------------------------------------------

Spawner::Spawner(Pools& p, Destroyer& d, const WorldData* worldData) : pools(&p), destroyer(&d) {
  if (worldData) {
    // The action captures this spawner, which owns the special spawner and can be neither copied
    // nor moved, so the pointer holds for as long as the action is stored.
    specialSpawner = std::make_unique<SpecialSpawner>(
        *worldData, [this](const EnemyStatsData& data, engine::Vector3 at) -> EnemyStats& { return Spawn(data, at); });
  }
}

Spawner::~Spawner() = default;

void Spawner::SpawnWave(const WaveData* waveData) {
  if (!waveData) return;
  if (const auto* base = dynamic_cast<const BaseWaveData*>(waveData)) {
    for (const auto& record : base->typeData) {
      // Each record gets its own routine, so the kinds arrive side by side: amounts 10 and 4 give
      // two enemies a frame for four frames, then one.
      SpawnManager::RunCoroutine(SpawnBaseEnemies(record.data.get(), record.amount, false));
    }
  } else if (const auto* archers = dynamic_cast<const ArcherWaveData*>(waveData)) {
    SpawnManager::RunCoroutine(SpawnBaseEnemies(archers->data.get(), archers->amounts, true));
  } else if (const auto* birds = dynamic_cast<const BirdWaveData*>(waveData)) {
    SpawnManager::RunCoroutine(SpawnBaseEnemies(birds->data.get(), birds->amounts, true));
  } else if (const auto* special = dynamic_cast<const SpecialWaveData*>(waveData)) {
    if (specialSpawner) specialSpawner->Spawn(*special);
  }
}

engine::Routine Spawner::SpawnBaseEnemies(const EnemyStatsData* data, int amount, bool cluster) {
  if (!data) co_return;
  // Stays zero unless a cluster sets it, which makes SpawnEnemy look up a new point for each
  // enemy.
  engine::Vector3 position;
  if (cluster) {
    bool canSpawn = false;
    position = SpawnPositionGetter::GetSpawnPoint(false, canSpawn);
    if (!canSpawn) co_return;
  }
  for (int i = 0; i < amount; ++i) {
    SpawnEnemy(*data, false, position);
    // The check follows the spawn, so a routine started during a pause still places its first
    // enemy before it waits.
    if (engine::Time::timeScale() < kPausedScale) {
      co_await engine::WaitUntil([] { return engine::Time::timeScale() > kPausedScale; });
    }
    co_await engine::NextFrame();
  }
}

void Spawner::SpawnEnemy(const EnemyStatsData& data, bool directional, engine::Vector3 spawnPos) {
  if (IsZero(spawnPos)) {
    bool canSpawn = false;
    spawnPos = SpawnPositionGetter::GetSpawnPoint(directional, canSpawn);
    // The enemy is dropped, not postponed; in a wave it still uses up its turn in the count.
    if (!canSpawn) return;
  }
  // The direction has length 1, so the distance is fixed: from (10, 4) with direction (0, 1) the
  // enemy lands at (10, 6).
  const engine::Vector2 d = NewMath::RandomDirectionNormalized(1.0f) * kSpread;
  Spawn(data, {spawnPos.x + d.x, spawnPos.y + d.y, spawnPos.z});
}

EnemyStats& Spawner::Spawn(const EnemyStatsData& data, engine::Vector3 spawnPos) {
  EnemyStats& enemy = pools->Get(data);
  // Pooled objects come back with their old state, so the position is set before activation.
  enemy.transform().SetPosition({spawnPos.x, spawnPos.y, 0.0f});
  // The callback holds the destroyer itself, so it does not depend on this spawner being alive.
  Destroyer* d = destroyer;
  enemy.OnSetActive([d](const EnemyStatsData& kind, EnemyStats& e, bool removed) { d->OnEnemyDead(kind, e, removed); });
  ++spawned;
  return enemy;
}

Experience& Spawner::SpawnExperience(engine::Vector3 position, float amount) {
  Experience& orb = pools->GetExp();
  // Pairs with ReleaseExp, which takes the orb out of the registry again when the callback set
  // below runs.
  GlobalEntitiesManager::AddExperience(orb);
  orb.transform().SetPosition({position.x, position.y, 0.0f});
  Pools* p = pools;
  const bool tutorial = SpawnManager::inst && SpawnManager::inst->inTutorial;
  orb.Init([p](Experience& e) { p->ReleaseExp(e); }, amount, tutorial);
  return orb;
}

// --- SpecialSpawner -----------------------------------------------------------------------

SpecialSpawner::SpecialSpawner(const WorldData& world, SpawnAction spawn)
    : worldData(&world), spawnAction(std::move(spawn)) {
  if (const BiomeData* biome = world.biomeData.get()) {
    for (const auto& kind : biome->specialStats) {
      // Empty entries are left out, so a wave's type counts the remaining kinds: of A, empty, B,
      // type 1 is B.
      if (const EnemyStatsData* d = kind.get()) datas.push_back(d);
    }
  }
}

void SpecialSpawner::Spawn(const SpecialWaveData& data) {
  const int kinds = static_cast<int>(datas.size());
  // World number 0 ignores the wave's type and sends columns of the first kind; other worlds use
  // the type as an index.
  if (worldData->worldNumber != 0) {
    if (data.type >= kinds) {
      engine::Debug::LogError("the special wave '" + data.name() + "' asks for special kind " +
                              std::to_string(data.type) + ", the world has " + std::to_string(kinds));
      return;
    }
    SpawnManager::RunCoroutine(Groups(data.type, data.amount));
  } else {
    if (kinds == 0) {
      engine::Debug::LogError("the special wave '" + data.name() + "' comes in a world without special kinds");
      return;
    }
    SpawnManager::RunCoroutine(Columns(data.amount));
  }
}

engine::Routine SpecialSpawner::Groups(int typeIndex, int waveAmount) {
  const EnemyStatsData& kind = *datas[static_cast<size_t>(typeIndex)];
  for (int g = 0; g < waveAmount; ++g) {
    bool canSpawn = false;
    engine::Vector3 at = SpawnPositionGetter::GetSpawnPoint(false, canSpawn);
    // A group without a free point is lost, and the next one is tried at once, without the
    // one-second wait.
    if (!canSpawn) continue;
    for (int i = 0; i < kind.specialSpawnAmount; ++i) {
      const engine::Vector2 step = NewMath::RandomDirectionNormalized(1.0f) * kGroupStep;
      // Each step starts from the previous enemy, so the group trails away: the tenth enemy can be
      // up to 30 units from the point.
      at = {at.x + step.x, at.y + step.y, at.z};
      spawnAction(kind, at);
    }
    co_await engine::WaitForSeconds(1.0f);
  }
}

engine::Routine SpecialSpawner::Columns(int waveAmount) {
  const EnemyStatsData& kind = *datas[0];
  bool canSpawn = false;
  // Drawn once, so all columns of the wave enter around the same point.
  const engine::Vector3 at = SpawnPositionGetter::GetHorizontalSpawnPoint(canSpawn);
  if (!canSpawn) co_return;
  const int n = kind.specialSpawnAmount;
  for (int c = 0; c < waveAmount; ++c) {
    // One jitter per column, not per enemy, keeps its members in a straight vertical line.
    const engine::Vector2 d = NewMath::RandomDirectionNormalized(1.0f);
    for (int k = 0; k < n; ++k) {
      // With n = 4 the offsets are -12, -6, 0 and 6.
      const float offset = (static_cast<float>(k) - static_cast<float>(n) * 0.5f) * kColumnSpacing;
      spawnAction(kind, {at.x + kColumnJitter * d.x, at.y + kColumnJitter * d.y + offset, 0.0f});
    }
    co_await engine::WaitForSeconds(1.0f);
  }
}

}  // namespace SpawnManagerClasses
