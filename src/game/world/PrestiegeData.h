#pragma once

namespace engine {
class Archive;
}  // namespace engine

// Prestige points per stat, stored in the archive part. The amounts are fractions a run adds
// to its hero's stats; they are computed, never stored.
class PrestiegeData {
 public:
  int damagePoints = 0;
  int healthPoints = 0;
  int heroPointPoints = 0;
  int xpRatePoints = 0;
  int damageReductionPoints = 0;
  int attackSpeedPoints = 0;
  int moveSpeedPoints = 0;
  int sizePoints = 0;
  int critPoints = 0;

  float DAMAGE_AMOUNT() const { return damagePoints * 0.01f; }
  float HEALTH_AMOUNT() const { return healthPoints * 0.01f; }
  float HEROPOINT_AMOUNT() const { return heroPointPoints * 0.005f; }
  float XPRATE_AMOUNT() const { return xpRatePoints * 0.002f; }
  float DAMAGEREDUCTION_AMOUNT() const { return damageReductionPoints * 0.002f; }
  float ATTACKSPEED_AMOUNT() const { return attackSpeedPoints * 0.002f; }
  float MOVESPEED_AMOUNT() const { return moveSpeedPoints * 0.002f; }
  float SIZE_AMOUNT() const { return sizePoints * 0.002f; }
  float CRIT_AMOUNT() const { return critPoints * 0.002f; }

  void Visit(engine::Archive& a);
  bool operator==(const PrestiegeData&) const = default;
};
