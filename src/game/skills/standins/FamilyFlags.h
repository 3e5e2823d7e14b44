#pragma once

// Stand-ins for the missile family talent and the missile set bonuses until they are built:
// the flags a missile reads at launch, off unless something switches them on.
class MissileTalent {
 public:
  static inline bool Acceleration = false;
};

class SetBonusMissile {
 public:
  static inline bool astronomer = false;
  static bool AstronomerSetBonus() { return astronomer; }
};
