#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/util/EnumNames.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace engine

// One pooled effect of the run: a death animation or one element explosion, each on a child
// object that is switched on while it shows. An effect shows for one second of scaled time
// and then hands itself back through `onDestroy`; a returned effect has all its children off.
class Particle final : public engine::Component {
 public:
  enum class ParticleTypes {
    Death = 0,
    FireExplosion = 1,
    FireExplosionFinal = 2,
    BigFinalFire = 3,
    StormExplosion = 4,
    HolyExplosion = 5,
    FrostExplosion = 6,
    Shatter = 7,
    PhysicalExplosion = 8,
  };
  enum class DeathType { Normal = 0, Boss = 1, Blessed = 2 };

  static constexpr float kShownFor = 1.0f;  // seconds
  // Above this size a final fire explosion shows the big final fire.
  static constexpr float kBigFinalFireSize = 2.5f;

  // The children, one per kind (set by the template; not owned).
  engine::Ref<engine::GameObject> fireExplosion, fireExplosionFinal, stormExplosion, holyExplosion, frostExplosion,
      shatter, physicalExplosion, bigFinalFire;
  engine::Ref<engine::Animator> deathAnimation;
  engine::Ref<engine::SpriteRenderer> sr;  // the death animation's picture
  std::function<void(Particle&)> onDestroy;
  ParticleTypes currentType = ParticleTypes::Death;
  float timer = 0.0f;  // seconds shown

  // Plays the death animation of `type` at `pos` (z 0) at a speed drawn from [0.9, 1.1].
  void DeathParticle(engine::Vector3 pos, std::function<void(Particle&)> returnAction, DeathType type);
  // Shows the child of `type` at `pos` (z 0), scaled by `size`; Death shows nothing.
  void Init(engine::Vector3 pos, ParticleTypes type, float size, std::function<void(Particle&)> returnAction);

  // The child that shows `type` (the death animation's object for Death); null when missing.
  engine::GameObject* Child(ParticleTypes type) const;

  void Update() override;
};

EMBER_ENUM_NAMES(Particle::ParticleTypes, {Particle::ParticleTypes::Death, "Death"},
                 {Particle::ParticleTypes::FireExplosion, "FireExplosion"},
                 {Particle::ParticleTypes::FireExplosionFinal, "FireExplosionFinal"},
                 {Particle::ParticleTypes::BigFinalFire, "BigFinalFire"},
                 {Particle::ParticleTypes::StormExplosion, "StormExplosion"},
                 {Particle::ParticleTypes::HolyExplosion, "HolyExplosion"},
                 {Particle::ParticleTypes::FrostExplosion, "FrostExplosion"},
                 {Particle::ParticleTypes::Shatter, "Shatter"},
                 {Particle::ParticleTypes::PhysicalExplosion, "PhysicalExplosion"})
EMBER_ENUM_NAMES(Particle::DeathType, {Particle::DeathType::Normal, "Normal"}, {Particle::DeathType::Boss, "Boss"},
                 {Particle::DeathType::Blessed, "Blessed"})
