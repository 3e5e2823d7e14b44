#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/skills/Orbital.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class Transform;
}  // namespace engine
class DenounceBase;
class EnemyStats;

// One holy light of the Denounce spell: every touch blesses the enemy, and hurts it by a
// tenth of the spell's damage per blessing it carried (so a first touch hurts nothing), at
// most the full damage at 10. It burns away the enemy projectiles it meets.
class Denounce final : public Orbital {
 public:
  static constexpr int kMaxStacks = 10;
  static constexpr float kPerStack = 0.1f;
  static constexpr float kFinalMod = 1.5f;
  static constexpr float kFinalScale = 1.25f;

  engine::Ref<engine::Animator> ar;
  std::string finalAnimation;
  std::vector<engine::Ref<engine::GameObject>> finalObjs;  // shown in the final form
  engine::Ref<engine::Transform> finalParticle;
  engine::Ref<DenounceBase> dBase;
  float finalMod = 1.0f;

  // For the final light: its size, and the final look and factor.
  void Init(DenounceBase& caster, bool finalForm);
  // Its template's scale times the caster's size.
  void UpdateSize();
  void Single(EnemyStats& enemy, float factor);
  // Blesses the enemy, then the hit events.
  void OnHit(SpellHitData& hit) override;
  void UpdateParticles(float) override {}

  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
