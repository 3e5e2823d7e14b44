#pragma once
#include "game/skills/Rebound.h"

// The Snowflake spell's caster: every interval it throws its snowflakes evenly around the
// player's walking direction, each jittered by a few degrees; it needs no target. Beyond its
// own amount (the extra amount, the Electrician) the directions repeat.
class SnowflakeBase final : public ReboundBase {
 public:
  static constexpr int kJitterFrom = -10;  // whole degrees, -10 to 9
  static constexpr int kJitterTo = 10;

  int chillApplied = 0;
  int amount = 0;  // at least 1: it divides the circle
  int extraChillApplied = 0;
  bool final = false;
  bool dualWield = false;
  float timer = 0.0f;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;

  // Electrician factor x (amount + the extra amount).
  int GetAmount() const;
  int GetChillAmount() const { return chillApplied + extraChillApplied; }
  void Shoot();

  void Update() override;
};
