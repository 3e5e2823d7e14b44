/*
 * Declares the command-line options shared by the executables, checks them and hands the result to
 * the engine. AddCommonOptions binds the options to a CommonOptions record, Parse fills it and
 * checks the folders, and ApplyCommonOptions then sets the data path, asset root and random seed,
 * so the three are called in that order. Failures leave as exit codes or reason strings, and the
 * caller does the exiting. ScratchDataFolder also sets the engine's data path, so it is made after
 * ApplyCommonOptions and kept alive for as long as that folder is in use.
 */
#include "common/AppOptions.h"

#include <chrono>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <limits>

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/random/Random.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// The longest run a simulation may ask for; far beyond any run mode, and small enough that
// its frame count stays a number.
constexpr double kMaxSeconds = 100000.0;

// Stricter than strtoull, which would skip leading blanks and accept a sign, turning "-1" into a
// huge value. An empty string is refused too.
bool AllDigits(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// The asset folder in use: the one given, else assets/ here, else the one of the build.
std::string AssetRoot(const CommonOptions& o) {
  // A given folder is returned unchecked here; CheckFolders has already refused one that does not
  // exist.
  if (!o.assetDir.empty()) return o.assetDir;
  if (fs::is_directory(engine::Resources::Root())) return engine::Resources::Root();
  return EMBER_ASSET_DIR;
}

// The reason the shared folders cannot be used, with the option it is about.
std::optional<std::pair<std::string, std::string>> CheckFolders(const CommonOptions& o) {
  std::error_code ec;
  if (!o.assetDir.empty() && !fs::is_directory(o.assetDir, ec)) {
    return std::pair{std::string("--asset-dir"), "no folder '" + o.assetDir + "'"};
  }
  // With no --asset-dir, AssetRoot falls back to the build's folder without testing it, so the
  // result is tested here.
  if (o.assetDir.empty() && !fs::is_directory(AssetRoot(o), ec)) {
    return std::pair{std::string("--asset-dir"), "no asset folder here (assets/) nor at '" + std::string(EMBER_ASSET_DIR) +
                                                     "'; name one"};
  }
  if (!o.dataDir.empty()) {
    if (fs::exists(o.dataDir, ec) && !fs::is_directory(o.dataDir, ec)) {
      return std::pair{std::string("--data-dir"), "'" + o.dataDir + "' is a file, not a folder"};
    }
    // The folder is made while the options are checked, parents included, so a path that cannot be
    // made ends the program before any work starts.
    if (!fs::exists(o.dataDir, ec) && (!fs::create_directories(o.dataDir, ec) || ec)) {
      return std::pair{std::string("--data-dir"), "cannot make the folder '" + o.dataDir + "': " + ec.message()};
    }
  }
  return std::nullopt;
}

}  // namespace

CLI::Validator WholeNumber(uint64_t max) {
  return CLI::Validator(
      [max](std::string& s) -> std::string {
        if (!AllDigits(s)) return "'" + s + "' is not a whole number of 0 or more";
        // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE would
        // reject a good number. With the --frames limit, "2147483648" parses and fails v > max;
        // "18446744073709551616" does not fit in 64 bits and fails by ERANGE.
        errno = 0;
        const unsigned long long v = std::strtoull(s.c_str(), nullptr, 10);
        if (errno == ERANGE || v > max) return "'" + s + "' is more than " + std::to_string(max);
        return {};
      },
      "0 or more");
}

CLI::Validator SecondsAboveZero() {
  return CLI::Validator(
      [](std::string& s) -> std::string {
        char* end = nullptr;
        const double v = std::strtod(s.c_str(), &end);
        // The end pointer must reach the end of the text, so "5s" is refused although strtod reads
        // 5 from it. strtod also accepts "nan" and "inf", which isfinite turns away.
        if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v) || v <= 0.0 || v > kMaxSeconds) {
          return "'" + s + "' is not a number of seconds above 0 and at most 100000";
        }
        return {};
      },
      "seconds above 0");
}

void AddCommonOptions(CLI::App& cli, CommonOptions& o, bool withScene) {
  cli.add_flag("--headless", o.headless, withScene ? "Run without a window" : "Run without a window (always so)");
  cli.add_option("--frames", o.frames, "Stop after N frames")->check(WholeNumber(std::numeric_limits<int>::max()));
  cli.add_option("--seed", o.seed, "Seed of the random generator")->check(WholeNumber(std::numeric_limits<uint64_t>::max()));
  cli.add_option("--data-dir", o.dataDir,
                 "Folder for save files and service data (headless without it: a fresh temporary folder, removed at exit)");
  if (withScene) cli.add_option("--scene", o.scene, "Scene to start in");
  cli.add_option("--asset-dir", o.assetDir, "Folder of the data assets");
  cli.add_flag("--autoplay", o.autoplay,
               "Let the autoplay play: the base camp, and a run in the window (runs without one always are)");
}

std::optional<int> Parse(CLI::App& cli, int argc, char** argv, CommonOptions& options) {
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << cli.get_name() << ": " << e.what() << " (see --help)\n";
    return 2;
  }
  // Presence is recorded apart from the value, because 0 is both the default and a seed one may
  // ask for: "--seed 0" gives a repeatable run, no --seed a clock seed.
  options.seedGiven = cli.count("--seed") > 0;
  if (auto bad = CheckFolders(options)) return BadOption(cli, bad->first, bad->second);
  return std::nullopt;
}

int BadOption(const CLI::App& cli, const std::string& option, const std::string& reason) {
  std::cerr << cli.get_name() << ": " << option << ": " << reason << "\n";
  return 2;
}

std::string CheckOutputFile(const std::string& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return "'" + path + "' is a folder";
  // A bare name such as "shot.png" has an empty parent path and means the current folder, so the
  // folder test is skipped for it.
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty() && !fs::is_directory(folder, ec)) return "no folder '" + folder.string() + "' to write it in";
  return {};
}

void ApplyCommonOptions(const CommonOptions& o) {
  // An empty dataDir leaves the engine's own path in place; callers that want a scratch folder set
  // it afterwards.
  if (!o.dataDir.empty()) engine::Application::SetPersistentDataPath(o.dataDir);
  engine::Resources::SetRoot(AssetRoot(o));
  uint64_t seed = o.seed;
  if (!o.seedGiven) {
    // Without --seed the tick count of the steady clock serves as the seed, so separate starts get
    // different sequences.
    seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  engine::Random::InitState(seed);
}

std::unique_ptr<ScratchDataFolder> ScratchDataFolder::Make(std::string& error) {
  std::error_code ec;
  const fs::path root = fs::temp_directory_path(ec);
  if (ec) {
    error = "no temporary folder: " + ec.message();
    return nullptr;
  }
  // mkdtemp makes a folder no other process has, readable by this user only.
  std::string pattern = (root / "emberwake-XXXXXX").string();
  // mkdtemp replaces the X characters in the buffer itself, so from here on pattern holds the real
  // folder name.
  if (!::mkdtemp(pattern.data())) {
    error = "cannot make a folder in '" + root.string() + "': " + std::strerror(errno);
    return nullptr;
  }
  engine::Application::SetPersistentDataPath(pattern);
  // The constructor is private, which rules out make_unique.
  return std::unique_ptr<ScratchDataFolder>(new ScratchDataFolder(pattern));
}

ScratchDataFolder::~ScratchDataFolder() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor; leftovers
  // then simply stay on disk.
  fs::remove_all(path_, ec);
}

}  // namespace app
