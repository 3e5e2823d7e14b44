/*
 * Cuts a particle trail loose from its parent and lets it run out.
 */
#include "game/run/effects/KeepParticleAfterDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

void KeepParticleAfterDestroy::Init(engine::ParticleSystem& ps) {
  engine::Transform& t = ps.transform();
  const engine::Vector3 scale = t.localScale();
  t.SetParent(nullptr, true);
  // Detaching with the world pose kept can change the local scale.
  t.SetLocalScale(scale);
  ps.emission.rateOverTime = 0.0f;
  engine::Destroy(gameObject(), kLinger);
}
