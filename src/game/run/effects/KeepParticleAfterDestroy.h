#pragma once
#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

// Lets a spell's particle trail outlive the spell: on the trail's object, Init detaches the
// trail (keeping its world position and its local scale), stops new particles and destroys
// this component's object after 1 s of scaled time, when the last particles have faded.
class KeepParticleAfterDestroy final : public engine::Component {
 public:
  static constexpr float kLinger = 1.0f;

  void Init(engine::ParticleSystem& ps);
};
