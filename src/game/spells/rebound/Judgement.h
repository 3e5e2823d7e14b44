#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/skills/Rebound.h"

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine
class JudgementBase;

// One judgement blade: straight out for `range` in-game seconds, then (with a turn left) it
// brakes over a third of a second, turns, homes on the player, passes within a unit of it,
// flies on straight for twice its out-flight and fades in a tenth of a second. Without a turn
// it fades at the end of its out-flight. Every enemy it touches is blessed and hit.
class Judgement final : public Rebound {
 public:
  static constexpr float kSpin = 600.0f;        // degrees per in-game second of the image
  static constexpr float kTurnRate = 3.0f;      // a brake or a speed-up takes 1/3 s
  static constexpr float kFadeRate = 10.0f;     // the fade takes 0.1 s
  static constexpr float kPassDistance = 1.0f;  // homing ends this close to the player

  engine::Ref<engine::ParticleSystem> ps;
  engine::Ref<engine::ParticleSystem> finalPs;
  engine::Ref<engine::Transform> child;  // the spinning image
  engine::Ref<engine::Animator> ar;
  std::string finalAnimation;
  engine::Ref<engine::SpriteRenderer> sr;
  std::string finalSprite;
  engine::Ref<JudgementBase> jBase;
  engine::Ref<engine::Transform> player;
  float damage = 0.0f;
  float speed = 0.0f;
  float range = 0.0f;  // in-game seconds of out-flight
  float turningSpeedMod = 1.0f;
  float rangeTimer = 0.0f;
  int maxAmount = 0;      // turns allowed
  int currentAmount = 0;  // turns made
  bool goingBack = false;
  bool final = false;
  bool inTurn = false;

  void Init(float damage, float speed, float range, float size, int maxAmount, bool final, JudgementBase& jBase);
  // Up axis at the player.
  void RotateToPlayer();
  engine::Routine TurningSpeed();
  engine::Routine StartDestroy();

  void OnHit(SpellHitData& hit) override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  engine::ParticleSystem* ActiveTrail() const;
  bool fading_ = false;
};
