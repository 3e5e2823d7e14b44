#pragma once
#include <string_view>

// The templates of the element talents: the storm talent's lightning-strike look and power
// bank, and the holy talent's blessed soul. Registered by RunScenes::Register.
namespace TalentTemplates {

inline constexpr std::string_view kStormStrike = "Talents/Storm Strike";
inline constexpr std::string_view kPowerBank = "Talents/Power Bank";
inline constexpr std::string_view kPowerBankLook = "Spells/PowerBank";  // the player's look meanwhile
inline constexpr std::string_view kPowerBankData = "Skills/Data/Power Bank Hit";
inline constexpr std::string_view kBlessedSoul = "Talents/Blessed Soul";

void Register();

}  // namespace TalentTemplates
