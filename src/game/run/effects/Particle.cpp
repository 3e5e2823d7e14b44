/*
 * Shows one effect at a time on a reusable object. DeathParticle or Init places it, switches on a
 * child and records the type; Update then counts scaled time up to `kShownFor`, switches that
 * child off and passes the particle to `onDestroy`. `currentType` has to name the child that was
 * switched on, or the wrong one would be hidden and the other would still show on the next use.
 */
#include "game/run/effects/Particle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/Animator.h"
#include "engine/time/Time.h"

namespace {

struct Look {
  const char* state;
  float scale;
};
Look DeathLook(Particle::DeathType type) {
  switch (type) {
    case Particle::DeathType::Boss: return {"BossDeathAnimation", 2.0f};
    case Particle::DeathType::Blessed: return {"BlessedDeathAnimationation", 1.0f};
    case Particle::DeathType::Normal: break;
  }
  return {"DeathAnimation", 1.0f};
}

// Each kind's child is squashed a little vertically, so explosions sit on the ground.
engine::Vector3 KindScale(Particle::ParticleTypes type, float s) {
  using T = Particle::ParticleTypes;
  // Size multiplies a base per kind: a FireExplosion of size 2 gets 1.5 wide and 1.32 high.
  switch (type) {
    case T::FireExplosion:
    case T::FireExplosionFinal: return {0.75f * s, 0.66f * s, 0.75f * s};
    case T::BigFinalFire: return {0.3f * s, 0.27f * s, 0.3f * s};
    case T::StormExplosion:
    case T::HolyExplosion:
    case T::FrostExplosion: return {0.75f * s, 0.65f * s, 0.75f * s};
    case T::Shatter: return {0.16f * s, 0.14f * s, 0.16f * s};
    case T::PhysicalExplosion: return {s, s, s};
    case T::Death: break;
  }
  return {1.0f, 1.0f, 1.0f};
}

}  // namespace

// Null for an unset slot, so callers test the result. Death is reached through its Animator, the
// others are held as objects.
engine::GameObject* Particle::Child(ParticleTypes type) const {
  switch (type) {
    case ParticleTypes::Death: return deathAnimation ? &deathAnimation->gameObject() : nullptr;
    case ParticleTypes::FireExplosion: return fireExplosion.get();
    case ParticleTypes::FireExplosionFinal: return fireExplosionFinal.get();
    case ParticleTypes::BigFinalFire: return bigFinalFire.get();
    case ParticleTypes::StormExplosion: return stormExplosion.get();
    case ParticleTypes::HolyExplosion: return holyExplosion.get();
    case ParticleTypes::FrostExplosion: return frostExplosion.get();
    case ParticleTypes::Shatter: return shatter.get();
    case ParticleTypes::PhysicalExplosion: return physicalExplosion.get();
  }
  return nullptr;
}

void Particle::DeathParticle(engine::Vector3 pos, std::function<void(Particle&)> returnAction, DeathType type) {
  if (deathAnimation) {
    const Look look = DeathLook(type);
    deathAnimation->gameObject().SetActive(true);
    // The varied speed keeps deaths that start together from playing in step.
    deathAnimation->SetSpeed(engine::Random::Range(0.9f, 1.1f));
    deathAnimation->transform().SetLocalScale({look.scale, look.scale, look.scale});
    deathAnimation->Play(look.state, -1, 0.0f);
  }
  transform().SetPosition({pos.x, pos.y, 0.0f});
  onDestroy = std::move(returnAction);
  currentType = ParticleTypes::Death;
}

void Particle::Init(engine::Vector3 pos, ParticleTypes type, float size, std::function<void(Particle&)> returnAction) {
  transform().SetPosition({pos.x, pos.y, 0.0f});
  onDestroy = std::move(returnAction);
  // The swap comes before `currentType` is stored, so Update later hides the large fire's child
  // and not the ordinary one.
  if (type == ParticleTypes::FireExplosionFinal && size > kBigFinalFireSize) type = ParticleTypes::BigFinalFire;
  currentType = type;
  // No child is shown for Death here, but the timer still runs and the particle is handed back as
  // usual.
  if (type == ParticleTypes::Death) return;
  if (engine::GameObject* child = Child(type)) {
    child->SetActive(true);
    child->transform().SetLocalScale(KindScale(type, size));
  }
}

void Particle::Update() {
  timer += engine::Time::deltaTime();
  if (timer < kShownFor) return;
  // Reset before the callback, so the particle is ready for its next use when `onDestroy` receives
  // it.
  timer = 0.0f;
  if (engine::GameObject* child = Child(currentType)) child->SetActive(false);
  if (onDestroy) onDestroy(*this);
}
