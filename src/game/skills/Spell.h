#pragma once
#include "engine/core/Component.h"

class SkillData;
class SpellHitData;

// The base of every object that hits enemies (projectiles, bodies, blasts, units). Every
// damaging contact goes through DealDamage; each enabling and disabling announces the
// skill's id to the enable and disable handlers of its types (pooled objects at every reuse).
class Spell : public engine::Component {
 public:
  const SkillData* skillData = nullptr;  // not owned; set by the creating caster

  // Stamps the record with this object, applies GetDamageMod, runs OnHit, hands the record
  // to the enemy's damage intake and then OnKill (the enemy died) or OnHitAfter. Throws
  // std::invalid_argument ("null"/"stats null" and the object's name) for a missing record
  // or an enemy without health. True when the hit killed.
  virtual bool DealDamage(SpellHitData* data);
  // Fire the matching events; overrides call these.
  virtual void OnHit(SpellHitData& data);
  virtual void OnKill(SpellHitData& data);
  virtual void OnHitAfter(SpellHitData& data);
  virtual float GetDamageMod() { return 1.0f; }

  void OnEnable() override;
  void OnDisable() override;
};
