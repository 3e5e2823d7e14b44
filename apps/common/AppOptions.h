#pragma once
#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// Options every executable shares.
struct CommonOptions {
  bool headless = false;
  int frames = -1;  // -1: until the game quits
  uint64_t seed = 0;
  bool seedGiven = false;
  std::string dataDir;
  std::string scene;
  std::string assetDir;
};

// `withScene` false leaves --scene out (the simulation always plays a normal level).
void AddCommonOptions(CLI::App& cli, CommonOptions& options, bool withScene = true);

// Value checks that name what a value must be, for the options of each executable.
CLI::Validator WholeNumber(uint64_t max);  // 0 to max, digits only
CLI::Validator SecondsAboveZero();        // a finite number of seconds above 0

// Parses the command line and checks the folders the shared options name, before any work.
// Returns an exit code when the program should stop now: 0 after --help, 2 after a bad
// option (one line on standard error naming the option and the reason).
std::optional<int> Parse(CLI::App& cli, int argc, char** argv, CommonOptions& options);

// One line "<program>: <option>: <reason>" on standard error; returns 2, the exit code of a
// bad option.
int BadOption(const CLI::App& cli, const std::string& option, const std::string& reason);
// The reason a file cannot be written at `path` (its folder is missing, it is a folder), or
// empty.
std::string CheckOutputFile(const std::string& path);

// Applies the shared options to the engine: data folder, asset folder, seed.
void ApplyCommonOptions(const CommonOptions& options);

}  // namespace app
