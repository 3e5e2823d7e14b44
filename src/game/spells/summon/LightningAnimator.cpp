/*
 * Starts at a random step and moves on one texture each time a frame's duration has built up,
 * wrapping at the end of the list.
 */
#include "game/spells/summon/LightningAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

void LightningAnimator::Awake() {
  lr = GetComponent<engine::LineRenderer>();
  animationStep += engine::Random::Range(0, kStartSpread);
  ShowStep();
}

void LightningAnimator::Update() {
  if (!animate || !(fps > 0.0f)) return;
  fpsCounter += engine::Time::deltaTime();
  // At 6 fps a step is due after about 0.167 seconds. The counter then restarts from zero, so a
  // long frame still moves only one step.
  if (fpsCounter < 1.0f / fps) return;
  ++animationStep;
  ShowStep();
  fpsCounter = 0.0f;
}

void LightningAnimator::ShowStep() {
  if (!lr || textures.empty()) return;
  lr->texture = textures[static_cast<size_t>(animationStep) % textures.size()];
}
