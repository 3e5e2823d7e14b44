#pragma once
#include "engine/core/Component.h"

// Stand-in for the final meteor's crater until the spell exists: what the ground window
// asks of it. It clears the ground details (trees) within 10 x its horizontal scale.
class MeteorCrater final : public engine::Component {
 public:
  static constexpr float kClearRadius = 10.0f;

  void RemoveWorldDetails();
};
