/*
 * Registers a builder for the loading scene that creates the debug overlay first, since the
 * loading screen's start-up already refreshes and logs to it.
 */
#include "game/shell/loading/LoadingScene.h"

#include <string>

#include "engine/scene/SceneManager.h"
#include "game/run/scenes/SceneLoader.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/loading/LoadingScreen.h"

namespace LoadingScene {

void Register() {
  engine::SceneManager::RegisterScene(std::string(engine::EnumName(SceneLoader::Scenes::Loading)), [](engine::Scene&) {
    // Before anything is worth logging.
    DEBUGGER::Create();
    LoadingScreen::Build();
  });
}

}  // namespace LoadingScene
