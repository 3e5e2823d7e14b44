#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "game/run/registry/ISpellDestroy.h"
#include "game/skills/Rebound.h"

namespace engine {
class Animator;
class ParticleSystem;
class Transform;
}  // namespace engine
class EnemyStats;

// One searing arc: a sweep of 310 degrees along a circle of radius `range` that lies ahead of
// the player in the direction it walked at the throw (turned by the arc's offset), carried
// along as the player moves. It starts and ends 0.43 x range from the player and passes
// 2 x range ahead halfway; its second half counts as the way back, marked at every step.
// Every enemy it touches takes its damage, and one it does not kill is stunned and burnt.
class SearingArc final : public Rebound, public ISpellDestroy {
 public:
  static constexpr float kSweep = 5.4105206f;   // radians, 310 degrees
  static constexpr float kLead = 1.134464f;     // radians, 65 degrees before the walking angle

  engine::Ref<engine::ParticleSystem> ps;
  engine::Ref<engine::ParticleSystem> finalPs;
  engine::Ref<engine::Animator> ar;
  std::string finalAnimation;
  float damage = 0.0f;
  float speed = 0.0f;  // fraction of the sweep per in-game second
  float range = 0.0f;
  float stunDuration = 0.0f;
  int burnAmount = 0;
  float startAngle = 0.0f;  // radians: the walking angle at the throw, 0 meaning up
  engine::Vector2 startVector;
  bool final = false;
  engine::Ref<engine::Transform> player;

  void Init(float damage, float speed, float range, float size, float stunDuration, int burnAmount, float angle,
            bool final);
  // One step a frame along the sweep; at its end the arc goes, its trail fading on its own.
  engine::Routine Move(float finalAngle);
  float GetDamage(const EnemyStats* enemy) const;
  void Destroy() override;

  void OnHitAfter(SpellHitData& hit) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  engine::ParticleSystem* ActiveTrail() const;
  void Place(float t, float finalAngle);
  bool gone_ = false;
};
