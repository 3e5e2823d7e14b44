#pragma once

namespace engine {
class GameObject;
}
class UpgradeManagerUI;

// Builds the level-up screen on its own screen canvas (a root object of the scene being
// built, hidden until an offer opens) and puts its component on `owner`, the level-up
// manager's object.
namespace LevelUpScreen {

inline constexpr float kReferenceWidth = 960.0f;
inline constexpr float kReferenceHeight = 540.0f;
inline constexpr float kCardWidth = 230.0f;
inline constexpr float kTitleWidth = 136.0f;  // a spell card's title, clear of its corner badges
inline constexpr float kCardHeight = 300.0f;
inline constexpr float kCardGap = 250.0f;  // from the middle of one card to the next
inline constexpr int kIconSlots = 6;
inline constexpr int kSortingOrder = 30;  // above the run's HUD

UpgradeManagerUI& Build(engine::GameObject& owner);

}  // namespace LevelUpScreen
