#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/spells/missile/StraightMissile.h"

// A wave of the Wave of Light: passes through every enemy until its life ends and blesses
// those that outlive its hit. A final wave may split at each hit.
class WaveOfLight final : public StraightMissile<WaveOfLight> {
 public:
  static constexpr float kSplitChance = 0.125f;
  static constexpr float kTrailScale = 0.4f;  // of the wave's size
  using SpawnFinal = std::function<void(WaveOfLight&)>;

  engine::Ref<engine::ParticleSystem> ps;
  engine::Ref<engine::Animator> ar;
  std::string finalAnimation;  // animator controller of the final form
  bool final = false;          // this wave may split
  SpawnFinal spawnFinal;

  void Init(float damage, float size, float speed, bool final, OnRemove onRemove, SpawnFinal spawnFinal);
  void OnHit(SpellHitData& hit) override;
  void OnHitAfter(SpellHitData& hit) override;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
