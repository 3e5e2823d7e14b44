#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"

class EnemyStats;

// The spiral shooter: from its arrival for as long as it lives, it fires two opposite arrows
// from a fixed point every 0.2 to 0.4 in-game seconds, the pair turning 4 degrees per volley
// (each arrow with its own random turn of -30 to 29 degrees), so its arms come round every
// 90 volleys.
class TpSpawnBoss final : public engine::Component {
 public:
  static constexpr float kStep = 4.0f;  // degrees per volley
  static constexpr float kArrowSpeed = 4.0f;
  static constexpr float kMinPause = 0.2f;
  static constexpr float kMaxPause = 0.4f;

  engine::Prefab arrow;
  engine::Ref<engine::Transform> spawnPoint;
  engine::Ref<engine::AudioSource> shoot;
  engine::Ref<EnemyStats> stats;

  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  engine::Routine Spiral();
  bool started_ = false;
};
