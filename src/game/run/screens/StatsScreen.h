#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace EndscreenComponents {
class Stats;
}

namespace RunScreens {

// The end screen's statistics page under `canvas`, its sound on `soundOn`.
void BuildStats(engine::Transform& canvas, EndscreenComponents::Stats& stats, engine::GameObject& soundOn);

}  // namespace RunScreens
