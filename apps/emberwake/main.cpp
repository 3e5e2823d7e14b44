// emberwake: the game in a window, played by keyboard, mouse drag or touch, starting at its
// loading scene; headless (--headless, or without a display) the autoplay plays it without one,
// on a data folder of its own unless --data-dir names one.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlBackend.h"
#include "backend/sdl/SdlScreenshot.h"
#include "common/AppOptions.h"
#include "common/DemoScene.h"
#include "common/WindowServices.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextMeasure.h"
#include "engine/scene/SceneManager.h"
#include "game/run/autoplay/Autoplay.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/endscreen/EndscreenManager.h"
#include "game/run/handoff/DefaultRun.h"
#include "game/run/handoff/GameToBaseData.h"
#include "game/run/handoff/GameModeData.h"
#include "game/run/scenes/RunScenes.h"
#include "game/base/BaseScenes.h"
#include "game/run/autoplay/BasePlayer.h"
#include "game/run/autoplay/RunSimulation.h"
#include "game/run/scenes/SceneLoader.h"
#include "game/shell/analytics/AnalyticsCollection.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/loading/ApplicationStatus.h"
#include "game/shell/loading/LoadingScene.h"
#include "game/shell/loading/LoadingScreen.h"
#include "game/shell/save/DataPersistanceManager.h"
#include "game/shell/services/PrivacyManager.h"
#include "platform/Services.h"

namespace {

struct WindowSize {
  int width = 0;
  int height = 0;
};

// "1280x720" -> {1280, 720}; false for anything else.
bool ParseSize(const std::string& text, WindowSize& out) {
  int w = 0, h = 0;
  char x = 0, rest = 0;
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return false;
  if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
  out = {w, h};
  return true;
}

// The window's frame clock: real seconds per frame, and a cap on the frame rate when the
// display does not pace presents itself.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  double BeginFrame() {
    Clock::time_point now = Clock::now();
    double dt = std::chrono::duration<double>(now - start_).count();
    start_ = now;
    return dt;
  }
  void WaitForNextFrame(int fps) const {
    std::this_thread::sleep_until(start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps)));
  }

 private:
  Clock::time_point start_ = Clock::now();
};

std::string_view LoadingSceneName() { return engine::EnumName(SceneLoader::Scenes::Loading); }

// Set by an interrupt or a termination request: the session ends as after its last frame, so
// its scratch data folder goes too.
volatile std::sig_atomic_t stopRequested = 0;
extern "C" void RequestStop(int) { stopRequested = 1; }

// The base camp's orchestrator holds the visit's record.
bool BaseHasItsSave() {
  const Base::DataPersistanceManager* orchestrator = Base::DataPersistanceManager::instance.get();
  return orchestrator && orchestrator->hasInitialized();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Emberwake"};
  cli.name("emberwake");
  app::CommonOptions options;
  app::AddCommonOptions(cli, options);
  std::string screenshot;
  std::string sizeText;
  std::string hero = "Bob";
  cli.add_option("--hero", hero, "Hero who runs (default Bob)");
  cli.add_option("--screenshot", screenshot, "Write the last frame to this PNG file");
  cli.add_option("--size", sizeText, "Window size (headless: the virtual screen), e.g. 1280x720")
      ->check([](const std::string& s) {
        WindowSize size;
        return ParseSize(s, size) ? std::string() : std::string("must be WIDTHxHEIGHT, each 64 to 16384");
      });
  if (auto code = app::Parse(cli, argc, argv, options)) return *code;
  if (std::string why = screenshot.empty() ? "" : app::CheckOutputFile(screenshot); !why.empty()) {
    return app::BadOption(cli, "--screenshot", why);
  }
  app::ApplyCommonOptions(options);

  app::RegisterDemoScene();
  RunScenes::Register();
  BaseScenes::Register();
  LoadingScene::Register();
  // "Game" is a run started directly, from the default record; "Base" a later visit of the
  // base camp; the game itself starts at "Loading".
  const std::string scene = options.scene.empty() ? std::string(LoadingSceneName()) : options.scene;
  if (std::string why = DefaultRun::CheckHero(hero); !why.empty()) return app::BadOption(cli, "--hero", why);
  std::shared_ptr<BaseGameMode> record;
  if (scene == SceneLoader::kGame) {
    DefaultRun::Options run;
    run.hero = hero;
    std::string error;
    record = DefaultRun::CreateRecord(run, error);
    if (!record) {
      std::fprintf(stderr, "emberwake: %s\n", error.c_str());
      return 2;
    }
  } else if (!engine::SceneManager::IsRegistered(scene)) {
    return app::BadOption(cli, "--scene", "no scene '" + scene + "'");
  }

  std::unique_ptr<backend::sdl::Backend> window;
  if (!options.headless) {
    backend::sdl::WindowOptions wo;
    WindowSize size;
    if (ParseSize(sizeText, size)) {
      wo.width = size.width;
      wo.height = size.height;
    }
    std::string error;
    window = backend::sdl::Backend::Open(wo, &error);
    if (!window) std::fprintf(stderr, "emberwake: %s; running headless with the autoplay\n", error.c_str());
    else if (!window->soundError().empty()) std::fprintf(stderr, "emberwake: %s; playing silently\n", window->soundError().c_str());
  }
  std::unique_ptr<backend::headless::Backend> headless;
  std::unique_ptr<engine::TextMeasurer> font;
  // Headless, nobody is playing this device's saves: without --data-dir the session keeps
  // its save in a folder of its own, so every start is a new player's and the player's own
  // save stays untouched.
  std::unique_ptr<app::ScratchDataFolder> scratch;
  if (!window && options.dataDir.empty()) {
    std::string error;
    scratch = app::ScratchDataFolder::Make(error);
    if (!scratch) {
      std::fprintf(stderr, "emberwake: no data folder for a headless session: %s; name one with --data-dir\n", error.c_str());
      return 1;
    }
  }
  if (!window) {
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    backend::headless::Options ho;
    WindowSize size{1920, 1080};
    ParseSize(sizeText, size);
    ho.width = size.width;
    ho.height = size.height;
    ho.recordFrames = !screenshot.empty();
    headless = std::make_unique<backend::headless::Backend>(ho);
    // A screenshot shows real text, so lay it out with the real font.
    if (!screenshot.empty()) {
      std::string error;
      font = backend::sdl::OpenFontMeasurer(&error);
      if (font) engine::TextMeasure::Install(font.get());
      else std::fprintf(stderr, "emberwake: %s; text is measured approximately\n", error.c_str());
    }
  }

  // Before the first frame, so links, the clipboard and the consent form work from it on.
  platform::Services::Install(window ? app::MakeWindowServices() : platform::MakeLocalServices());
  const bool autoplays = options.autoplay || !window;
  if (autoplays && !record) Autoplay::Attach();
  // The loading scene starts the services itself; a run or a visit started directly starts
  // them as it would have, and begins once they have answered.
  const bool direct = record || scene == engine::EnumName(SceneLoader::Scenes::Base);
  if (direct) {
    DEBUGGER::Create();
    ApplicationStatus::InitializeApp();
  } else {
    engine::SceneManager::LoadSceneAsync(scene);
  }
  bool started = !direct;
  // A new player's start: the autoplay presses Start, and the first run is played through.
  bool playsFirstRun = false;
  int frame = 0;
  FramePacer pacer;
  RunSimulation::BasePlayer basePlayer;
  while (!engine::Engine::quitRequested() && !stopRequested && (options.frames < 0 || frame < options.frames)) {
    bool connected = false;
    if (!started && ApplicationStatus::ApplicationDoneInitializing(connected)) {
      started = true;
      if (record) {
        // No base loads the consent for a run started directly.
        PrivacyManager::SetAnalyticsConsent(AnalyticsCollection::StoredConsent());
        DefaultRun::Start(record);
        if (autoplays) Autoplay::Attach();
      } else {
        ApplicationStatus::SetFirstLoadIn();
        SceneLoader::LoadScene(SceneLoader::Scenes::Base);
      }
    }
    double dt = 1.0 / 60.0;
    if (window) {
      window->PumpEvents();
      // A minimised window is not drawn at all by some systems; do not spin meanwhile.
      if (engine::Application::isPaused()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      dt = std::min(pacer.BeginFrame(), 0.25);
    }
    engine::Engine::Tick(dt);
    ++frame;
    if (options.autoplay && RunSimulation::BasePlayer::Ready()) basePlayer.Step();
    // Some drivers claim vsync and do not wait; the frame-rate cap holds either way.
    if (window && engine::Application::targetFrameRate() > 0) pacer.WaitForNextFrame(engine::Application::targetFrameRate());
    if (!window && frame % 600 == 0) std::printf("frame %d  game time %.1f s\n", frame, TimeManager::GetGameTime());
    // Headless, nothing is left to play once the run has handed its result on, or, without
    // a run, once the base camp has its save (the base itself is not played headless yet).
    if (const LoadingScreen* loading = LoadingScreen::inst.get(); loading && loading->showedButton) playsFirstRun = true;
    if (!window && GameToBaseData::inst) break;
    if (!window && options.frames < 0 && !record && !playsFirstRun && BaseHasItsSave()) break;
  }
  const char* end = !EndscreenManager::IsGameOver() ? "" : EndscreenManager::inst->won ? "  end won" : "  end lost";
  std::printf("frames %d  game time %.2f s%s\n", frame, TimeManager::GetGameTime(), end);

  int status = 0;
  if (!screenshot.empty()) {
    std::string error;
    const engine::RenderFrame& last =
        engine::Graphics::lastFrame().width > 0 ? engine::Graphics::lastFrame() : engine::Graphics::BuildFrame();
    if (backend::sdl::SaveScreenshot(last, screenshot, &error)) {
      std::printf("screenshot %s\n", screenshot.c_str());
    } else {
      std::fprintf(stderr, "emberwake: screenshot failed: %s\n", error.c_str());
      status = 1;
    }
  }
  // The base camp saves as it goes; its cloud copy lands before the process ends.
  RunSimulation::LeaveScenes(1.0 / 60.0);
  platform::Services::Uninstall();
  engine::Engine::Reset();
  engine::TextMeasure::Install(nullptr);
  return status;
}
