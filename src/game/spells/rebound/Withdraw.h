#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/run/registry/ISpellDestroy.h"
#include "game/skills/Rebound.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine
class WithdrawBase;

// One withdraw blade: out along its up axis for `range` in-game seconds, then stuck in the
// ground until its caster recalls it; recalled, it flies back to the player at 2.5 times its
// speed for 3 times its damage and goes when it reaches the player. Flying or grounded it
// hits every enemy that touches it, and an enemy that lives through a hit takes more damage
// from everything.
class Withdraw final : public Rebound, public ISpellDestroy {
 public:
  static constexpr float kFinalSpin = -1440.0f;  // degrees per in-game second in the final form
  static constexpr float kRecallDamage = 3.0f;
  static constexpr float kRecallSpeed = 2.5f;
  static constexpr float kRecallTrail = 80.0f;  // particles per second on the way back

  engine::Ref<engine::ParticleSystem> ps;
  engine::Ref<engine::ParticleSystem> finalPs;
  std::string finalSprite;
  std::vector<std::string> groundSprites;
  std::vector<std::string> finalGroundSprites;
  engine::Ref<engine::SpriteRenderer> shadow;
  engine::Ref<engine::SpriteRenderer> sr;
  engine::Ref<engine::Transform> spriteTransform;
  engine::Ref<engine::ParticleSystem> particle;  // the active trail
  std::string baseSprite;  // the flight image, read at Init
  float damage = 0.0f;
  float speed = 0.0f;
  float range = 0.0f;  // in-game seconds of out-flight
  bool inGround = false;
  bool final = false;
  float rangeTimer = 0.0f;
  engine::Ref<engine::Transform> player;
  engine::Ref<WithdrawBase> wBase;

  // With `secondHalf` it lies in the ground at once (the final form's companion).
  void Init(float damage, float speed, float size, float range, WithdrawBase& wBase, bool secondHalf, bool final);
  void Ground();
  // A grounded blade takes off for the player: true; false when it is not grounded.
  bool Return();
  void Destroy() override;

  void OnHitAfter(SpellHitData& hit) override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  bool gone_ = false;
};
