#pragma once
#include <string_view>

// The templates of the spells' hit objects, by the names spell assets give in "template".
// Registered by RunScenes::Register.
namespace SpellTemplates {

inline constexpr std::string_view kArrow = "Spells/Arrow";

void Register();

}  // namespace SpellTemplates
