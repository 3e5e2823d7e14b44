#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

namespace platform {

// Real-time timers for the service layer, checked at the end of every frame against
// `engine::Time::realtimeAsDouble()`. A due timer's work is posted to `engine::MainThread`,
// so it runs at the start of the next frame, never inside the frame loop's other phases.
// Main thread only. `engine::Engine::Reset` drops every timer.
class ServiceLoop {
 public:
  using TimerId = uint64_t;

  // Runs `work` once `realSeconds` (real time, not scaled) have passed; 0 means the next
  // frame. Timers due together run in the order they were set.
  static TimerId After(double realSeconds, std::function<void()> work);
  // False when the timer already ran or was canceled.
  static bool Cancel(TimerId id);
  static size_t Pending();
};

}  // namespace platform
