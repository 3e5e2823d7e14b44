#pragma once
#include "engine/core/Component.h"

namespace engine {
class Collider2D;
}

// An enemy's arrow: flies along its own up direction and is gone after 60 units; the first
// touch of the player hurts it (through the player's armour) and ends the arrow. Registered as
// an enemy projectile while enabled, so a level-up can clear every arrow at once.
class EnemyArrow final : public engine::Component {
 public:
  static constexpr float kReach = 60.0f;  // world units

  float speed = 4.0f;   // world units per in-game second
  float damage = 0.0f;
  float timer = kReach;  // distance left to fly

  void Init(float damage, float speed);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  bool spent_ = false;  // hit or flown out: destroyed at the end of the frame
};
