#pragma once

namespace app {

// "Demo": the scene the executables start in until the game's own scenes take over.
void RegisterDemoScene();

}  // namespace app
