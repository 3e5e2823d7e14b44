#pragma once
#include <string_view>

// The templates of Lysander's run: his controller with the valor bar (on the hero's
// interface, at the left edge of the screen) and the flash of his turning into an angel.
// Registered by RunScenes::Register.
namespace LysanderTemplates {

inline constexpr std::string_view kController = "Heroes/Lysander Controller";
inline constexpr std::string_view kAngelFlash = "Spells/Angel Flash";
inline constexpr std::string_view kNormalLook = "Heroes/Lysander";
inline constexpr std::string_view kAngelLook = "Heroes/LysanderAngel";
inline constexpr const char* kWaveOfLight = "Skills/Spells/Wave of Light";
inline constexpr const char* kArrow = "Skills/Spells/Arrow";

// Interface units of the bar (the run's canvas is 540 high).
inline constexpr float kBarWidth = 26.0f;
inline constexpr float kBarHeight = 150.0f;

void Register();

}  // namespace LysanderTemplates
