// emberwake-sim: the game without a window, stepped as fast as it goes.
#include <cstdio>

#include "common/AppOptions.h"
#include "common/DemoScene.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

int main(int argc, char** argv) {
  CLI::App cli{"Emberwake headless simulation"};
  cli.name("emberwake-sim");
  app::CommonOptions options;
  options.headless = true;
  app::AddCommonOptions(cli, options);
  if (auto code = app::Parse(cli, argc, argv)) return *code;
  options.seedGiven = cli.count("--seed") > 0;
  app::ApplyCommonOptions(options);

  app::RegisterDemoScene();
  const std::string scene = options.scene.empty() ? "Demo" : options.scene;
  if (!engine::SceneManager::IsRegistered(scene)) {
    std::fprintf(stderr, "emberwake-sim: unknown scene '%s'\n", scene.c_str());
    return 2;
  }
  engine::SceneManager::LoadSceneAsync(scene);
  const int frames = options.frames < 0 ? 600 : options.frames;
  for (int i = 0; i < frames && !engine::Engine::quitRequested(); ++i) engine::Engine::Tick(1.0 / 60.0);
  std::printf("{\"frames\":%d,\"time\":%.3f}\n", frames, engine::Time::time());
  engine::Engine::Reset();
  return 0;
}
