/*
 * Turns call statuses and durations into short texts for log lines and messages.
 */
#include "platform/core/Result.h"

#include <cstdio>

#include "platform/core/Reply.h"

namespace platform {

const char* CallStatusName(CallStatus status) {
  switch (status) {
    case CallStatus::Success: return "Success";
    case CallStatus::Failed: return "Failed";
    case CallStatus::Canceled: return "Canceled";
    case CallStatus::TimedOut: return "TimedOut";
  }
  // Reached only by a value outside the enum.
  return "?";
}

std::string FormatSeconds(double seconds) {
  char buf[32];
  // %g drops trailing zeros: 10.0 gives "10 s".
  std::snprintf(buf, sizeof buf, "%g s", seconds);
  return buf;
}

}  // namespace platform
