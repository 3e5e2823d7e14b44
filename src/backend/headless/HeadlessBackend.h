#pragma once
#include <cstdint>

#include "engine/audio/Audio.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"

namespace backend::headless {

struct Options {
  int width = 1920;   // the virtual screen, pixels
  int height = 1080;
  // Build and keep every frame (for a screenshot of the last one); off, no frame is built.
  bool recordFrames = false;
};

// The same engine services as the window, without one: a virtual screen size, frames built
// and kept (or not built at all), and sound that advances by each frame's time without a
// device. Text measure stays the engine's deterministic approximation. Destroying it
// uninstalls everything.
class Backend final : public engine::RenderBackend, public engine::AudioOutput {
 public:
  explicit Backend(const Options& options);
  ~Backend() override;
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  void Present(const engine::RenderFrame& frame) override;
  void Pump(float unscaledDeltaTime) override;

  // The last frame presented (empty until one is) and how many were.
  const engine::RenderFrame& lastFrame() const { return engine::Graphics::lastFrame(); }
  uint64_t framesPresented() const { return presented_; }
  // Real seconds the sound state has been moved on by.
  double soundSeconds() const { return soundSeconds_; }

 private:
  uint64_t presented_ = 0;
  double soundSeconds_ = 0.0;
  bool recording_;
};

}  // namespace backend::headless
