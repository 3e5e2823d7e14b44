#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/run/effects/Particle.h"
#include "game/run/effects/TemplatePool.h"
#include "game/run/helpers/Published.h"

// The run's death animations and element explosions, from one pool built and filled when the
// manager starts. Nothing shows in performance mode. Element effects are refused while more than
// kMaxActive effects are active and outside the camera's view; death animations are neither
// capped nor tested for view.
class ParticleSpawnManager final : public Published<ParticleSpawnManager> {
 public:
  static constexpr int kMaxActive = 100;
  static constexpr int kDefaultCapacity = 200;
  static constexpr int kMaxKept = 10000;
  // Effects made when the run starts: a dense crowd's deaths (each shown for a second) and the
  // element effects together stay below it, so the pool does not grow during play.
  static constexpr int kWarm = 300;

  // The effect template and the holder its copies go under (set by the scene; not owned;
  // without a holder they go under this object).
  const engine::Prefab* particlePrefab = nullptr;
  engine::Ref<engine::Transform> particleParent;
  std::unique_ptr<TemplatePool<Particle>> particlePool;

  static void ShowDeathParticle(engine::Vector3 pos, Particle::DeathType type);
  static void ShowParticle(Particle::ParticleTypes type, engine::Vector3 pos, float size);
  // Back to the pool; the effect must have come from it.
  static void RemoveParticle(Particle& particle);

  // Effects taken from the pool and not yet returned (0 without a manager or its pool).
  static int ActiveCount();

  void Start() override;
  void OnDestroy() override;

 private:
  static Particle* Take();
  void BuildPool();
  // Points the pool at the current template and holder.
  void Aim();
};
