#pragma once
#include "game/skills/Rebound.h"

// The Judgement spell's caster: every interval it throws a fan of blades 15 degrees apart
// around the player's walking direction; the final form throws twice as many, spread over
// the whole circle in whole degrees, at three quarters of the damage. It needs no target.
class JudgementBase final : public ReboundBase {
 public:
  static constexpr float kFanStep = 15.0f;
  static constexpr float kFinalDamage = 0.75f;

  int amount = 0;
  int maxBounces = 0;
  int amountMod = 1;
  bool dualWield = false;
  bool final = false;
  float timer = 0.0f;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;

  // Electrician factor x (amount + the extra amount) x amountMod.
  int GetAmount() const;
  void Shoot();

  void Update() override;
};
