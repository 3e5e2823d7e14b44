#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"

class EnemyStats;

// The small meteor boss: from its arrival for as long as it lives, it calls meteors in
// cycles: one on the player, then ten tries around its arrival point, each placed one
// followed by 0.25 in-game seconds. A cycle whose tries all fall on blocked ground waits
// 0.25 too, so the shower never runs round in one frame.
class MiniMeteorBoss final : public engine::Component {
 public:
  static constexpr int kTries = 10;
  static constexpr float kPause = 0.25f;

  const engine::Prefab* meteor = nullptr;  // registered prefabs outlive every boss
  int chunkMask = 0;  // ground that must not receive meteors
  engine::Ref<EnemyStats> stats;
  engine::Ref<engine::Transform> player;
  engine::Vector3 startPos;

  void Awake() override;
  void Start() override;

 private:
  engine::Routine Shower();
};
