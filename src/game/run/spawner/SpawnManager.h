#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"
#include "game/run/helpers/Published.h"
#include "game/run/spawner/Destroyer.h"
#include "game/run/spawner/Pools.h"
#include "game/run/spawner/Spawner.h"
#include "game/run/waves/WaveManager.h"

class BossSpawner;
class WorldData;

namespace SpawnManagerClasses {

// Keeps the spawning machinery alive as long as its pool parent, the owner of every pooled
// enemy and orb, so that every enemy on the field can still end and return while it lives.
class SpawnMachinery final : public engine::Component {
 public:
  std::shared_ptr<Pools> pools;
  std::shared_ptr<Destroyer> destroyer;
  std::shared_ptr<Spawner> spawner;
};

}  // namespace SpawnManagerClasses

// The run's spawn component (of the mode scene). Initialize builds the pools, the destroyer,
// the spawner and the wave manager; from then on each frame ticks the timetable against
// the run clock, once the run scene has started. Spawning routines run on this object and
// end with its scene.
class SpawnManager final : public Published<SpawnManager> {
 public:
  engine::Prefab experiencePrefab;  // "Experience" unless the scene sets one
  engine::Ref<BossSpawner> bossSpawner;
  bool inTutorial = false;  // handed to every orb
  std::shared_ptr<SpawnManagerClasses::Pools> pools;
  std::shared_ptr<SpawnManagerClasses::Destroyer> destroyer;
  std::shared_ptr<SpawnManagerClasses::Spawner> spawner;
  std::unique_ptr<SpawnManagerClasses::WaveManager> waveManager;
  const WorldData* world = nullptr;

  // Once at run start, with the run's world.
  void Initialize(const WorldData* worldData);
  // Starts a routine on the spawn manager, so that it ends with the run's mode scene.
  static void RunCoroutine(engine::Routine routine);

  void Awake() override;
  void Update() override;
};
