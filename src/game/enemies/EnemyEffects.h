#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

// The status particles of one enemy, played and stopped by its statuses. A kind without a
// system for a status shows none for it.
class EnemyEffects final : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> burn;
  engine::Ref<engine::ParticleSystem> chill;
  engine::Ref<engine::ParticleSystem> blessing;
  engine::Ref<engine::ParticleSystem> slow;
  engine::Ref<engine::ParticleSystem> stun;
  engine::Ref<engine::ParticleSystem> snare;
};
