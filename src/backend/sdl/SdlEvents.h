#pragma once
// Backend-internal: SDL events to the engine's input, focus, pause, size and quit.
#include <SDL.h>

namespace backend::sdl {

class SdlEvents {
 public:
  SdlEvents(SDL_Window* window, SDL_Renderer* renderer);
  ~SdlEvents();
  SdlEvents(const SdlEvents&) = delete;
  SdlEvents& operator=(const SdlEvents&) = delete;

  // Handles every pending event.
  void Pump();
  // Reads the drawable size into engine::Screen.
  void UpdateScreenSize();

 private:
  void Handle(const SDL_Event& e);
  void HandleWindow(const SDL_WindowEvent& e);
  // Window points to engine screen pixels (bottom-left origin).
  float ToPixelsX(float x) const;
  float ToPixelsY(float y) const;

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_GameController* pad_ = nullptr;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  int pixelW_ = 1;
  int pixelH_ = 1;
  float stickX_ = 0.0f;
  float stickY_ = 0.0f;
};

}  // namespace backend::sdl
