#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "game/skills/Spell.h"
#include "game/skills/SpellBase.h"

// The hit-object base of the rebound family: flies out and comes back. The snowball talent
// grows it per hit and the whiplash talent strengthens its way back; both factors start at 1
// with every flight.
class Rebound : public Spell {
 public:
  engine::Ref<engine::Transform> trail;       // may be missing
  engine::Ref<engine::Transform> finalTrail;  // may be missing
  engine::Vector2 baseSize{1.0f, 1.0f};
  engine::Vector2 trailSize{1.0f, 1.0f};
  engine::Vector2 finalTrailSize{1.0f, 1.0f};
  float size = 1.0f;  // set by the spell
  float sizeMod = 1.0f;
  bool returning = false;
  float damageMod = 1.0f;

  // Records the object's and the trails' sizes; runs once, before the first resize.
  void Create();
  void OnHit(SpellHitData& data) override;
  float GetDamageMod() override { return damageMod; }
  // The object and each trail: size x sizeMod x its recorded size.
  virtual void UpdateSize();
  void SetReturning();

  void Start() override;
  void OnEnable() override;

 private:
  bool created_ = false;
};

// The caster base of the rebound family.
class ReboundBase : public SpellBase {
 public:
  // Tells the rebound set bonus that this spell gained a level.
  void AddLevel();
  // With dual wield a boomerang reaches 1.5 times as far and throws 1.5 times as often.
  float GetRange(bool boomerang);
  float GetAttackSpeed(bool boomerang);
  using SpellBase::GetAttackSpeed;
  using SpellBase::GetRange;
};
