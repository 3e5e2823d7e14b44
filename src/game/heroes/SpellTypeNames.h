#pragma once
#include <string_view>

// The element and family names with which hero and archive assets name a skill's kinds
// ("Fire" .. "Rebound", "Neutral"), in the order of their values.
inline constexpr std::string_view kSpellTypeNames[] = {"Fire",    "Arcane",  "Holy",   "Frost",
                                                       "Physical", "Storm",  "Missile", "Orbital",
                                                       "Summon",  "Radial",  "Rebound", "Neutral"};

inline bool IsSpellTypeName(std::string_view name) {
  for (std::string_view n : kSpellTypeNames) {
    if (n == name) return true;
  }
  return false;
}
