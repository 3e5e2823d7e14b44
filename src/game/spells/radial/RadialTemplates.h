#pragma once
#include <string_view>

// The templates of the radial family's hit objects, by the names spell assets give in
// "template" (and the objects those place: sparks, craters, the talent's aftershock, the hero
// kit's blast). Registered by RunScenes::Register.
namespace RadialTemplates {

inline constexpr std::string_view kLightningBolt = "Spells/Lightning Bolt";
inline constexpr std::string_view kLightningSpark = "Spells/Lightning Bolt Spark";
inline constexpr std::string_view kMeteor = "Spells/Meteor";
inline constexpr std::string_view kCrater = "Spells/Meteor Crater";
inline constexpr std::string_view kCraterFinal = "Spells/Meteor Crater Final";
inline constexpr std::string_view kHoarfrost = "Spells/Hoarfrost";
inline constexpr std::string_view kSmite = "Spells/Smite";
inline constexpr std::string_view kShockwave = "Spells/Shockwave";
inline constexpr std::string_view kTrebuchet = "Spells/Trebuchet";
inline constexpr std::string_view kBlastWave = "Spells/Blast Wave";
inline constexpr std::string_view kAftershock = "Spells/Aftershock";

void Register();

}  // namespace RadialTemplates
