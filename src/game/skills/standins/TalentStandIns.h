#pragma once
#include "engine/math/Vector3.h"
#include "game/skills/standins/HolyTalent.h"
#include "game/skills/standins/StandInTalent.h"

// The element talents until they are built (holy has a header of its own, since the statuses
// read it). The queries the spells read are settable, so tests
// can force a talent's effect.
// One lightning strike asked of the storm talent.
struct StormStrike {
  bool isBig = false;
  engine::Vector3 position;
  bool final = false;
};

class StormTalent final : public StandInTalent {
 public:
  static inline int extraStrikes = 0;
  static inline bool overload = false;
  static void ResetStatics() {
    extraStrikes = 0;
    overload = false;
    strikesAsked = 0;
    lastStrike = StormStrike{};
  }
  // The extra strikes of storm spells; `mod` is 2 with overload, else 1.
  static int GetExtraStrikes(int& mod) {
    mod = overload ? 2 : 1;
    return extraStrikes;
  }
  // A lightning strike's look at a point; until the talent is built none shows, and only the
  // count and the last one asked for are kept.
  static inline int strikesAsked = 0;
  static inline StormStrike lastStrike{};
  static void CreateStrike(bool isBig, engine::Vector3 position, bool final) {
    ++strikesAsked;
    lastStrike = {isBig, position, final};
  }
  void SetData() override { Setup(SpellType::Storm); }
};
