#pragma once
#include "engine/util/EnumNames.h"

// The element or family of a skill: 0 to 5 are the elements, 6 to 10 the spell families,
// Neutral marks the neutral level-up picks.
enum class SpellType {
  Fire = 0,
  Arcane = 1,
  Holy = 2,
  Frost = 3,
  Physical = 4,
  Storm = 5,
  Missile = 6,
  Orbital = 7,
  Summon = 8,
  Radial = 9,
  Rebound = 10,
  Neutral = 11
};

inline constexpr int kSpellTypeCount = 12;

EMBER_ENUM_NAMES(SpellType, {SpellType::Fire, "Fire"}, {SpellType::Arcane, "Arcane"}, {SpellType::Holy, "Holy"},
                 {SpellType::Frost, "Frost"}, {SpellType::Physical, "Physical"}, {SpellType::Storm, "Storm"},
                 {SpellType::Missile, "Missile"}, {SpellType::Orbital, "Orbital"}, {SpellType::Summon, "Summon"},
                 {SpellType::Radial, "Radial"}, {SpellType::Rebound, "Rebound"}, {SpellType::Neutral, "Neutral"})
