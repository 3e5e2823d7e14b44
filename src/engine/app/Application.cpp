/*
 * Keeps the state behind the static Application calls in one struct built on first use, so
 * setters, reports and event accessors all work on the same copy. Focus and pause reports pass a
 * change test before they reach subscribers, and Quit raises its event before it asks the engine
 * to stop.
 */
#include "engine/app/Application.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {
struct AppState {
  std::string dataPath;
  int targetFrameRate = 60;
  bool focused = true;
  bool paused = false;
  bool quitRaised = false;
  Event<bool> focus;
  Event<bool> pause;
  Event<> quitting;
  std::function<bool(const std::string&)> urlOpener;
};
// A function-local static, so code that runs during static initialisation can use it whatever the
// file order.
AppState& S() {
  static AppState s;
  return s;
}

// A variable that is set but empty counts as unset. With HOME=/home/a and no XDG_DATA_HOME the
// result is /home/a/.local/share/emberwake.
std::string DefaultDataPath() {
  namespace fs = std::filesystem;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "emberwake").string();
  if (const char* home = std::getenv("HOME"); home && *home) {
    return (fs::path(home) / ".local" / "share" / "emberwake").string();
  }
  return (fs::temp_directory_path() / "emberwake").string();
}
}  // namespace

const std::string& Application::persistentDataPath() {
  AppState& s = S();
  // Empty means not chosen yet; going through the setter also creates the folder.
  if (s.dataPath.empty()) SetPersistentDataPath(DefaultDataPath());
  return s.dataPath;
}

void Application::SetPersistentDataPath(std::string path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) Debug::LogError("cannot create the data folder '" + path + "': " + ec.message());
  S().dataPath = std::move(path);
}

std::string Application::version() { return EMBER_VERSION; }
int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
bool Application::isFocused() { return S().focused; }
bool Application::isPaused() { return S().paused; }

void Application::ReportFocus(bool focused) {
  if (S().focused == focused) return;
  // Stored before listeners run, so one that asks isFocused() sees the new value.
  S().focused = focused;
  S().focus.Invoke(focused);
}

void Application::ReportPause(bool paused) {
  if (S().paused == paused) return;
  S().paused = paused;
  S().pause.Invoke(paused);
}

Event<bool>& Application::focusChanged() { return S().focus; }
Event<bool>& Application::pauseChanged() { return S().pause; }
Event<>& Application::quitting() { return S().quitting; }

void Application::Quit() {
  if (!S().quitRaised) {
    // Set before the event, so a listener that calls Quit again does not raise it twice.
    S().quitRaised = true;
    S().quitting.Invoke();
  }
  Engine::RequestQuit();
}

bool Application::OpenURL(const std::string& url) {
  if (!S().urlOpener) {
    Debug::LogWarning("no link opener is installed; cannot open " + url);
    return false;
  }
  return S().urlOpener(url);
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) { S().urlOpener = std::move(opener); }

void Application::Reset() {
  AppState& s = S();
  s.focused = true;
  s.paused = false;
  s.quitRaised = false;
  s.targetFrameRate = 60;
  s.focus.Clear();
  s.pause.Clear();
  s.quitting.Clear();
}

}  // namespace engine
