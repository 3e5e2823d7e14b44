#pragma once
#include "engine/core/Ref.h"
#include "game/spells/rebound/ReturningRebound.h"

namespace engine {
class ParticleSystem;
}

// The small boomerang the boomebang talent throws after every rebound cast: 10 damage, 14
// units a second, out for 14.4 units (times the player's range) and back to the player. It
// carries the skill data of its template.
class BoomeBang final : public ReturningRebound {
 public:
  static constexpr float kDamage = 10.0f;
  static constexpr float kSpeed = 14.0f;
  static constexpr float kSize = 1.5f;     // x the player's size total
  static constexpr float kReach = 14.4f;   // units out, x the player's range total

  engine::Ref<engine::ParticleSystem> ps;
  engine::Ref<engine::Transform> player;

  void Start() override;

 protected:
  engine::Vector3 Home() const override;
  engine::ParticleSystem* ActiveTrail() const override { return ps.get(); }
};
