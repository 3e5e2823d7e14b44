/*
 * Builds the spawning objects of a run in dependency order, then ticks the wave manager on each
 * update while the load-in instance exists. Initialize also hands shared ownership of the pools,
 * destroyer and spawner to a component on the pool parent.
 */
#include "game/run/spawner/SpawnManager.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/run/pickups/PickupTemplates.h"
#include "game/run/bosses/BossSpawner.h"
#include "game/run/startup/OnGameLoadIn.h"

void SpawnManager::Awake() {
  Published::Awake();
  if (!experiencePrefab.valid()) {
    if (const engine::Prefab* p = engine::Prefabs::Find(PickupTemplates::kExperience)) experiencePrefab = *p;
  }
}

void SpawnManager::Initialize(const WorldData* worldData) {
  using namespace SpawnManagerClasses;
  world = worldData;
  // The pools live in this scene: they go with it, enemies and orbs and all, when the arena
  // takes the level's place.
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  // The pools create their parent object in the active scene, so this component's scene is active
  // just for that step.
  engine::SceneManager::SetActiveScene(gameObject().scene());
  pools = std::make_shared<Pools>(experiencePrefab);
  engine::SceneManager::SetActiveScene(active);
  destroyer = std::make_shared<Destroyer>(*pools);
  spawner = std::make_shared<Spawner>(*pools, *destroyer, worldData);
  waveManager = std::make_unique<WaveManager>(*spawner, bossSpawner.get());
  // Destroyer and spawner point at each other; the destroyer is built first, so its link is filled
  // in here.
  destroyer->spawner = spawner.get();
  auto& keep = pools->poolParent->gameObject().AddComponent<SpawnMachinery>();
  keep.pools = pools;
  keep.destroyer = destroyer;
  keep.spawner = spawner;
}

void SpawnManager::RunCoroutine(engine::Routine routine) {
  if (inst) inst->StartCoroutine(std::move(routine));
}

void SpawnManager::Update() {
  if (OnGameLoadIn::Instance && waveManager) waveManager->Update();
}
