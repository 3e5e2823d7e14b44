#include "common/DemoScene.h"

#include "engine/scene/SceneManager.h"

namespace app {

void RegisterDemoScene() {
  engine::SceneManager::RegisterScene("Demo", [](engine::Scene&) {});
}

}  // namespace app
