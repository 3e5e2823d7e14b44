#pragma once

// An attack that acts while the player is within its range trigger.
class IEnemyRange {
 public:
  virtual ~IEnemyRange() = default;
  virtual void SetInRange(bool inRange) = 0;
  // Whether the range trigger should report the player now.
  virtual bool CanTrigger() = 0;
};
