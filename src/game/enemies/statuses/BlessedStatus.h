#pragma once
#include "game/enemies/statuses/EnemyStatusBase.h"

// Blessing: stacks that tint the enemy gold (full at six) and give it a chance to release a
// blessed soul when it dies. No timer: it lasts until the enemy leaves the field.
class BlessedStatus final : public EnemyStatusBase {
 public:
  static constexpr int kFullStacks = 6;

  int stacks = 0;
  float startRate = 0.0f;  // the particles' emission rate at full strength

  explicit BlessedStatus(EnemyStatusManager& owner);

  void ApplyBlessing();
  int Stacks() const { return stacks; }
  // The soul's chance: the holy talent's chance, halved for each further stack.
  float GetPercentage() const;
  void UpdateParticlesAndColor();

  void OnDeath() override;
  void Reset() override { Remove(); }
  void Remove() override;
};
