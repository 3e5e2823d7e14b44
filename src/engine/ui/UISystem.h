#pragma once
#include "engine/core/Engine.h"

namespace engine {

// Engine side of the interface. Each frame, after the components' Update, it hands the
// frame's touches (Input; the mouse is touch 0) to the event system; before drawing it
// notices a new text measurer, fits the root canvases to the screen and rebuilds the
// layouts whose inputs changed; every frame built then gets the canvases' graphics
// (DrawCanvases). Joins the frame loop the first time any interface piece asks for it.
class UISystem final : public EngineSystem {
 public:
  static UISystem& Get();
  int order() const override { return -1000; }
  void Update() override;
  void Render() override { UpdateCanvases(); }
  void Reset() override;
  void UpdateCanvases();

 private:
  bool added_ = false;
};

}  // namespace engine
