#pragma once
#include <optional>
#include <string_view>

#include "game/skills/SpellType.h"

// The element and family names with which hero and archive assets name a skill's kinds
// ("Fire" .. "Rebound", "Neutral"): the names of SpellType.
inline bool IsSpellTypeName(std::string_view name) { return engine::EnumFromName<SpellType>(name).has_value(); }
// The type of that name, or none for a name that is no type.
inline std::optional<SpellType> SpellTypeFromName(std::string_view name) { return engine::EnumFromName<SpellType>(name); }
