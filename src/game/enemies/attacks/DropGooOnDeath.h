#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EnemyStats;
struct EnemyProjectileData;

// Leaves a goo puddle where its enemy is killed, biting with the enemy's damage. Silent
// removals leave none. Puddles come from the scene's projectile pool.
class DropGooOnDeath final : public engine::Component {
 public:
  const EnemyProjectileData* gooLook = nullptr;  // the kind's projectile look
  engine::Ref<EnemyStats> stats;

  void Awake() override;

 private:
  void Drop();
};
