#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/spells/missile/StraightMissile.h"

// An icicle: passes through every enemy until its life ends. It shatters frozen enemies (ten
// times its damage, and the freeze breaks when they live) and chills the others.
class Icicle final : public StraightMissile<Icicle> {
 public:
  static constexpr float kFrozenFactor = 10.0f;

  engine::Ref<engine::ParticleSystem> ps;
  engine::Ref<engine::ParticleSystem> finalPs;
  engine::Ref<engine::Animator> ar;
  std::string finalAnimation;  // animator controller of the final form
  int chillApplied = 0;

  void Init(float damage, float speed, float size, int chillApplied, OnRemove onRemove, bool final);
  void OnHit(SpellHitData& hit) override;
  void OnHitAfter(SpellHitData& hit) override;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
