/*
 * Gathers messages into one growing string, newest in front, and copies it to the pop-up text when
 * that widget exists. Two paths feed it: `Log` for the game's own messages, and the application
 * log's event, subscribed while the component is enabled. The panel and speed controls hand their
 * time scales to a hook that may be unset. The static functions reach the overlay through the
 * instance that Awake publishes.
 */
#include "game/shell/debug/DEBUGGER.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/util/EnumNames.h"
#include "game/shell/loading/ApplicationStatus.h"
#include "game/shell/save/SaveFileCollector.h"

void DEBUGGER::Log(std::string_view text, bool showTrace, std::source_location where) {
  DEBUGGER* self = inst.get();
  if (!self) return;
  engine::Debug::Log(text, where);
  std::string trace;
  if (showTrace) {
    trace = std::string(where.file_name()) + ":" + std::to_string(where.line()) + " " + where.function_name();
  }
  self->error = "Scripted Debug: " + std::string(text) + "\n" + trace + "\n" + self->error;
  self->ShowError();
}

std::string DEBUGGER::StatusText() {
  using T = ApplicationStatus::Type;
  auto status = [](T type) { return std::string(engine::EnumName(ApplicationStatus::GetStatus(type))); };
  return std::string(engine::EnumName(T::Firebase)) + ": " + status(T::Firebase) + "\nGDPR: " + status(T::GDPR) +
         "\nAuthentification: " + status(T::Authentification) +
         "\nConnection: " + (ApplicationStatus::isConnected ? "True" : "False");
}

void DEBUGGER::UpdateStatus() {
  DEBUGGER* self = inst.get();
  if (engine::Text* t = self ? self->statusText.get() : nullptr) t->text = StatusText();
}

void DEBUGGER::UpdateShowIndex() {
  ++ShowIndex;
  // Counting goes on without an overlay and past the limit, so any later toggle also shows the
  // button. With the default of 10, the tenth call is the first to do so.
  if (ShowIndex >= kShowUnlockPresses) {
    DEBUGGER* self = inst.get();
    if (engine::GameObject* b = self ? self->button.get() : nullptr) b->SetActive(true);
  }
}

bool DEBUGGER::panelShown() const { return panel && panel->activeSelf(); }

void DEBUGGER::Show() {
  engine::GameObject* p = panel.get();
  if (!p) return;
  p->SetActive(!p->activeSelf());
  // Read after the toggle, so this is the new state. Closing sets 1 under "Debug" only; the chosen
  // speed has its own key, "debugger".
  if (setTimeScale) setTimeScale(p->activeSelf() ? 0.0f : 1.0f, "Debug");
}

void DEBUGGER::UpdateSpeed(bool add) {
  timeScale = std::clamp(timeScale + (add ? 0.1f : -0.1f), 1.0f, 2.0f);
  // Ties to even, like every number the interface shows.
  if (engine::Text* t = speedText.get()) {
    // Rounding comes before the cast because float steps of 0.1 can land just below the wanted
    // value, and a cast alone would turn 119.99 into 119.
    t->text = "Current Speed\n<size=40>" + std::to_string(static_cast<int>(std::nearbyint(timeScale * 100))) + "%";
  }
  if (setTimeScale) setTimeScale(timeScale, "debugger");
}

void DEBUGGER::Awake() {
  inst = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
  ShowIndex = 0;
}

void DEBUGGER::OnEnable() {
  // The handler captures a plain `this`, so the token must be kept and given back in OnDisable, or
  // the log would call into a component that is gone.
  logToken_ = engine::Debug::logMessageReceived().Subscribe(
      [this](const std::string& message, const std::string& stack, engine::LogType type) {
        Mirror(message, stack, type);
      });
}

void DEBUGGER::OnDisable() {
  engine::Debug::logMessageReceived().Unsubscribe(logToken_);
  logToken_ = 0;
}

void DEBUGGER::OnDestroy() {
  // Clears the reference only if it still points here, so the end of an older overlay does not
  // unpublish a newer one.
  if (inst.get() == this) inst.reset();
}

void DEBUGGER::Mirror(const std::string& message, const std::string& stack, engine::LogType type) {
  // Plain messages are skipped because `Log` writes to the application log as well and adds its
  // text to the overlay itself; it would otherwise appear twice.
  if (type == engine::LogType::Log) return;
  error = "<color=#BA0000>" + std::string(engine::LogTypeName(type)) + ": " + message + "\n" + stack + "</color>\n" +
          error;
  ShowError();
}

void DEBUGGER::ShowError() {
  if (engine::Text* t = popUpText.get()) t->text = error;
}
