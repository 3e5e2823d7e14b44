#pragma once
#include <string_view>

// The templates of the orbital family's objects and of Bertha's blizzard, by the names the
// spell assets give in "template". Registered by RunScenes::Register. Every orbital carries
// its frost cloud as an inactive child.
namespace OrbitalTemplates {

inline constexpr std::string_view kHammer = "Spells/Hammer";
inline constexpr std::string_view kBlackHole = "Spells/Black Hole";
inline constexpr std::string_view kRingOfFire = "Spells/Ring of Fire";
inline constexpr std::string_view kThunderstorm = "Spells/Thunderstorm";
inline constexpr std::string_view kDenounce = "Spells/Denounce";
inline constexpr std::string_view kWallOfIce = "Spells/Wall of Ice";
inline constexpr std::string_view kBerthaBlizzard = "Spells/Blizzard";

void Register();

}  // namespace OrbitalTemplates
