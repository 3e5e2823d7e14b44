#pragma once
#include <memory>

#include "game/enemies/statuses/EnemyStatusBase.h"

class Mod;

// Voltage: up to five stacks, each raising the damage the enemy takes by 5 %, until the
// enemy leaves the field.
class VoltageStatus final : public EnemyStatusBase {
 public:
  static constexpr int kMaxStacks = 5;

  int stacks = 0;
  bool hasReference = false;
  std::shared_ptr<Mod> voltageMod;  // DamageTaken, "Voltage"

  explicit VoltageStatus(EnemyStatusManager& owner);

  void ApplyVoltage();

  void OnDeath() override { stacks = 0; }
  void Reset() override { Remove(); }
  void Remove() override;
};
