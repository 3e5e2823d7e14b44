#pragma once
#include "engine/core/Engine.h"
#include "engine/math/Vector2.h"

namespace engine {

// Engine side of the interface: once per frame, before drawing, fits the root canvases to
// the screen and rebuilds the layouts whose inputs changed. Joins the frame loop the first
// time any interface piece asks for it.
class UISystem final : public EngineSystem {
 public:
  static UISystem& Get();
  int order() const override { return -1000; }
  void Render() override { UpdateCanvases(); }
  void Reset() override;
  void UpdateCanvases();

  static constexpr Vector2 kDefaultScreen{1080.0f, 1920.0f};
  Vector2 screenSize = kDefaultScreen;

 private:
  bool added_ = false;
};

}  // namespace engine
