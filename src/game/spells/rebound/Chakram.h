#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/skills/Rebound.h"

namespace engine {
class Animator;
class SpriteRenderer;
class Transform;
}  // namespace engine
class EnemyStats;

// One chakram: a loop around a circle of radius `range` that starts and ends at the player,
// centred `range` away in a random direction and carried along as the player moves. Its
// second half counts as the way back, marked at every step. Each enemy it cuts takes its
// damage, which then falls by a tenth. At the end of the loop it goes back to its caster's
// pool.
class Chakram final : public Rebound {
 public:
  static constexpr float kDecay = 0.9f;      // damage kept after each hit
  static constexpr float kLoopSpeed = 1.5f;  // loops per second at speed 1 and radius 1

  using OnRemove = std::function<void(Chakram&)>;

  engine::Ref<engine::Animator> ar;
  engine::Ref<engine::SpriteRenderer> sr;
  std::string shadowSprite;   // the final form's image
  std::string finalAnimation;  // the final form's animation
  float damage = 0.0f;  // of the next hit
  float range = 0.0f;
  float speed = 0.0f;   // fraction of the loop per in-game second
  float startAngle = 0.0f;  // degrees
  engine::Ref<engine::Transform> player;
  OnRemove onRemove;

  void Init(float damage, float range, float size, float speed, OnRemove onRemove, bool final);
  // One step a frame along the loop; at its end hands the chakram to onRemove.
  engine::Routine Spin();
  float GetDamage(const EnemyStats* enemy) const;

  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void Place(float t);
};
