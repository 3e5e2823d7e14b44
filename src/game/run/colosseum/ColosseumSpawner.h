#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/bosses/arena/HazardPool.h"
#include "game/run/helpers/Published.h"

class BossStats;
class BossStatsData;
class ColosseumTornado;
class EnemyStatsData;
class MeteorBossMeteor;
class MimiMarker;
namespace SpawnManagerClasses {
class Destroyer;
class Pools;
class Spawner;
}  // namespace SpawnManagerClasses

// The arena's stream and its boss. It sends the arena's one enemy kind in batches of four at
// a free spawn point every 0.25 x `speed` in-game seconds, draws one of the arena bosses and,
// until the player has made 1000 kills inside the arena, runs that boss's hazard pattern:
// tornado walls for the samurai (and any boss that is none of the three), a sweep of meteors
// for the meteor boss, lines of spears for the Mimi boss. At the 1000th kill it calls the boss
// once, as the final boss in arena form with the final blast at the middle; the samurai's
// tornados vanish, other hazards land, and the stream goes on at a third of its rate.
class ColosseumSpawner final : public Published<ColosseumSpawner> {
 public:
  static constexpr int kKillsNeeded = 1000;
  static constexpr int kBatch = 4;
  static constexpr float kBatchPause = 0.25f;  // in-game seconds, times `speed`
  static constexpr float kBossSpeed = 3.0f;
  static constexpr float kHazardDamage = 24.0f;  // times the run-wide damage factor
  static constexpr float kTornadoSpeed = 45.0f;
  static constexpr float kWallPause = 8.0f;
  static constexpr float kLinePause = 6.0f;

  // Set by the scene before the spawner is first active.
  const EnemyStatsData* spawnedEnemy = nullptr;  // assets outlive the scene
  engine::Prefab expPrefab;
  std::vector<const BossStatsData*> allBosses;
  const BossStatsData* gladiator = nullptr;
  const BossStatsData* samurai = nullptr;
  const BossStatsData* skybender = nullptr;
  const engine::Prefab* explosion = nullptr;  // registered prefabs outlive the scene
  engine::Ref<engine::AudioSource> source;
  const engine::Prefab* tornadoPrefab = nullptr;
  const engine::Prefab* meteor = nullptr;
  const engine::Prefab* spearPrefab = nullptr;

  float speed = 1.0f;
  int wallAmounts = 2;
  int wallSize = 23;
  float wallDistance = 2.5f;
  int xWallSize = 11;
  int yWallSize = 13;
  float wallXDistance = 5.5f;
  float wallYDistance = 4.0f;
  int mimiAmount = 37;

  std::shared_ptr<SpawnManagerClasses::Pools> pools;
  std::shared_ptr<SpawnManagerClasses::Destroyer> destroyer;
  std::shared_ptr<SpawnManagerClasses::Spawner> spawner;
  const BossStatsData* bossData = nullptr;
  int startKills = 0;
  engine::Coroutine loop;
  std::vector<engine::Ref<ColosseumTornado>> allTornados;
  std::shared_ptr<HazardPool<ColosseumTornado>> tornadoPool;
  std::shared_ptr<HazardPool<MeteorBossMeteor>> meteorPool;
  std::shared_ptr<HazardPool<MimiMarker>> spearsPool;
  int attackIndex = 0;
  // For the run's report: the boss once called, and the in-game seconds of play then.
  engine::Ref<BossStats> boss;
  float bossCalledAt = -1.0f;
  int bossCalledKills = 0;

  // Set from outside (the simulation) before the arena loads: the boss it calls instead of a
  // drawn one; cleared when an arena takes it.
  static inline const BossStatsData* forcedBoss = nullptr;

  // The kill handler: calls the boss when the arena's kills reach 1000.
  void SpawnBoss(int kills);
  float GetDamage() const;
  int ArenaKills() const;
  void StartBossEffectLoop();
  void RemoveAllTornados();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Spawn();
  engine::Routine SamuraiLoop();
  engine::Routine MeteorLoop();
  engine::Routine MimiLoop();
  engine::EventToken killToken_ = 0;
};
