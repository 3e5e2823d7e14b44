#pragma once
// The desktop window, drawing, text, sound and input, for the executables. Game code never
// includes this; it reaches all of it through the engine.
#include <memory>
#include <string>

#include "engine/render/TextMeasure.h"

namespace backend::sdl {

struct WindowOptions {
  std::string title = "Emberwake";
  int width = 1280;   // in window points; the drawable may have more pixels (high DPI)
  int height = 720;
  bool vsync = true;
  bool sound = true;
};

// Owns the window (resizable, high-DPI aware), its renderer, the fonts and the sound device,
// and installs them into the engine: frames are presented to the window, the text measure
// uses the real font, the mix goes to the device, events become input, focus, pause, screen
// size and quit, and the interface's alpha hit tests read the sprites' image files. Destroying it uninstalls everything.
class Backend {
 public:
  // nullptr with the reason in `error` when no window can be opened: no display, which SDL's
  // drivers that draw nowhere (offscreen, dummy) do not make up for unless SDL_VIDEODRIVER
  // names them. A missing
  // sound device is not fatal: the sound state then advances silently (see soundError).
  static std::unique_ptr<Backend> Open(const WindowOptions& options, std::string* error);
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  // Handles every pending window, input and device event. Call before each Engine::Tick.
  void PumpEvents();
  const std::string& soundError() const;

 private:
  struct Impl;
  explicit Backend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The game's font as the engine's text measure, without a window (headless screenshots). The
// caller installs it with engine::TextMeasure::Install and keeps it alive meanwhile. nullptr
// with the reason in `error` when the font cannot be opened.
std::unique_ptr<engine::TextMeasurer> OpenFontMeasurer(std::string* error);

}  // namespace backend::sdl
