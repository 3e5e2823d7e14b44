#pragma once
#include <functional>

namespace engine {

// Work handed to the main thread. Post may be called from any thread; the frame loop runs
// everything posted before the frame began, in posting order, at the start of the frame.
class MainThread {
 public:
  static void Post(std::function<void()> work);
  // Runs what is queued now (work posted while pumping waits for the next pump).
  static void Pump();
  static size_t Pending();
  static void Reset();
};

}  // namespace engine
