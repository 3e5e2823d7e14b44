#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class DPSManager;
class PauseMenu;
class SpellInfoScreen;

// The pause menu, its on-screen button and the spell card popup, on the run's overlay canvases
// (1920 x 1080 interface units).
namespace RunScreens {

inline constexpr float kInfoDescriptionWidth = 500.0f;  // the talent card's description
inline constexpr int kInfoDescriptionSize = 25;

// The menu with its five pages and the meter's rows under the damage page. Returns the object
// that holds the button and the menu, which the end of a run hides.
engine::GameObject& BuildPauseMenu(engine::Transform& canvas, PauseMenu& menu, DPSManager& meter);
void BuildSpellInfo(engine::Transform& canvas, SpellInfoScreen& screen);

}  // namespace RunScreens
