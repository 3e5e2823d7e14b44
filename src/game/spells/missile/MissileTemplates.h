#pragma once
#include <string_view>

// The templates of the missile family's hit objects, by the names spell assets give in
// "template". Registered by RunScenes::Register.
//
// Each spell family builds its own templates beside its spells, one file per family:
// src/game/spells/<family>/<Family>Templates.{h,cpp} (OrbitalTemplates, RadialTemplates,
// ReboundTemplates, SummonTemplates), each with a Register() that RunScenes::Register calls.
namespace MissileTemplates {

inline constexpr std::string_view kArrow = "Spells/Arrow";

void Register();

}  // namespace MissileTemplates
