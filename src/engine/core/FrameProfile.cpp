/*
 * Keeps a stack of open parts and a table of totals by key in one shared state. Begin and End move
 * the clock from part to part, so only the innermost open part is charged at a time.
 */
#include "engine/core/FrameProfile.h"

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <unordered_map>

namespace engine {

namespace {
using Clock = std::chrono::steady_clock;

struct Totals {
  Clock::duration time{};
  long calls = 0;
};
struct Open {
  const char* key;
  Clock::time_point since;
};
struct ProfileState {
  std::unordered_map<const char*, Totals> totals;
  std::vector<Open> open;
};
ProfileState& P() {
  static ProfileState p;
  return p;
}

// A type's name demangled; a section's name as it stands.
std::string Readable(const char* key) {
  int status = 0;
  char* plain = abi::__cxa_demangle(key, nullptr, nullptr, &status);
  if (status != 0 || !plain) return key;
  std::string out = plain;
  std::free(plain);
  return out;
}
}  // namespace

void FrameProfile::SetEnabled(bool on) {
  enabled_ = on;
  // Parts still open lose the time since their last charge; a later End finds the stack empty and
  // returns.
  if (!on) P().open.clear();
}

void FrameProfile::Clear() {
  P().totals.clear();
  P().open.clear();
}

void FrameProfile::Begin(const char* key) {
  ProfileState& p = P();
  const Clock::time_point now = Clock::now();
  // The outer part is charged up to now and then paused. With A open from 0 to 9 ms and B inside
  // it from 2 to 5, A gets 2 + 4 = 6 and B gets 3.
  if (!p.open.empty()) p.totals[p.open.back().key].time += now - p.open.back().since;
  ++p.totals[key].calls;
  p.open.push_back({key, now});
}

void FrameProfile::End() {
  ProfileState& p = P();
  if (p.open.empty()) return;
  const Clock::time_point now = Clock::now();
  p.totals[p.open.back().key].time += now - p.open.back().since;
  p.open.pop_back();
  if (!p.open.empty()) p.open.back().since = now;
}

std::vector<FrameProfile::Part> FrameProfile::Parts() {
  std::unordered_map<std::string, Part> merged;
  for (const auto& [key, t] : P().totals) {
    // Totals are keyed by address, so equal names at different addresses are joined here by their
    // text.
    Part& part = merged[Readable(key)];
    part.seconds += std::chrono::duration<double>(t.time).count();
    part.calls += t.calls;
  }
  std::vector<Part> out;
  for (auto& [name, part] : merged) {
    part.name = name;
    out.push_back(part);
  }
  std::sort(out.begin(), out.end(), [](const Part& a, const Part& b) { return a.seconds > b.seconds; });
  return out;
}

}  // namespace engine
