#pragma once
#include "engine/core/Component.h"

// A full-screen cover: when its object starts, its rectangle takes the screen's size plus
// `outside` pixels, divided by the object's overall scale, so it covers the screen and the
// margin whatever the canvas scaling.
class SvartScaler final : public engine::Component {
 public:
  float outside = 100.0f;
  void Start() override;
};
