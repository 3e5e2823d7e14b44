#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/spells/summon/CappedSummonBase.h"

class Knight;

// The Knight spell's caster: keeps up to its count of knights round the hero. While fewer
// live than the count it read last, its cooldown runs; when it runs out it reads the count
// again and places one knight (a second one half of the time with the god king). Times are
// in-game seconds.
class KnightBase final : public CappedSummonBase {
 public:
  static constexpr float kReach = 3.0f;   // placement square round the hero, each way
  static constexpr float kRetry = 1.0f;   // after five points on obstacles
  static constexpr const char* kHolder = "Knights";

  float health = 0.0f;
  float healthMod = 1.0f;
  float baseHealthMod = 1.0f;  // the hero's maximum-health multiplier when the stats were set

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;

  float GetCooldown();
  float GetHealth();
  float GetAttackSpeedMod();
  // One knight at a free point near the hero; none (and a retry in a second) when the five
  // tries all fall on obstacles.
  void Spawn();
  void UpdateCurrentKnightsStats();

  void Update() override;
};
