#pragma once
#include <string>

#include "game/skills/BaseSkill.h"

// A neutral stat pick with a pick count; its behaviour class is the neutral manager on the
// player object.
class NeutralSkill : public BaseSkill {
 public:
  std::string description;
  mutable int level = 0;  // picks this run
  float amount = 0.0f;    // percent per pick

  // `description` followed by " (", amount x level, "%)".
  std::string GetDescription() const;
  void Reset() const { level = 0; }
  void PickSkill(bool closeOnPick) const override;
  void Visit(engine::Archive& a) override;
};
