#pragma once
#include <memory>
#include <vector>

#include "engine/events/Event.h"
#include "engine/util/EnumNames.h"
#include "engine/util/OrderedMap.h"

class Boost;

// The active boosts of the base camp: one queue per kind whose first boost is active. Level
// entry multiplies the hero's health and damage by the Power amount and its hero points by
// the Hero amount. One manager per base camp scene; loading, saving and the header icons
// come with the shop.
class BoostManager {
 public:
  enum class BoostType { Power = 0, Resource = 1, Research = 2, Hero = 3 };

  // Builds a fresh manager with four empty queues as `inst` and drops the listeners of an
  // earlier one.
  static BoostManager& Create();
  static inline std::unique_ptr<BoostManager> inst;
  // Raised after every change of the queues.
  static engine::Event<>& OnBoostsUpdate();

  engine::OrderedMap<BoostType, std::vector<Boost>> activeBoosts;

  // Queues a boost: a new kind starts it; the active tier is extended; a higher tier goes
  // in front; a lower tier waits second (extending the waiting one). All static forms act on
  // `inst` and do nothing without one.
  static void AddBoost(BoostType type, const Boost& newBoost);
  // The active boost of the kind, or nullptr.
  static const Boost* GetCurrentActiveBoost(BoostType type);
  // The active boost's amount, or 1.
  static float GetBoostAmount(BoostType type);

  BoostManager();
  ~BoostManager();
};

EMBER_ENUM_NAMES(BoostManager::BoostType, {BoostManager::BoostType::Power, "Power"},
                 {BoostManager::BoostType::Resource, "Resource"}, {BoostManager::BoostType::Research, "Research"},
                 {BoostManager::BoostType::Hero, "Hero"})
