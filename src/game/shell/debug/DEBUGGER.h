#pragma once
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/log/Debug.h"
#include "engine/ui/Text.h"

// The game's debug log and its overlay, which lives across scene loads from the loading scene
// on. It gathers the messages written through `Log` and every warning, error and exception of
// the application log into one text, newest first, and shows the start-up statuses. Its open
// button stays hidden until the vibration setting has been toggled `kShowUnlockPresses` times.
// `Create` builds it with its widgets; the component alone (tests) works without them.
class DEBUGGER : public engine::Component {
 public:
#ifdef EMBER_DEBUG_UNLOCK_PRESSES
  static constexpr int kShowUnlockPresses = EMBER_DEBUG_UNLOCK_PRESSES;
#else
  static constexpr int kShowUnlockPresses = 10;
#endif

  static inline engine::Ref<DEBUGGER> inst;
  static inline int ShowIndex = 0;  // vibration toggles counted toward the unlock
  // The run core's keyed time scale (scale, key). Unset until it exists.
  static inline std::function<void(float, const std::string&)> setTimeScale;

  // The overlay with its canvas and widgets, kept across scene loads; the existing one when
  // there is one. Built by the start-up, before anything is worth logging.
  static DEBUGGER& Create();

  // Writes `text` to the application log as a plain message and in front of the overlay's
  // text, with the caller's location when `showTrace`. Does nothing while no overlay exists.
  static void Log(std::string_view text, bool showTrace,
                  std::source_location where = std::source_location::current());
  // Development-log messages of the engine's editor; this build has no editor.
  static void ClassicLog(std::string_view text, const void* context = nullptr) {}
  static void ClassicLogError(std::string_view text, const void* context = nullptr) {}

  // The status text: the three start-up statuses and the connection flag.
  static void UpdateStatus();
  static std::string StatusText();
  // One vibration toggle toward the unlock.
  static void UpdateShowIndex();

  // Bound to the open button: toggles the panel; an open panel holds game time under "Debug".
  void Show();
  // Bound to the speed control (beta builds): +/- 10 %, kept in 100..200 %, under "debugger".
  void UpdateSpeed(bool add);

  // The overlay's widgets (any may be missing).
  engine::Ref<engine::GameObject> button, panel, speedPanel;
  engine::Ref<engine::Text> popUpText, statusText, speedText;
  std::string error;  // only grows
  float timeScale = 0;

  bool panelShown() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Mirror(const std::string& message, const std::string& stack, engine::LogType type);
  void ShowError();

  engine::EventToken logToken_ = 0;
};
