#pragma once
#include "engine/routine/Routine.h"
#include "game/enemies/attacks/RangedAttack.h"

struct EnemyProjectileData;

// Shoots arrows at the player from range: aims for `chargeTime` ("Aim"), turns to the player,
// looses one arrow at 4 units per in-game second ("Shoot", 0.2 s) and waits `attackSpeed`
// seconds for the next shot (the timer stands still during a shot). The arrows of a kind's
// look come from their pool.
class ArcherAttack : public RangedAttack {
 public:
  static constexpr float kArrowSpeed = 4.0f;
  static constexpr float kShootTime = 0.2f;

  float chargeTime = 0.5f;
  const EnemyProjectileData* arrowLook = nullptr;  // the kind's, from its asset

  void Awake() override;

 protected:
  void Shoot() override;
  virtual engine::Routine FireArrow();
  // After the aim: faces the player and turns "Aim" into "Shoot".
  void TurnToShoot();
};
