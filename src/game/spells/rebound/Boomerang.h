#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/spells/rebound/ReturningRebound.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine
class BoomerangBase;

// One thrown boomerang: out along its up axis for range / speed in-game seconds, then back
// to its caster (the player), who catches it and may throw again. Caught or cleared, it goes
// back to the caster's hand.
class Boomerang final : public ReturningRebound {
 public:
  engine::Ref<engine::ParticleSystem> ps;
  engine::Ref<engine::ParticleSystem> psFinal;
  engine::Ref<engine::SpriteRenderer> sr;
  std::string finalSprite;
  bool final = false;
  engine::Ref<BoomerangBase> bBase;

  // `range` is the reach in units; the out-flight lasts range / speed.
  void Init(float damage, float speed, float size, float range, BoomerangBase& bBase, bool final);

 protected:
  engine::Vector3 Home() const override;
  engine::ParticleSystem* ActiveTrail() const override;
  void OnCaught() override;
};
