#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/bosses/arena/HazardPool.h"

class EnemyStats;
class MimiMarker;

// The arena's spear thrower. Every in-game second, from its first frame, it throws a single
// spear across the player's position from its own side. In a fixed cycle it throws three star
// bursts of eight spears 22.5 degrees apart at random points, 2 s apart (12 s in all), then a
// line of three-spear markers across the arena (vertical first, alternating) and rests 6 s.
// Its markers come from a pool of their own and start from the template's wait and count
// whenever they are taken again.
class ColosseumMimiBoss final : public engine::Component {
 public:
  static constexpr int kBurst = 8;
  static constexpr int kBursts = 3;
  static constexpr float kBurstPause = 2.0f;
  static constexpr float kBurstWait = 2.5f;  // the burst markers' waitTime
  static constexpr int kLineSpears = 3;
  static constexpr float kLineRest = 6.0f;
  static constexpr float kAimEvery = 1.0f;

  const engine::Prefab* marker = nullptr;  // registered prefabs outlive every boss
  int amount = 37;  // slots of a spear line
  std::shared_ptr<HazardPool<MimiMarker>> spearsPool;
  bool inAttack = false;
  engine::Ref<EnemyStats> stats;
  engine::Ref<engine::Transform> player;
  engine::Vector3 startScale{1.0f, 1.0f, 1.0f};
  float aimTimer = 0.0f;
  int attackIndex = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float Damage() const;
  MimiMarker* Place(engine::Vector3 at, float turn);
  void Face();
  engine::Routine Cycle();
  engine::Routine Circle();
  engine::Routine AimWall();
  engine::Routine AimAnim();
};
