#pragma once
#include "game/skills/Radial.h"

// The Meteor's caster: each cast drops a meteor on the closest enemy (on a random one for a
// small ragnarök cast), falling from 20 units above and a few to the side. Its final form
// drops three times larger meteors for three times the damage, a third as often.
class MeteorBase final : public RadialBase {
 public:
  static constexpr float kFinalDamage = 3.0f;
  static constexpr float kFinalAttackSpeed = 0.33f;
  static constexpr float kFinalSize = 3.0f;
  static constexpr float kDropHeight = 20.0f;

  float fireDuration = 0.0f;  // seconds a crater burns
  int burnApplied = 0;
  float extraDuration = 0.0f;
  float negativeAttackSpeedMod = 1.0f;  // factor on the interval; step 2 lowers it
  int extraBurnApplied = 0;
  int number = 0;  // meteors dropped so far: the drawing order of their craters
  bool final = false;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;
  float GetAttackSpeed() override;
  void Spawn(bool ragnarok) override;

  float GetPatchFireDuration() const { return fireDuration + extraDuration; }
  int GetBurnAmount() const { return burnApplied + extraBurnApplied; }
  // Sound 1 for a final meteor's impact, else sound 0.
  void ExplosionSound();
};
