#pragma once
#include "game/enemies/statuses/EnemyStatusBase.h"

// A weak spot: the next hit that asks for it counts damageMod times. No tint, no timer.
class WeakspotStatus final : public EnemyStatusBase {
 public:
  bool hasWeakspot = false;
  float damageMod = 1.5f;

  using EnemyStatusBase::EnemyStatusBase;

  void ApplyWeakspot();
  // `mod` is the factor for the asking hit (1 without a weak spot); consumes the weak spot.
  bool HasWeakSpot(float& mod);

  void Reset() override { Remove(); }
  void Remove() override;
};
