#pragma once
#include <string_view>

// The templates of Bosse's holy kit: the shield he carries and the patch of ground his
// consecration lays. Registered by RunScenes::Register.
namespace HolyKitTemplates {

inline constexpr std::string_view kHolyShield = "Spells/Holy Shield";
inline constexpr std::string_view kConsecration = "Spells/Consecration";
inline constexpr const char* kShieldData = "Skills/Data/Holy Shield";
inline constexpr const char* kConsecrationData = "Skills/Data/Consecration";

void Register();

}  // namespace HolyKitTemplates
