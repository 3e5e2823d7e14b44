#pragma once
#include <array>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"

class EnemyStats;

// The tornado boss: it walks between four corners 34 units apart around its arrival point
// (the rectangle's height follows the level: 34 at its first two levels, 22 at the last, 20
// between), choosing each next corner from the two that are neither the one it reached nor
// the one before; every 3 in-game seconds it stands and shoots three aimed arrows, and from
// its arrival a group of tornados travels its square path, as long as the boss lives.
class TornadoBoss final : public engine::Component {
 public:
  static constexpr float kHalfWidth = 17.0f;
  static constexpr float kArrive = 2.0f;
  static constexpr float kSeriesEvery = 3.0f;
  static constexpr int kShots = 3;
  static constexpr float kArrowSpeed = 6.0f;
  static constexpr float kShotPause = 0.3f;

  engine::Prefab arrow;
  const engine::Prefab* tornado = nullptr;  // registered prefabs outlive every boss
  engine::Ref<engine::Transform> shootPoint;
  engine::Ref<engine::AudioSource> shoot;
  engine::Ref<engine::GameObject> tornados;  // the group it released
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<EnemyStats> stats;
  float speed = 6.0f;
  engine::Vector3 moveDirection;
  engine::Vector3 startPos;
  engine::Ref<engine::Transform> player;
  float startScale = 1.0f;
  float timer = 0.0f;
  std::array<engine::Vector3, 4> position{};
  std::vector<int> indexes{2, 3};
  int index = 0;
  int lastIndex = 1;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  engine::Routine ShotSeries();
};
