#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Stand-in for the run camera until the camera's punches and flights are built: the camera
// object it sits on follows the player every frame, and a shake is only counted.
class InGameCameraManager final : public engine::Component {
 public:
  static inline engine::Ref<InGameCameraManager> inst;

  int shakes = 0;
  float lastShake = 0.0f;

  static void Shake(float amount) {
    if (!inst) return;
    ++inst->shakes;
    inst->lastShake = amount;
  }

  void Awake() override { inst = this; }
  void LateUpdate() override;
  void OnDestroy() override {
    if (inst.get() == this) inst.reset();
  }
};
