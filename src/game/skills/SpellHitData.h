#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/skills/CritType.h"

class EnemyStats;
class SkillData;
class Spell;

// One hit on one enemy, made by whoever deals it (usually a hit object) and handed through
// Spell::DealDamage to the enemy's damage intake. Building it looks up the enemy's health
// component and rolls the critical hit, which on success already multiplies `damage`.
class SpellHitData {
 public:
  float damage = 0.0f;
  float damageMod = 1.0f;
  const SkillData* skillData = nullptr;  // not owned; skill assets outlive their hits
  engine::Ref<Spell> spell;              // set by DealDamage
  engine::Ref<engine::Transform> spellTransform;
  engine::Ref<engine::GameObject> enemy;
  engine::Ref<EnemyStats> stats;  // missing when the enemy has no health component
  CritType critType = CritType::NoCrit;
  bool knockback = false;
  bool makeSound = false;

  SpellHitData(float dmg, engine::GameObject& target, const SkillData* data, bool knock, bool sound);
  SpellHitData(float dmg, engine::GameObject& target, const SkillData* data, engine::Transform& from, bool knock,
               bool sound);

  float Damage() const { return damage * damageMod; }
  void MultiplyDamage(float a) { damage *= a; }
  void AddDamage(float a) { damage += a; }
  // Rolls the critical hit again.
  void SetCrit();
};
