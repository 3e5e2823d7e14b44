#pragma once
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/skills/Spell.h"
#include "game/skills/SpellBase.h"

// The hit-object base of the summon family: a unit with lives (second wind) and an attack
// rhythm that bloodlust quickens.
class Summon : public Spell {
 public:
  engine::Ref<engine::Transform> particlePosition;
  engine::Ref<engine::SpriteRenderer> sr;
  int ionazationAmount = 0;
  float ionazationRadius = 0.0f;
  engine::Ref<engine::Component> ionazation;
  engine::Ref<engine::GameObject> superCharged;  // destroyed when the unit is disabled
  bool final = false;
  float bloodLustAttackSpeedMod = 1.0f;
  int lives = 0;
  float damageMod = 1.0f;
  std::function<void()> attackSound;  // the caster's attack sound

  virtual void OnAtttack();
  // The unit's attack interval under bloodlust.
  float GetAttackSpeed(float attackSpeed) const { return attackSpeed / bloodLustAttackSpeedMod; }
  // True when the unit is dead, false when it was revived (its health refilled).
  bool OnSummonDeath(float& health, float maxHealth, float damage);
  void SetDamageMod(float mod) { damageMod = mod; }

  void OnEnable() override;
  void OnDisable() override;
};

// The caster base of the summon family.
class SummonBase : public SpellBase {
 public:
  int amount = 0;  // units, from the stats
  std::vector<engine::Ref<Summon>> summons;

  virtual void OnDead(Summon& unit);
  virtual int GetAmount();
  void PlayAttackSound() { PlaySound(1); }
};
