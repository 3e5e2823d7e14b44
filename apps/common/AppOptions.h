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

void AddCommonOptions(CLI::App& cli, CommonOptions& options);

// Parses the command line. Returns an exit code when the program should stop now: 0 after
// --help, 2 after a bad option (with the reason on standard error).
std::optional<int> Parse(CLI::App& cli, int argc, char** argv);

// Applies the shared options to the engine: data folder, asset folder, seed.
void ApplyCommonOptions(const CommonOptions& options);

}  // namespace app
