/*
 * Gives a spectator a random cheer and pace on waking, when its x must already be set for the
 * mirroring.
 */
#include "game/run/colosseum/ColosseumSpectator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"

void ColosseumSpectator::Awake() {
  if (!ar) ar = GetComponent<engine::Animator>();
  if (engine::Animator* a = ar.get()) {
    // The upper bound is exclusive.
    a->Play("ColSpec" + std::to_string(engine::Random::Range(1, kStates + 1)));
    a->SetSpeed(engine::Random::Range(0.95f, 1.05f));
  }
  transform().SetLocalScale({transform().position().x > 0.0f ? -1.0f : 1.0f, 1.0f, 0.0f});
}
