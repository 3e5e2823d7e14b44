/*
 * Registers the scene under its enum name with a callback that builds the whole interface through
 * the layout each time it runs.
 */
#include "game/base/research/tree/MageTowerScene.h"

#include <string>

#include "engine/scene/SceneManager.h"
#include "game/base/research/tree/MageTowerLayout.h"
#include "game/run/scenes/SceneLoader.h"

namespace MageTowerScene {

void Register() {
  engine::SceneManager::RegisterScene(std::string(engine::EnumName(SceneLoader::Scenes::MageTower)),
                                      [](engine::Scene&) { Base::MageTowerLayout::Build(); });
}

}  // namespace MageTowerScene
