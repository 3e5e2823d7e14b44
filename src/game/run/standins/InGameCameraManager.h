#pragma once
#include "engine/core/Component.h"
#include "game/run/helpers/Published.h"
#include "engine/core/Ref.h"

// Stand-in for the run camera until the camera's punches and flights are built: the camera
// object it sits on follows the player every frame, and a shake is only counted.
class InGameCameraManager final : public Published<InGameCameraManager> {
 public:
  int shakes = 0;
  float lastShake = 0.0f;

  static void Shake(float amount) {
    if (!inst) return;
    ++inst->shakes;
    inst->lastShake = amount;
  }

  void LateUpdate() override;
};
