#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

// Stand-in for an interface particle emitter until the engine has one: it keeps its colour
// gradient and whether it plays, and draws nothing.
class UIParticleEmitter final : public engine::Component {
 public:
  engine::Color from = engine::Color::white();
  engine::Color to = engine::Color::white();
  bool playing = false;

  void SetGradient(engine::Color a, engine::Color b) {
    from = a;
    to = b;
  }
  void Play() { playing = true; }
  void Stop() { playing = false; }
};
