#pragma once
#include "engine/events/Event.h"
#include "engine/render/DrawList.h"

namespace engine {

class Renderer;

// What shows a finished frame: the SDL window, a screenshot, a recorder in tests.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // The frame is valid during the call only.
  virtual void Present(const RenderFrame& frame) = 0;
};

// The frame builder. After LateUpdate each frame, with a backend installed, it collects the
// commands of every active and enabled Renderer, raises `drawing` for everything else that
// draws (the interface adds its canvases there), sorts, maps the world through the main
// camera to pixels, adds the screen-edge vignette between world and screen passes, and hands
// the frame to the backend. Without a backend no frame is built, so headless runs pay
// nothing for drawing; the objects update all the same.
class Graphics {
 public:
  // Not owned; uninstall (nullptr) before it dies.
  static void SetBackend(RenderBackend* backend);
  static RenderBackend* backend();

  // Raised while a frame is built, after the renderers have added their commands. The list
  // is valid during the call only; subscribers unsubscribe before they die (Engine::Reset
  // keeps subscriptions).
  static Event<DrawList&>& drawing();

  // Builds a frame from the scene as it is now and keeps it as `lastFrame`; it is not
  // presented. For screenshots and tests; the frame loop builds its own.
  static const RenderFrame& BuildFrame();
  // The last frame built (presented or not) and its list in sorted order, before mapping.
  static const RenderFrame& lastFrame();
  static const DrawList& lastDrawList();

  // Renderers register at construction; the builder skips and drops dead ones.
  static void Register(Renderer* renderer);
  // Joins the frame loop (idempotent); renderers and cameras do it for themselves.
  static void Install();
};

}  // namespace engine
