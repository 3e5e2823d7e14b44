#pragma once
#include "engine/core/Component.h"

namespace engine {
class Collider2D;
}
class IEnemyRange;

// On the range trigger of a ranged enemy: tells the enemy's ranged attack (on its own object
// or the nearest parent with one) while the player stays inside, as long as the attack wants
// to hear it, and when the player leaves.
class EnemyInRangeChecker final : public engine::Component {
 public:
  IEnemyRange* attack = nullptr;  // a component of this object or a parent; lives as long

  void Awake() override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
};
