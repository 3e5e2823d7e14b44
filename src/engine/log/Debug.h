#pragma once
#include <exception>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/events/Event.h"

namespace engine {

enum class LogType { Log, Warning, Error, Exception, Assert };

const char* LogTypeName(LogType type);

// The engine's log. Every message goes to the subscribers of `logMessageReceived` (message,
// stack text, kind) and, unless echo is off, to standard error. The stack text is the
// caller's source location; exceptions carry the location that logged them.
class Debug {
 public:
  static void Log(std::string_view message, std::source_location where = std::source_location::current());
  static void LogWarning(std::string_view message,
                         std::source_location where = std::source_location::current());
  static void LogError(std::string_view message,
                       std::source_location where = std::source_location::current());
  static void LogException(const std::exception& e,
                           std::source_location where = std::source_location::current());
  static void LogException(std::string_view what,
                           std::source_location where = std::source_location::current());
  static void Write(LogType type, std::string_view message, std::string_view stack);

  static Event<const std::string&, const std::string&, LogType>& logMessageReceived();

  // Echo to standard error (on by default; tests that expect errors turn it off).
  static void SetEcho(bool on);
  static bool Echo();
  // Messages of a lower kind than this are not echoed (subscribers still get them).
  static void SetEchoLevel(LogType minimum);
};

}  // namespace engine
