#pragma once
#include <array>

#include "engine/util/EnumNames.h"

namespace Base {

// What the base camp counts: the four building resources and the gems. Every per-resource
// array of the camp is indexed by it.
enum class Resource { Wood = 0, Clay = 1, Stone = 2, Iron = 3, Gem = 4 };

inline constexpr int kResourceCount = 5;
// The four a producer can yield (all but the gems).
inline constexpr int kBuildingResources = 4;

using ResourceAmounts = std::array<int, kResourceCount>;

constexpr int ResourceIndex(Resource r) { return static_cast<int>(r); }

}  // namespace Base

EMBER_ENUM_NAMES(Base::Resource, {Base::Resource::Wood, "Wood"}, {Base::Resource::Clay, "Clay"},
                 {Base::Resource::Stone, "Stone"}, {Base::Resource::Iron, "Iron"}, {Base::Resource::Gem, "Gem"})
