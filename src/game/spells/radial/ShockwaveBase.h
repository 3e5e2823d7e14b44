#pragma once
#include "game/skills/Radial.h"

// The Shockwave's caster: each cast sends a cone from the hero towards the closest enemy that
// knocks back, damages and slows everything inside it at once. The cone's angle grows with
// the size factor (up to 359 degrees); a small ragnarök cone has 0.4 of the angle and the
// reach. Without a target nothing is cast and the timer keeps its full interval.
class ShockwaveBase final : public RadialBase {
 public:
  static constexpr float kMaxAngle = 359.0f;

  float angle = 60.0f;  // degrees, before the size factor
  float slowDuration = 0.0f;
  float knockbackForce = 0.0f;
  float extraSlowDuration = 0.0f;
  float knockbackMod = 1.0f;
  bool final = false;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override { final = true; }
  void Spawn(bool ragnarok) override;

  float GetAngle();
  float GetKnockback();
  float GetSlowDuration() const { return slowDuration + extraSlowDuration; }
};
