#pragma once
#include <string>

#include "game/skills/BaseSkill.h"

// A spell's final upgrade; its behaviour class is the spell's caster.
class FinalUpgradeSkill : public BaseSkill {
 public:
  std::string icon;  // replaces the spell's icon once taken
  std::string description;

  // Switches the caster on the player to its final form; the flag is not used.
  void PickSkill(bool closeOnPick) const override;
  void TriggerFinalQuest() const;
  void Visit(engine::Archive& a) override;
};
