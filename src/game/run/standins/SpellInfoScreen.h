#pragma once
#include <string>

class SpellSkill;

// Stand-in for the spell info screen of the damage meter until it is built: it remembers
// which spell it was asked to show.
class SpellInfoScreen {
 public:
  static inline std::string shown;
  static void Show(const SpellSkill& spell);
};
