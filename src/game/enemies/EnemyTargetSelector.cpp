/*
 * Keeps decoys in the order they arrived and picks the front one as target, falling back to the
 * player.
 */
#include "game/enemies/EnemyTargetSelector.h"

#include <algorithm>

EnemyTargetSelector::EnemyTargetSelector(engine::Transform* playerTransform, bool canChange)
    : canChangeTarget(canChange), player(playerTransform) {}

void EnemyTargetSelector::AddTaget(engine::Transform& target) {
  if (!canChangeTarget) return;
  engine::Ref<engine::Transform> ref(&target);
  // A repeated decoy keeps its original place in the order.
  if (std::find(targets.begin(), targets.end(), ref) == targets.end()) targets.push_back(ref);
}

void EnemyTargetSelector::RemoveTarget(engine::Transform& target) {
  if (!canChangeTarget) return;
  std::erase(targets, engine::Ref<engine::Transform>(&target));
}

engine::Transform* EnemyTargetSelector::GetTarget() {
  auto firstAlive = std::find_if(targets.begin(), targets.end(), [](const auto& t) { return static_cast<bool>(t); });
  // Only the front is trimmed; a gone decoy behind a living one stays until it reaches the front.
  targets.erase(targets.begin(), firstAlive);
  if (!targets.empty()) return targets.front().get();
  return player.get();
}
