#pragma once
#include "engine/math/Vector3.h"
#include "game/skills/standins/FireTalent.h"
#include "game/skills/standins/FrostTalent.h"
#include "game/skills/standins/HolyTalent.h"
#include "game/skills/standins/StandInTalent.h"

// The element talents until they are built (fire, frost and holy have headers of their own,
// since the statuses read them). The arcane one also answers what the player's health asks of
// it, as a run without that talent would. The queries the spells read are settable, so tests
// can force a talent's effect.
class ArcaneTalent final : public StandInTalent {
 public:
  static inline float effect = 1.0f;
  static void ResetStatics() { effect = 1.0f; }
  static bool FeignDeath() { return false; }
  // The factor on arcane-typed durations.
  static float GetEffect() { return effect; }
  // The dangerous-game factor on the damage an enemy takes: 1 and false without it.
  static bool GetDangerousGame(engine::Vector3, float& mod) {
    mod = 1.0f;
    return false;
  }
  void SetData() override { Setup(SpellType::Arcane); }
};

class PhysicalTalent final : public StandInTalent {
 public:
  void SetData() override { Setup(SpellType::Physical); }
};

class StormTalent final : public StandInTalent {
 public:
  static inline int extraStrikes = 0;
  static inline bool overload = false;
  static void ResetStatics() {
    extraStrikes = 0;
    overload = false;
  }
  // The extra strikes of storm spells; `mod` is 2 with overload, else 1.
  static int GetExtraStrikes(int& mod) {
    mod = overload ? 2 : 1;
    return extraStrikes;
  }
  // The storm talent's lightning-strike picture at a spot (big or small, final look or not);
  // it deals no damage. Nothing is shown yet.
  static void CreateStrike(bool /*isBig*/, engine::Vector3 /*position*/, bool /*final*/) {}
  void SetData() override { Setup(SpellType::Storm); }
};
