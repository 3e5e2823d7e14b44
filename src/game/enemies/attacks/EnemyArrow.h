#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}
class EnemyProjectilePool;
template <typename T>
class TemplatePool;

// An enemy's arrow: flies along its own up direction and is gone after 60 units; the first
// touch of the player hurts it (through the player's armour) and ends the arrow. Registered as
// an enemy projectile while enabled, so a level-up can clear every arrow at once. An arrow
// from a pool goes back to it when it ends; any other is destroyed.
class EnemyArrow final : public engine::Component {
 public:
  static constexpr float kReach = 60.0f;  // world units

  float speed = 4.0f;   // world units per in-game second
  float damage = 0.0f;
  float timer = kReach;  // distance left to fly

  // Arms it for a flight of the full reach.
  void Init(float damage, float speed);
  // The pool it goes back to when it ends (set by the pool at each shot).
  void ComeBackTo(EnemyProjectilePool& owner, TemplatePool<EnemyArrow>& pool);
  // Ends the flight: back to its pool, or destroyed. Later calls do nothing.
  void Spend();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  bool spent_ = false;  // hit or flown out: gone at once (pooled) or at the end of the frame
  engine::Ref<EnemyProjectilePool> owner_;
  TemplatePool<EnemyArrow>* pool_ = nullptr;  // owned by `owner_`
};
