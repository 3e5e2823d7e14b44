#include "common/AppOptions.h"

#include <chrono>
#include <filesystem>
#include <iostream>

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/random/Random.h"

namespace app {

void AddCommonOptions(CLI::App& cli, CommonOptions& o) {
  cli.add_flag("--headless", o.headless, "Run without a window");
  cli.add_option("--frames", o.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", o.seed, "Seed of the random generator")->check(CLI::NonNegativeNumber);
  cli.add_option("--data-dir", o.dataDir, "Folder for save files and service data");
  cli.add_option("--scene", o.scene, "Scene to start in");
  cli.add_option("--asset-dir", o.assetDir, "Folder of the data assets");
}

std::optional<int> Parse(CLI::App& cli, int argc, char** argv) {
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << cli.get_name() << ": " << e.what() << "\n"
              << "Run with --help for the options.\n";
    return 2;
  }
  return std::nullopt;
}

void ApplyCommonOptions(const CommonOptions& o) {
  if (!o.dataDir.empty()) engine::Application::SetPersistentDataPath(o.dataDir);
  if (!o.assetDir.empty()) {
    engine::Resources::SetRoot(o.assetDir);
  } else if (!std::filesystem::is_directory(engine::Resources::Root())) {
    engine::Resources::SetRoot(EMBER_ASSET_DIR);
  }
  uint64_t seed = o.seed;
  if (!o.seedGiven) {
    seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  engine::Random::InitState(seed);
}

}  // namespace app
