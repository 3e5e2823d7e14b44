#pragma once

// What enemy attacks hurt: the player, and the decoy summons that draw enemies onto
// themselves.
class IFriendlyHealth {
 public:
  virtual ~IFriendlyHealth() = default;
  // True when the hit killed.
  virtual bool TakeDamage(float amount) = 0;
};
