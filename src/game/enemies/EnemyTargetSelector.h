#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Whom one enemy chases and strikes: the oldest living decoy that summoned units put
// forward, else the player. Only kinds that may change target take decoys.
class EnemyTargetSelector {
 public:
  bool canChangeTarget = false;
  engine::Ref<engine::Transform> player;
  std::vector<engine::Ref<engine::Transform>> targets;

  EnemyTargetSelector(engine::Transform* playerTransform, bool canChange);

  // Each time the enemy is enabled: no decoys.
  void OnEnable() { targets.clear(); }
  // Once per decoy.
  void AddTaget(engine::Transform& target);
  void RemoveTarget(engine::Transform& target);
  // Drops gone decoys from the front; the first living one, else the player (null without
  // a player).
  engine::Transform* GetTarget();
};
