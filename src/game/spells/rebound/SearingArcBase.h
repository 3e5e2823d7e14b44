#pragma once
#include "game/skills/Rebound.h"

// The Searing Arc spell's caster: every interval it sweeps its arcs ahead of the player,
// evenly turned around the circle (whole degrees); it needs no target. Arcs stun and burn.
class SearingArcBase final : public ReboundBase {
 public:
  float stunDuration = 0.0f;
  int burnAmount = 0;
  float stunDurationMod = 1.0f;
  int extraBurn = 0;
  int amount = 0;
  bool dualWield = false;
  bool final = false;
  float timer = 0.0f;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;
  void Initialize(const SpellSkill& data) override;

  // Electrician factor x (amount + the extra amount).
  int GetAmount() const;
  float GetStunDuration() const { return stunDuration * stunDurationMod; }
  int GetBurnAmount() const { return burnAmount + extraBurn; }
  void Shoot();

  void Update() override;
};
