#pragma once
#include <string_view>

namespace platform {

// The suite's crash report: free lines written by the game, and optionally every uncaught
// error (an exception the frame loop caught and logged) as a fatal entry.
class CrashLog {
 public:
  virtual ~CrashLog() = default;
  virtual void Log(std::string_view line) = 0;
  virtual void SetReportUncaughtAsFatal(bool on) = 0;
};

}  // namespace platform
