#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "game/run/helpers/Published.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/pool/ObjectPool.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"

class Experience;
class WorldData;

namespace SpawnManagerClasses {

// The run's pools. For now only the experience orbs: copies of the orb template under a
// holder "Experience", taken active and returned inactive, never reset.
class Pools {
 public:
  static constexpr int kExperienceCapacity = 300;
  static constexpr int kExperienceMax = 10000;

  // `poolParent` must outlive the pools.
  Pools(engine::Prefab experiencePrefab, engine::Transform& poolParent);

  Experience& GetExp();
  // Unregisters the orb and returns it to the pool.
  void ReleaseExp(Experience& exp);
  int ActiveExperience() const { return experiencePool_.CountActive(); }

 private:
  engine::Prefab experiencePrefab_;
  engine::Ref<engine::Transform> experienceParent_;
  engine::ObjectPool<engine::Ref<Experience>> experiencePool_;
};

// Places things on the field. For now only orbs.
class Spawner {
 public:
  explicit Spawner(Pools& pools) : pools_(&pools) {}
  // One orb at (x, y, 0), registered, worth 2 x `amount` (Experience::Init).
  Experience& SpawnExperience(engine::Vector3 position, float amount);

 private:
  Pools* pools_;
};

}  // namespace SpawnManagerClasses

// The run's spawn component (of the mode scene). Stand-in until waves and enemies exist:
// Initialize builds the orb pool and spawner; instead of the wave timetable it scatters
// experience orbs around the player at a steady rate of in-game time, and a magnet and a
// wall chicken now and then, so that a run levels up and its pickups are met.
class SpawnManager final : public Published<SpawnManager> {
 public:
  static constexpr float kOrbInterval = 0.4f;       // in-game seconds
  static constexpr float kOrbAmount = 1.0f;
  static constexpr float kMagnetInterval = 45.0f;
  static constexpr float kChickenInterval = 75.0f;
  static constexpr float kNear = 4.0f;              // the ring the stand-in scatters in
  static constexpr float kFar = 10.0f;

  engine::Prefab experiencePrefab;
  bool inTutorial = false;
  std::unique_ptr<SpawnManagerClasses::Pools> pools;
  std::unique_ptr<SpawnManagerClasses::Spawner> spawner;
  const WorldData* world = nullptr;

  // Once at run start, with the run's world.
  void Initialize(const WorldData* worldData);
  // Starts a routine on the spawn manager, so it ends with the run scene.
  static void RunCoroutine(engine::Routine routine);

  void Awake() override;
  void Update() override;

 private:
  void Scatter(const engine::Prefab* prefab);
  engine::Vector3 ScatterPoint() const;

  float orbTimer_ = 0.0f;
  float magnetTimer_ = kMagnetInterval;
  float chickenTimer_ = kChickenInterval;
  engine::Ref<engine::Transform> fieldParent_;
};
