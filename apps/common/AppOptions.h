#pragma once
#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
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
  bool autoplay = false;  // the autoplay plays: the run in the window, and the base camp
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

// The data folder of a session that must leave the player's own saves alone (one played
// headless without --data-dir): a fresh folder under the system's temporary folder, made the
// data folder, and removed with everything in it when this object goes.
class ScratchDataFolder {
 public:
  // Null, with the reason in `error`, when no such folder can be made.
  static std::unique_ptr<ScratchDataFolder> Make(std::string& error);
  ~ScratchDataFolder();
  ScratchDataFolder(const ScratchDataFolder&) = delete;
  ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  explicit ScratchDataFolder(std::filesystem::path path) : path_(std::move(path)) {}
  std::filesystem::path path_;
};

}  // namespace app
