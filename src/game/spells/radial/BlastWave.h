#pragma once
#include "engine/routine/Routine.h"
#include "game/skills/Radial.h"

// One blast of the blast wave, at the hero: at once everything within 4.5 x its size is
// knocked away, hit and, when it lives on, set burning; the blast lingers 2 in-game seconds
// for its picture, then goes.
class BlastWave final : public Radial {
 public:
  static constexpr float kRadius = 4.5f;
  static constexpr float kKnockback = 12.0f;
  static constexpr float kKnockbackTime = 0.65f;
  static constexpr int kBurns = 3;
  static constexpr float kLinger = 2.0f;

  float sizeMod = 1.0f;
  float damage = 0.0f;
  bool debuff = false;
  bool scorch = false;
  float damageMod = 1.0f;

  void Init(float damage, float size, bool debuff, bool scorch);
  float GetDamage() const { return damage * damageMod; }
  using Spell::DealDamage;
  bool DealDamage(engine::GameObject& enemy, float mod, float damage);
  void Destroy();

  void OnHit(SpellHitData& hit) override;
  void OnHitAfter(SpellHitData& hit) override;

 private:
  engine::Routine Blast();
};
