#pragma once
#include "engine/util/EnumNames.h"

// The active boosts of the base camp. Only the kinds exist so far: the save record keys its
// boost queues by them.
class BoostManager {
 public:
  enum class BoostType { Power = 0, Resource = 1, Research = 2, Hero = 3 };
};

EMBER_ENUM_NAMES(BoostManager::BoostType, {BoostManager::BoostType::Power, "Power"},
                 {BoostManager::BoostType::Resource, "Resource"}, {BoostManager::BoostType::Research, "Research"},
                 {BoostManager::BoostType::Hero, "Hero"})
