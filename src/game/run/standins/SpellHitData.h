#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class EnemyStats;

// Stand-ins for the hit record of the spell framework until the spell system exists: the
// fields and constructors that the enemies' damage intake reads, with the critical roll of
// NeutralManager at construction.

// The result of a hit's critical roll.
enum class CritType { NoCrit = 0, NormalCrit = 1, SuperCrit = 2 };

// The identity of a skill that hits: for now only its name.
class SkillData {
 public:
  std::string name;
  explicit SkillData(std::string n = {}) : name(std::move(n)) {}
};

// One hit on one enemy. `stats` is looked up on `enemy` when built.
class SpellHitData {
 public:
  float damage = 0.0f;
  float damageMod = 1.0f;
  const SkillData* skillData = nullptr;  // not owned; the skill's data outlives its hits
  engine::Ref<engine::Component> spell;
  engine::Ref<engine::Transform> spellTransform;
  engine::Ref<engine::GameObject> enemy;
  engine::Ref<EnemyStats> stats;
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
