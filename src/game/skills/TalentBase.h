#pragma once
#include "engine/core/Component.h"
#include "game/skills/ITalent.h"
#include "game/skills/SpellType.h"

// The talent component of one element or family, on the player's talent object. Besides
// its own hooks each can scale the stats of every spell of its type; the defaults change
// nothing. Its set-up (SetData) runs at its creation, so every run starts with it off.
class TalentBase : public engine::Component, public ITalent {
 public:
  SpellType type = SpellType::Fire;

  virtual void SetData() = 0;
  virtual float GetFlatDamage() { return 0.0f; }
  virtual float GetDamage() { return 1.0f; }
  virtual float GetAttackSpeed() { return 1.0f; }
  virtual float GetSize() { return 1.0f; }
  virtual float GetRange() { return 1.0f; }
  virtual float GetSpeed() { return 1.0f; }

  void Awake() override { SetData(); }
};
