// emberwake-sim: a normal run without a window, played by the autoplay and stepped with a
// fixed frame delta as fast as it goes; prints a one-line JSON summary.
#include <cstdio>

#include "common/AppOptions.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "game/run/autoplay/RunSimulation.h"
#include "game/run/handoff/DefaultRun.h"
#include "game/run/scenes/RunScenes.h"

int main(int argc, char** argv) {
  CLI::App cli{"Emberwake headless simulation"};
  cli.name("emberwake-sim");
  app::CommonOptions options;
  options.headless = true;
  app::AddCommonOptions(cli, options, false);
  RunSimulation::Options run;
  cli.add_option("--hero", run.hero, "Hero who runs (default Bob)");
  cli.add_option("--seconds", run.seconds, "Game time to play, in seconds (default 480)")->check(app::SecondsAboveZero());
  if (auto code = app::Parse(cli, argc, argv, options)) return *code;
  app::ApplyCommonOptions(options);
  if (std::string why = DefaultRun::CheckHero(run.hero); !why.empty()) return app::BadOption(cli, "--hero", why);
  // Warnings of a long run would drown the summary.
  engine::Debug::SetEchoLevel(engine::LogType::Error);

  RunScenes::Register();
  run.seed = engine::Random::Seed();
  run.maxFrames = options.frames;
  RunSimulation::Summary summary = RunSimulation::Run(run);
  std::printf("%s\n", summary.ToJson().c_str());
  if (!summary.error.empty()) {
    std::fprintf(stderr, "emberwake-sim: %s\n", summary.error.c_str());
    return 1;
  }
  return 0;
}
