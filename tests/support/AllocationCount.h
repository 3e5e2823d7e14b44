#pragma once

namespace engine::testing {

// Counts the allocations made through operator new while counting is on. A program that
// uses it has its global operator new replaced by a counting one (which allocates as usual).
struct AllocationCount {
  static void Start();
  // How many since Start; counting stops.
  static long Stop();
};

}  // namespace engine::testing
