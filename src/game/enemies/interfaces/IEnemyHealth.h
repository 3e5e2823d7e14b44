#pragma once

class SpellHitData;

// Everything a spell can damage.
class IEnemyHealth {
 public:
  virtual ~IEnemyHealth() = default;
  // Health over maximum health.
  virtual float GetHealthPercentage() = 0;
  // True when the hit killed.
  virtual bool TakeDamage(SpellHitData& hit) = 0;
};
