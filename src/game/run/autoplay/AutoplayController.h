#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

class PlayerMovement;

// Plays the hero without a player: each frame it steers away from what is dangerous close
// by (enemies and their projectiles), towards a wall chicken when hurt, otherwise towards
// the nearest resting experience orb or a magnet when many orbs lie about, and wanders when
// there is nothing to go for. It takes over the player's input as soon as a player exists
// (and again for a later run's player). Deterministic: the same run steers the same way,
// and it draws nothing from the shared random generator.
class AutoplayController final : public engine::Component {
 public:
  static constexpr float kDangerRadius = 3.5f;
  static constexpr float kDangerWeight = 2.5f;
  static constexpr float kPickupRadius = 25.0f;
  static constexpr float kHurt = 0.6f;          // health fraction below which it seeks a heal
  static constexpr size_t kMagnetWorth = 30;    // orbs on the ground that make a magnet worth it
  static constexpr float kWanderTurn = 0.35f;   // radians per in-game second

  // A pilot on an object of its own that survives scene loads.
  static AutoplayController& Attach();

  // The direction it wants to walk now (unnormalised; zero to stand).
  engine::Vector2 Steer();

  void Update() override;

 private:
  engine::Vector2 Avoid(engine::Vector2 at) const;
  bool Seek(engine::Vector2 at, engine::Vector2& target) const;

  engine::Ref<PlayerMovement> driven_;
  float wander_ = 0.0f;
};
