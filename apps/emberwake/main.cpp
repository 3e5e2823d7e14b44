// emberwake: the game. Headless it runs the frame loop without a window.
#include <cstdio>

#include "common/AppOptions.h"
#include "common/DemoScene.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

int main(int argc, char** argv) {
  CLI::App cli{"Emberwake"};
  cli.name("emberwake");
  app::CommonOptions options;
  app::AddCommonOptions(cli, options);
  if (auto code = app::Parse(cli, argc, argv)) return *code;
  options.seedGiven = cli.count("--seed") > 0;
  app::ApplyCommonOptions(options);

  app::RegisterDemoScene();
  const std::string scene = options.scene.empty() ? "Demo" : options.scene;
  if (!engine::SceneManager::IsRegistered(scene)) {
    std::fprintf(stderr, "emberwake: unknown scene '%s'\n", scene.c_str());
    return 2;
  }
  engine::SceneManager::LoadSceneAsync(scene);

  const double dt = 1.0 / 60.0;
  int frame = 0;
  while (!engine::Engine::quitRequested() && (options.frames < 0 || frame < options.frames)) {
    engine::Engine::Tick(dt);
    ++frame;
    if (frame % 60 == 0) std::printf("frame %d  time %.2f s\n", frame, engine::Time::time());
  }
  std::printf("frames %d  time %.2f s\n", frame, engine::Time::time());
  engine::Engine::Reset();
  return 0;
}
