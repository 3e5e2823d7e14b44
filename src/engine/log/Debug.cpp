/*
 * Formats log messages and hands each one to standard error and to the event's subscribers. The
 * Log helpers turn a source location into stack text and go through Write, which applies the echo
 * settings first and then raises the event. Settings, subscribers and the re-entry flag live in
 * one function-local state shared by the whole program.
 */
#include "engine/log/Debug.h"

#include <cstdio>
#include <string>

namespace engine {

namespace {
struct LogState {
  Event<const std::string&, const std::string&, LogType> received;
  bool echo = true;
  LogType echoLevel = LogType::Log;
  bool writing = false;
};
// Built on first use, so code that logs during static initialisation still finds it constructed.
LogState& State() {
  static LogState state;
  return state;
}
std::string StackText(const std::source_location& where) {
  std::string file = where.file_name();
  // Cuts the path before the first "/src/": "/home/src/engine/a.cpp" becomes "src/engine/a.cpp".
  // Paths without it stay whole.
  auto slash = file.find("/src/");
  if (slash != std::string::npos) file = file.substr(slash + 1);
  return std::string("at ") + where.function_name() + " (" + file + ":" + std::to_string(where.line()) + ")";
}
}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Exception: return "Exception";
    case LogType::Assert: return "Assert";
  }
  return "Log";
}

void Debug::Write(LogType type, std::string_view message, std::string_view stack) {
  LogState& s = State();
  // The views need not end in a null, while %s needs one and subscribers take std::string
  // references.
  std::string msg(message), st(stack);
  // Relies on the declaration order of LogType: with echoLevel Error (2), Warning (1) is not
  // printed but Exception (3) is.
  if (s.echo && static_cast<int>(type) >= static_cast<int>(s.echoLevel)) {
    std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), msg.c_str());
  }
  // A subscriber that logs would recurse without bound; its message is echoed only.
  if (s.writing) return;
  s.writing = true;
  // Without the reset on a throw, the flag would stay set and later messages would never reach
  // subscribers.
  try {
    s.received.Invoke(msg, st, type);
  } catch (...) {
    s.writing = false;
    throw;
  }
  s.writing = false;
}

void Debug::Log(std::string_view m, std::source_location w) { Write(LogType::Log, m, StackText(w)); }
void Debug::LogWarning(std::string_view m, std::source_location w) { Write(LogType::Warning, m, StackText(w)); }
void Debug::LogError(std::string_view m, std::source_location w) { Write(LogType::Error, m, StackText(w)); }
void Debug::LogException(const std::exception& e, std::source_location w) {
  Write(LogType::Exception, e.what(), StackText(w));
}
void Debug::LogException(std::string_view what, std::source_location w) {
  Write(LogType::Exception, what, StackText(w));
}

Event<const std::string&, const std::string&, LogType>& Debug::logMessageReceived() { return State().received; }
void Debug::SetEcho(bool on) { State().echo = on; }
bool Debug::Echo() { return State().echo; }
void Debug::SetEchoLevel(LogType minimum) { State().echoLevel = minimum; }

}  // namespace engine
