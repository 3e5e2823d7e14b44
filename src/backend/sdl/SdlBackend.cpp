/*
 * Opens an SDL window and plugs its drawing, text measure, sound and sprite alpha into the engine.
 * Open gathers the parts in an Impl and installs them only once no later step can fail. From then
 * on the engine draws through the installed presenter, while the caller drives input through
 * PumpEvents. The Impl owns every part, so its destructor serves both a failed Open and a normal
 * shutdown.
 */
#include "backend/sdl/SdlBackend.h"

#include <SDL.h>

#include "backend/sdl/SdlEvents.h"
#include "backend/sdl/SdlFonts.h"
#include "backend/sdl/SdlPainter.h"
#include "backend/sdl/SdlSound.h"
#include "backend/sdl/SdlSpriteAlpha.h"
#include "engine/audio/Audio.h"
#include "engine/render/Graphics.h"

namespace backend::sdl {

namespace {

// Borrows the renderer, which Impl destroys only after this object is gone.
class WindowPresenter final : public engine::RenderBackend {
 public:
  WindowPresenter(SDL_Renderer* renderer, SdlFonts& fonts) : renderer_(renderer), painter_(renderer, fonts) {}
  void Present(const engine::RenderFrame& frame) override {
    painter_.Draw(frame);
    SDL_RenderPresent(renderer_);
  }

 private:
  SDL_Renderer* renderer_;
  SdlPainter painter_;
};

// SDL falls back to drivers that show nothing when there is no display; they only count when
// asked for by name (SDL_VIDEODRIVER).
bool ShowsNothing(const char* driver) {
  return driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

bool VideoDriverRequested() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  // A variable set to an empty string counts as not set, so the display checks still apply.
  return asked && *asked;
}

// Where windows are made by a display server, one must be named: without, SDL would only
// find the drivers that show nothing (after noisy attempts at the others).
bool DisplayServerNamed() {
#if defined(__linux__) || defined(__FreeBSD__) || defined(__OpenBSD__) || defined(__NetBSD__)
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (const char* v = SDL_getenv(name); v && *v) return true;
  }
  return false;
#else
  return true;
#endif
}

}  // namespace

struct Backend::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlFonts> fonts;
  std::unique_ptr<WindowPresenter> presenter;
  std::unique_ptr<SdlEvents> events;
  std::unique_ptr<SdlSound> sound;
  SdlSpriteAlpha alpha;
  std::string soundError;

  // Uninstalls first, so the engine holds no pointer to a part that is being destroyed. The
  // presenter goes before the renderer it draws with, and the renderer before its window. The
  // subsystems quit last, which pairs with the SDL_InitSubSystem that succeeded before any Impl
  // was made.
  ~Impl() {
    engine::SpriteAlpha::Install(nullptr);
    engine::Graphics::SetBackend(nullptr);
    engine::Audio::SetOutput(nullptr);
    engine::TextMeasure::Install(nullptr);
    sound.reset();
    events.reset();
    presenter.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    fonts.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
  }
};

Backend::Backend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here because unique_ptr needs the complete Impl to delete it.
Backend::~Backend() = default;

std::unique_ptr<Backend> Backend::Open(const WindowOptions& o, std::string* error) {
  auto fail = [&](const std::string& what) {
    // Copies SDL's message before the returning Open destroys its Impl, whose SDL calls could
    // replace it.
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  // Touches stay touches and the mouse stays the mouse; the engine makes the mouse touch 0.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (!VideoDriverRequested() && !DisplayServerNamed()) {
    if (error) *error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
    return fail("cannot start SDL video");
  }
  // Starting video can succeed with a driver that shows nothing, so the driver SDL chose is
  // checked too. Its name is read before the subsystems quit. No Impl exists yet to quit them, so
  // it is done by hand; after the next step, any return leaves that to ~Impl.
  if (!VideoDriverRequested() && ShowsNothing(SDL_GetCurrentVideoDriver())) {
    if (error) *error = std::string("no display (SDL found only its '") + SDL_GetCurrentVideoDriver() + "' driver)";
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl->window) return fail("cannot open a window");
  Uint32 flags = SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  impl->renderer = SDL_CreateRenderer(impl->window, -1, flags);
  // Without a usable accelerated renderer the window is still drawn, in software and without the
  // vsync flag.
  if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl->renderer) return fail("cannot create a renderer");

  impl->fonts = std::make_unique<SdlFonts>(EMBER_FONT_FILE);
  if (!impl->fonts->ok()) {
    if (error) *error = impl->fonts->error();
    return nullptr;
  }
  impl->presenter = std::make_unique<WindowPresenter>(impl->renderer, *impl->fonts);
  impl->events = std::make_unique<SdlEvents>(impl->window, impl->renderer);
  // Sound that is off or fails to open leaves a null pointer, and Open carries on.
  if (o.sound) impl->sound = SdlSound::Open(&impl->soundError);
  else impl->soundError = "sound is off";

  engine::Graphics::SetBackend(impl->presenter.get());
  engine::TextMeasure::Install(impl->fonts.get());
  engine::Audio::SetOutput(impl->sound.get());
  engine::SpriteAlpha::Install(&impl->alpha);
  // The constructor is private, so make_unique could not call it.
  return std::unique_ptr<Backend>(new Backend(std::move(impl)));
}

void Backend::PumpEvents() { impl_->events->Pump(); }
const std::string& Backend::soundError() const { return impl_->soundError; }

std::unique_ptr<engine::TextMeasurer> OpenFontMeasurer(std::string* error) {
  auto fonts = std::make_unique<SdlFonts>(EMBER_FONT_FILE);
  if (!fonts->ok()) {
    if (error) *error = fonts->error();
    return nullptr;
  }
  return fonts;
}

}  // namespace backend::sdl
