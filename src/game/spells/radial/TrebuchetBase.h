#pragma once
#include "game/skills/Radial.h"

// The Trebuchet's caster: each cast lobs a boulder from 20 units above the hero, a few to the
// side of the closest enemy (a random one for a small ragnarök cast), straight through the
// enemy and on. Its final form throws six small boulders around the same enemy with each.
class TrebuchetBase final : public RadialBase {
 public:
  static constexpr float kHeight = 20.0f;
  static constexpr int kSmallBoulders = 6;
  static constexpr float kSmallDamage = 0.15f;
  static constexpr float kSmallStun = 0.5f;

  float stunDuration = 0.0f;
  float stunMod = 1.0f;
  float negativeAttackSpeedMod = 1.0f;  // factor on the interval; step 2 lowers it
  bool final = false;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override { final = true; }
  float GetAttackSpeed() override;
  void Spawn(bool ragnarok) override;

  float GetStunDuration() const { return stunDuration * stunMod; }
};
