#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/skills/Orbital.h"

namespace engine {
class Animator;
class Collider2D;
class Transform;
}  // namespace engine
class EnemyStats;
class WallOfIceBase;

// One beam of the Wall of Ice, from the player outwards: its width follows the spell's size,
// its length the range and the size. It hurts most near the player (1.5 times the damage
// within 1.5 units), falling off to half the damage at its tip, and chills what outlives it.
class WallOfIce final : public Orbital {
 public:
  static constexpr float kLengthPerScale = 6.5f;  // world units of beam per unit of scale y
  static constexpr float kNear = 1.5f;            // full strength out to here
  static constexpr float kParticleScale = 0.8f;   // x the range
  static constexpr float kCloudScale = 1.5f;

  engine::Ref<engine::Transform> ps, finalPs;  // normal and final particles
  engine::Ref<engine::Animator> ar;
  std::string finalAnimation;
  engine::Ref<WallOfIceBase> wBase;

  void Init(WallOfIceBase& caster, bool finalLook);
  void SetFinal();
  // Throws std::runtime_error naming the caster and the frost cloud when a part is gone.
  void UpdateSize(float size) override;
  void UpdateParticles(float size) override;
  float GetDamage(EnemyStats& enemy);
  void OnHitAfter(SpellHitData& hit) override;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
