#pragma once
#include <array>

namespace engine {
class GameObject;
class Image;
class Text;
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

// The face of a talent card (the spell card popup's and the temple's) on `card`, 540 x 720.
struct TalentFace {
  engine::Text* title = nullptr;
  engine::Image *iconBorder = nullptr, *icon = nullptr, *iconTier = nullptr, *type = nullptr, *tier = nullptr;
  engine::Text *typeText = nullptr, *tierText = nullptr, *description = nullptr;
  std::array<engine::GameObject*, 4> shadows{};  // one per line of the description
};
TalentFace BuildTalentFace(engine::Transform& card);

}  // namespace RunScreens
