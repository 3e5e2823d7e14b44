#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "game/skills/Missile.h"

// A homing arrow: turns towards one of the enemies nearest to it at 25 x its speed degrees a
// second, flying along its own right axis; sticks into the enemy it touches and hurts it every
// tick (straight to its health, so ticks fire no hit events) until its air time runs out;
// picks another enemy when its own dies. It takes no part in the family's acceleration and
// astronomer flight, and its tick clock carries over from one flight to the next.
class HomingArrow final : public Missile {
 public:
  static constexpr float kTurnPerSpeed = 150.0f / 6.0f;  // degrees a second per unit of speed
  static constexpr float kSpeedSpread = 0.05f;           // launch speed x 0.95 to 1.05
  static constexpr int kTargets = 3;                      // nearest enemies it picks from
  static constexpr float kKillExtension = 0.25f;          // of the launch air time, per kill
  static constexpr float kTrailDelay = 0.3f;
  static constexpr float kFinalTrailWidth = 0.2f;
  static constexpr float kFinalTrailTime = 2.0f;

  using OnRemove = std::function<void(HomingArrow&)>;

  float damage = 0.0f;
  float speed = 0.0f;
  bool extendOnKill = false;
  float timer = 0.0f;
  float timeInAir = 0.0f;
  engine::Ref<engine::Animator> ar;
  std::string finalAnimation;  // animator controller of the final form
  engine::Ref<engine::ParticleSystem> tr;  // the trail: its particles' life is the trail's length
  float trailTime = 1.0f;
  float tickRate = 0.0f;
  float damageTimer = 0.0f;
  engine::Ref<engine::Transform> target;
  bool isLockedOn = false;
  engine::Vector3 distFromTarget;
  OnRemove onRemove;

  void Init(float damage, float timeInAir, float speed, float size, bool final, float tickRate, OnRemove onRemove,
            engine::Transform& target);
  // A random one of the nearest enemies, or straight on while none is in range.
  void GetTarget();
  void OnKill(SpellHitData& hit) override;

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  engine::Routine TrailTime();
  void SetTrailLength(float seconds);
  void Forward(float distance);
};
