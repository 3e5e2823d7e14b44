#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/spells/missile/StraightMissile.h"

// A fire bolt of the Blazing Volley: flies straight, hits up to its piercing (at least one
// enemy) and burns every enemy that outlives its hit.
class BlazingVolley final : public StraightMissile<BlazingVolley> {
 public:
  static constexpr float kStartOffset = 0.5f;  // units along its up axis, clear of the caster

  engine::Ref<engine::ParticleSystem> ps;
  engine::Ref<engine::ParticleSystem> finalPs;
  engine::Ref<engine::Animator> ar;
  std::string final;  // animator controller of the final form
  int pierceAmount = 4;
  int burnApplied = 0;

  void Init(float damage, float speed, float size, int piercing, int burnApplied, OnRemove onRemove, bool hasFinal);
  void OnHitAfter(SpellHitData& hit) override;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
