/*
 * Keeps one shared state, built on first use, with the backend, the registered renderers and the
 * latest list and frame. The system added by Install drives it: each Render call builds a frame
 * and passes it to the backend. BuildFrame refills the same list and frame objects, so a reference
 * kept from an earlier build shows the newer contents.
 */
#include "engine/render/Graphics.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameMapping.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Vignette.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct GraphicsState {
  RenderBackend* backend = nullptr;
  std::vector<Ref<Renderer>> renderers;
  Event<DrawList&> drawing;
  DrawList list;
  RenderFrame frame;
  bool installed = false;
};
GraphicsState& G() {
  static GraphicsState g;
  return g;
}

class RenderSystem final : public EngineSystem {
 public:
  int order() const override { return 100; }
  void Render() override {
    if (!G().backend) return;
    const RenderFrame& frame = Graphics::BuildFrame();
    G().backend->Present(frame);
  }
  // The backend, the drawing subscriptions and the installed flag survive a reset, so Install does
  // not add the system a second time afterwards.
  void Reset() override {
    G().renderers.clear();
    G().list.Clear();
    G().frame = RenderFrame{};
    SortingLayer::ResetToDefaults();
  }
};

RenderSystem& System() {
  static RenderSystem s;
  return s;
}

void CollectRenderers(DrawList& list) {
  auto& rs = G().renderers;
  std::erase_if(rs, [](const Ref<Renderer>& r) { return !r; });
  // Copy: a renderer's Draw may create objects (and so renderers).
  std::vector<Ref<Renderer>> snapshot = rs;
  for (const auto& r : snapshot) {
    Renderer* renderer = r.get();
    // Checked again per entry because an earlier Draw in this pass may have destroyed or disabled
    // this one.
    if (!renderer || !renderer->isActiveAndEnabled()) continue;
    Lifecycle::Guard([&] { renderer->Draw(list); });
  }
}

CameraView MainView() {
  CameraView view;
  view.width = Screen::width();
  view.height = Screen::height();
  if (Camera* cam = Camera::main()) {
    Vector3 p = cam->transform().position();
    view.center = {p.x, p.y};
    view.orthographicSize = cam->orthographicSize();
    view.aspect = cam->aspect();
    view.clearColor = cam->backgroundColor();
  } else {
    // Screen never reports less than 1, so the division is finite: 1920 by 1080 gives about 1.78.
    // Centre and size keep the CameraView defaults.
    view.aspect = static_cast<float>(view.width) / static_cast<float>(view.height);
  }
  return view;
}

}  // namespace

void Graphics::SetBackend(RenderBackend* backend) {
  Install();
  G().backend = backend;
}
RenderBackend* Graphics::backend() { return G().backend; }
Event<DrawList&>& Graphics::drawing() { return G().drawing; }

const RenderFrame& Graphics::BuildFrame() {
  GraphicsState& g = G();
  g.list.Clear();
  CollectRenderers(g.list);
  g.drawing.Invoke(g.list);
  // Sorting waits for the event so that subscribers' commands are ordered together with the
  // renderers' own.
  g.list.Sort();
  CameraView view = MainView();
  g.frame = MapFrame(g.list, view, Vignette::Active());
  g.frame.frameCount = Time::frameCount();
  return g.frame;
}

const RenderFrame& Graphics::lastFrame() { return G().frame; }
const DrawList& Graphics::lastDrawList() { return G().list; }

void Graphics::Register(Renderer* renderer) {
  Install();
  G().renderers.push_back(Ref<Renderer>(renderer));
}

void Graphics::Install() {
  if (G().installed) return;
  G().installed = true;
  Engine::AddSystem(&System());
}

}  // namespace engine
