#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"

// A crack the aftershock talent leaves under a hit enemy: one in-game second later it strikes
// its spot (radius 1) for the damage it was given, straight to each enemy's health, so the hit
// fires no spell events and cannot leave aftershocks of its own; then it shows a physical
// explosion and goes.
class Aftershock final : public engine::Component {
 public:
  static constexpr float kDelay = 1.0f;   // in-game seconds
  static constexpr float kRadius = 1.0f;

  std::vector<std::string> sprites;  // crack images; one at random
  engine::Ref<engine::SpriteRenderer> sr;

  void Init(float damage);

 private:
  engine::Routine Strike(float damage);
};
