#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "game/skills/Radial.h"

// One wave: a pie slice of `angle` degrees and radius `range` centred on its up direction.
// At once it knocks back, damages and slows everything inside; it lingers 2 in-game seconds
// for its particles, then goes. A final wave marks each enemy it leaves alive for 1 second.
class Shockwave final : public Radial {
 public:
  static constexpr int kArcPoints = 5;          // on the rim; the sixth is the centre
  static constexpr float kKnockbackTime = 0.75f;
  static constexpr float kLinger = 2.0f;
  static constexpr float kMarkTime = 1.0f;

  engine::Ref<engine::ParticleSystem> ps;
  engine::Ref<engine::PolygonCollider2D> col;
  float damage = 0.0f;
  float slowDuration = 0.0f;
  float force = 0.0f;
  bool final = false;
  engine::ContactFilter2D filter;

  void Init(float damage, float angle, float force, float duration, bool final, float range);
  using Spell::DealDamage;
  bool DealDamage(engine::GameObject& enemy, float mod, float damage);
  void Destroy();

  void OnHitAfter(SpellHitData& hit) override;

 private:
  engine::Routine Wave();
};

// The final wave's mark on an enemy it struck: for a second the enemy is a projectile, and
// each enemy it bumps into (a new physical collision, not a trigger contact) takes 3 times the
// wave's damage. While marked the enemy's body reports its collisions with other enemies, which
// it otherwise keeps quiet about. The mark goes when its time is up or its enemy is put away.
class ShockwaveFinal final : public Radial {
 public:
  static constexpr float kBumpFactor = 3.0f;

  float damage = 0.0f;

  void Init(float time, float damage, const SkillData* skillData);
  engine::Routine Remove(float time);

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  int quietMask_ = 0;  // the body's callback layers before any mark
};
