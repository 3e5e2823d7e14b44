/*
 * Builds value rules and checks single numbers and texts against them. The factories in the inner
 * namespace start from an unrestricted Rule and tighten a few fields; NumberProblem and
 * TextProblem turn a breach into a message, or give an empty string when the value passes.
 * Lengths, shapes and keys are only stored here for the readers to apply.
 */
#include "engine/serial/Rule.h"

#include <cmath>
#include <cstdio>

namespace engine {

std::string NumberText(double value) {
  // The finite and 1e15 tests keep the cast to long long within range. 3.0 prints as "3", while
  // 2.5 falls through to %g.
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", value);
  return buf;
}

const Rule& Rule::Entry() const {
  // Returned by reference, so the fallback has to outlive the call.
  static const Rule none;
  return each ? *each : none;
}

Rule Rule::CellRule(int row, int col) const { return cell ? cell(row, col) : Entry(); }

bool Rule::HasBounds() const { return std::isfinite(lo) || std::isfinite(hi); }

std::string Rule::NumberProblem(double value) const {
  // An open bound refuses lo itself: under Positive, 0 > 0 is false, so 0 counts as too low.
  const bool low = loOpen ? !(value > lo) : value < lo;
  if (!low && !(value > hi)) return {};
  const std::string is = ", is " + NumberText(value);
  const bool hasLo = std::isfinite(lo);
  const bool hasHi = std::isfinite(hi);
  if (hasLo && hasHi) return "must be in [" + NumberText(lo) + ", " + NumberText(hi) + "]" + is;
  if (hasHi) return "must be at most " + NumberText(hi) + is;
  // With hi infinite no value can exceed it, so from here on the breach is at the lower bound.
  if (loOpen) return (lo == 0 ? std::string("must be positive") : "must be above " + NumberText(lo)) + is;
  return "must be at least " + NumberText(lo) + is;
}

std::string Rule::TextProblem(std::string_view value) const {
  if (nonEmpty && value.empty()) return "must not be empty";
  if (known && !known(value)) return "'" + std::string(value) + "' is not a known " + knownWhat;
  return {};
}

namespace rule {

Rule Range(double lo, double hi) {
  Rule r;
  r.lo = lo;
  r.hi = hi;
  return r;
}

Rule AtLeast(double lo) {
  Rule r;
  r.lo = lo;
  return r;
}

Rule AtMost(double hi) {
  Rule r;
  r.hi = hi;
  return r;
}

Rule Positive() {
  Rule r;
  r.lo = 0;
  r.loOpen = true;
  return r;
}

Rule Index(double lo, double hi) {
  Rule r = Range(lo, hi);
  r.index = true;
  return r;
}

Rule IndexFrom(double lo) {
  Rule r = AtLeast(lo);
  r.index = true;
  return r;
}

Rule Known(std::function<bool(std::string_view)> isKnown, std::string what) {
  Rule r;
  r.known = std::move(isKnown);
  r.knownWhat = std::move(what);
  r.index = true;
  return r;
}

Rule NotEmpty() {
  Rule r;
  r.nonEmpty = true;
  return r;
}

Rule Length(size_t entries) {
  Rule r;
  r.length = entries;
  return r;
}

Rule Shape(int rows, int cols) {
  Rule r;
  r.shapes.emplace_back(rows, cols);
  return r;
}

Rule Each(Rule entry) {
  Rule r;
  r.Each(std::move(entry));
  return r;
}

Rule Keys(Rule key) {
  Rule r;
  r.Keys(std::move(key));
  return r;
}

}  // namespace rule

}  // namespace engine
