#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/enemies/attacks/BasicEnemyAttack.h"

// The giant: the ordinary swing on touch, with its own sounds: the swing sounds `audioDelay`
// in-game seconds after it starts, and the steps of its walk sound through PlayWalkSound.
class GiantBoss final : public BasicEnemyAttack {
 public:
  static constexpr float kAfterSound = 0.5f;

  float audioDelay = 0.3f;
  engine::Ref<engine::AudioSource> gå;
  engine::Ref<engine::AudioSource> slå;

  // For the steps of the walking animation.
  void PlayWalkSound();

  void Awake() override;

 protected:
  engine::Routine Attack() override;
};
