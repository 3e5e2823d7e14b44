#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

// Flickers a lightning line by cycling its texture through `textures` at `fps` frames per
// (scaled) second. Lines made together start on different frames.
class LightningAnimator final : public engine::Component {
 public:
  static constexpr int kStartSpread = 10;  // a random start step in [0, 10)

  engine::Ref<engine::LineRenderer> lr;
  std::vector<std::string> textures;  // sprite names; set on the template
  bool animate = true;
  int animationStep = 0;
  float fps = 6.0f;
  float fpsCounter = 0.0f;

  void Awake() override;
  void Update() override;

 private:
  void ShowStep();
};
