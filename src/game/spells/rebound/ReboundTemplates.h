#pragma once
#include <string_view>

// The templates of the rebound family's hit objects, by the names spell assets give in
// "template" (the BoomeBang's is the talent's, the Tomahawk's the hero kit's). Registered by
// RunScenes::Register. Every one is built asleep: the caster that makes a copy sets its
// skill and wakes it (ReboundBase::Throw), so its first enabling already announces it.
namespace ReboundTemplates {

inline constexpr std::string_view kBoomerang = "Spells/Boomerang";
inline constexpr std::string_view kBoomeBang = "Spells/BoomeBang";
inline constexpr std::string_view kChakram = "Spells/Chakram";
inline constexpr std::string_view kSearingArc = "Spells/SearingArc";
inline constexpr std::string_view kJudgement = "Spells/Judgement";
inline constexpr std::string_view kSnowflake = "Spells/Snowflake";
inline constexpr std::string_view kWithdraw = "Spells/Withdraw";
inline constexpr std::string_view kTomahawk = "Spells/Tomahawk";
// The skill data a BoomeBang's hits carry.
inline constexpr std::string_view kBoomeBangData = "Skills/Data/BoomeBang";

void Register();

}  // namespace ReboundTemplates
