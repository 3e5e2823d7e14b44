#pragma once
#include "game/skills/Orbital.h"

// The Wall of Ice spell's caster: beams of ice radiate from the player and turn with it,
// counter-clockwise at GetSpeed() degrees per in-game second. The final form turns them
// twice as fast.
class WallOfIceBase final : public OrbitalBase {
 public:
  static constexpr float kFinalSpeed = 2.0f;

  int chillAmount = 0;  // chill stacks per hit
  int extraChill = 0;   // added by upgrades
  int extraAmount = 0;  // extra beams (nothing raises it yet)
  bool final = false;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;
  float GetDamage() override { return OrbitalBase::GetDamage(); }
  float GetSpeed() override { return OrbitalBase::GetSpeed(); }
  // The scientist set bonus's factor x (amount + its extra + the extra amount).
  int GetAmount() override;
  void CreateOrbital() override;

  void Update() override;
};
