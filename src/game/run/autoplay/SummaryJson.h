#pragma once
#include <string>

// Pieces of the simulation's one-line JSON summaries.
namespace RunSimulation {

// JSON string contents: quotes, backslashes and control characters escaped.
std::string Escaped(const std::string& s);
// `v` with exactly `decimals` decimals.
std::string Fixed(double v, int decimals);
// `v` to two decimals at most, with no trailing zeros ("200", "7.5").
std::string Short(double v);

}  // namespace RunSimulation
