#pragma once
#include <string>
#include <vector>

#include "game/skills/TalentBase.h"

// The talent component of a type whose effects are not built yet: it takes its picks and
// remembers their names, and changes no factor.
class StandInTalent : public TalentBase {
 public:
  std::vector<std::string> picked;
  void OnPick(const std::string& name) override { picked.push_back(name); }

 protected:
  void Setup(SpellType t) {
    type = t;
    picked.clear();
  }
};
