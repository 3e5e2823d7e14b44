#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"

class EnemyStats;

// Leaves a goo puddle where its enemy is killed, biting with the enemy's damage. Silent
// removals leave none.
class DropGooOnDeath final : public engine::Component {
 public:
  engine::Prefab gooPrefab;  // the kind's projectile look
  engine::Ref<EnemyStats> stats;

  void Awake() override;

 private:
  void Drop();
};
