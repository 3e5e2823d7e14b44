#pragma once
#include <memory>

#include "game/enemies/statuses/EnemyStatusBase.h"

class Mod;

// A slow: half the enemy's move speed (through its MoveSpeed modifiers) for the longest
// duration applied, in in-game seconds. It shows the arcane tint.
class SlowStatus final : public EnemyStatusBase {
 public:
  bool isSlowed = false;
  bool hasReference = false;
  float slowTimer = 0.0f;
  std::shared_ptr<Mod> slowMod;  // 0.5, "Slow effect"

  explicit SlowStatus(EnemyStatusManager& owner);

  void ApplySlow(float duration);

  void Reset() override;
  void Remove() override;

 private:
  void Countdown();
};
