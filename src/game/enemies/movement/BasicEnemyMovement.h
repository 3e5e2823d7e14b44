#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "game/enemies/movement/EnemyMovement.h"

// The standard walker: runs straight at its target (the player or a decoy), rushing in at
// three times its speed right after it appears and slowing to its own speed over 2.5 in-game
// seconds, and faces the way it walks by mirroring its object.
class BasicEnemyMovement : public EnemyMovement {
 public:
  static constexpr float kRushTime = 2.5f;       // in-game seconds
  static constexpr float SpeedLerpDivider = 0.4f;
  static constexpr float kStill = 1e-10f;        // squared speeds below this do not turn the enemy

  engine::Vector2 moveDirection;  // to the target, not normalised
  engine::Vector2 lastVel;
  int lastDir = 1;                // 1 right, -1 left
  float moveSpeed = 1.0f;         // the kind's
  float moveSpeedMod = 1.0f;      // set by bosses
  float initialMoveSpeedMod = 1.0f;
  float initialMoveSpeedTimer = kRushTime;

  engine::Vector2 MoveDirection() const { return moveDirection; }
  int Dir() const { return lastDir; }
  // Also the animator's playback speed.
  void SetMoveSpeedMod(float amount);
  // Stats speed x rush x boss factor x the kind's speed, world units per in-game second.
  float GetSpeed() const;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;

 protected:
  virtual void UpdateScale(engine::Vector2 velocity);
};

// The walker whose child sprite turns instead of the whole object.
class BasicEnemyMovementNoScaleChange : public BasicEnemyMovement {
 public:
  engine::Ref<engine::Transform> sprite;  // the first child

  void Awake() override;

 protected:
  void UpdateScale(engine::Vector2 velocity) override;
};
