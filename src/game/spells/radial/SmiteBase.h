#pragma once
#include "game/skills/Radial.h"

// The Smite's caster: each cast sends a fan of slow holy fields from the hero towards the
// closest enemy, 30 degrees apart and centred on it. A small ragnarök cast sends its fields
// in random directions instead (the vector (1, 1) turned, so they travel the square root of 2
// faster). The final form always sends three, at three quarters of the damage.
class SmiteBase final : public RadialBase {
 public:
  static constexpr float kFanStep = 30.0f;  // degrees
  static constexpr int kFinalAmount = 3;
  static constexpr float kFinalDamage = 0.75f;

  float tickRate = 0.0f;    // seconds between a field's ticks
  float timeActive = 0.0f;  // seconds a field lives
  int amount = 0;
  float tickMod = 1.0f;
  float negativeSpeedMod = 1.0f;  // divides the travel speed; step 1 raises it
  bool final = false;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;
  float GetSpeed() override;
  void Spawn(bool ragnarok) override;

  float GetTickRate();
  int GetAmount() const;

 private:
  void Send(engine::Vector3 dir, float size);
};
