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
inline constexpr std::string_view kBlazingVolley = "Spells/Blazing Volley";
inline constexpr std::string_view kIcicle = "Spells/Icicle";
inline constexpr std::string_view kDischarge = "Spells/Discharge";
inline constexpr std::string_view kWaveOfLight = "Spells/Wave of Light";
inline constexpr std::string_view kHomingArrow = "Spells/Homing Arrow";
inline constexpr std::string_view kShortBow = "Spells/Short Bow";

void Register();

}  // namespace MissileTemplates
