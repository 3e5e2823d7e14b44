#pragma once
#include "engine/routine/Routine.h"
#include "game/enemies/attacks/RangedAttack.h"

// Throws a strike marker along the line to the player, which strikes on its own 1.2 in-game
// seconds later; the thrower poses for 1.35 s ("Aim", then "Shoot") and throws again after
// `attackSpeed` seconds once the 3-second throw is over.
class DesertShooterAttack final : public RangedAttack {
 public:
  static constexpr float kThrowTime = 3.0f;
  static constexpr float kAimTime = 1.1f;
  static constexpr float kShootTime = 0.25f;

  void Awake() override;

 protected:
  void Shoot() override;

 private:
  engine::Routine Aim();
  engine::Routine Pose();
};
