#pragma once
#include <string_view>

// The templates of the summon family: its units, the stormbringer of the hero kit and the
// small objects the summon talent hangs on units (charged-up particle, ion ring and bolt,
// lightning link). Registered by RunScenes::Register.
namespace SummonTemplates {

inline constexpr std::string_view kKnight = "Spells/Knight";
inline constexpr std::string_view kLivingStorm = "Spells/Living Storm";
inline constexpr std::string_view kStormbringer = "Spells/Stormbringer";
inline constexpr std::string_view kFrostMage = "Spells/Frost Mage";
inline constexpr std::string_view kFrostNova = "Spells/Frost Nova";
inline constexpr std::string_view kPortal = "Spells/Portal";
inline constexpr std::string_view kDemonBolt = "Spells/Demon Bolt";
inline constexpr std::string_view kBishop = "Spells/Bishop";
inline constexpr std::string_view kHolyBolt = "Spells/Holy Bolt";
inline constexpr std::string_view kFireMage = "Spells/Fire Mage";
inline constexpr std::string_view kFireBall = "Spells/Fireball";
inline constexpr std::string_view kHeroArcher = "Spells/Hero Archer";
inline constexpr std::string_view kHeroArcherArrow = "Spells/Hero Archer Arrow";
inline constexpr std::string_view kChargedUp = "Spells/Charged Up";
inline constexpr std::string_view kIonRing = "Spells/Ion Ring";
inline constexpr std::string_view kIonBolt = "Spells/Ion Bolt";
inline constexpr std::string_view kLightningLink = "Spells/Lightning Link";

// The skill data the link and the bolts hit with, and the stormbringer's and the hero
// archers' (the hero kit's).
inline constexpr std::string_view kLinkData = "Skills/Data/Lightning Link";
inline constexpr std::string_view kBoltData = "Skills/Data/Ion Bolt";
inline constexpr std::string_view kStormbringerData = "Skills/Data/Stormbringer";
inline constexpr std::string_view kHeroArcherData = "Skills/Data/Hero Archer";

void Register();

}  // namespace SummonTemplates
