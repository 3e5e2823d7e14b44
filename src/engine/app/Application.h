#pragma once
#include <functional>
#include <string>

#include "engine/events/Event.h"

namespace engine {

// The running program: where it keeps its files, its version, and the life-cycle events of
// the window or device.
class Application {
 public:
  // The folder for save files and service data: the --data-dir option when given, else
  // $XDG_DATA_HOME/emberwake, else ~/.local/share/emberwake. Created on first use.
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(std::string path);
  static std::string version();

  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);

  static bool isFocused();
  static bool isPaused();
  // Backends report focus and pause (minimise, background); subscribers hear changes only.
  static void ReportFocus(bool focused);
  static void ReportPause(bool paused);
  static Event<bool>& focusChanged();
  static Event<bool>& pauseChanged();
  static Event<>& quitting();

  // Asks the frame loop to stop after this frame; `quitting` is raised once.
  static void Quit();

  // Opens a web link through whatever the platform layer installed; false when none is.
  static bool OpenURL(const std::string& url);
  static void SetUrlOpener(std::function<bool(const std::string&)> opener);

  // Tests: drop listeners and state (keeps the data path).
  static void Reset();
};

}  // namespace engine
