#pragma once
#include "engine/core/Ref.h"
#include "game/run/helpers/Published.h"

namespace engine {
class AudioSource;
}

// The base camp's two ambience loops: the camp outside, and the castle's hall while the hero
// page is open. Both play all the time; one is muted.
class BaseAmbient final : public Published<BaseAmbient> {
 public:
  engine::Ref<engine::AudioSource> baseAmbient;
  engine::Ref<engine::AudioSource> castleAmbient;

  // 0: the camp audible, the castle muted; 1: the reverse; anything else changes nothing.
  static void SetAmbient(int index);

  // Publishes itself and ends the world map's ambience, which plays on only until a base
  // scene has its own.
  void Awake() override;
};
