#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/util/EnumNames.h"
#include "engine/util/OrderedMap.h"

class Boost;

// The active boosts of the base camp: one queue per kind whose first boost is active. Level
// entry multiplies the hero's health and damage by the Power amount and its hero points by
// the Hero amount. One manager per base camp scene, built and stored by the shop. Boost
// time runs down only when the base loads, by the seconds since the last save.
class BoostManager {
 public:
  enum class BoostType { Power = 0, Resource = 1, Research = 2, Hero = 3 };

  // Builds a fresh manager with four empty queues as `inst` and drops the listeners of an
  // earlier one.
  static BoostManager& Create();
  static inline std::unique_ptr<BoostManager> inst;
  // Raised after every change of the queues.
  static engine::Event<>& OnBoostsUpdate();

  using Queues = engine::OrderedMap<BoostType, std::vector<Boost>>;
  Queues activeBoosts;
  // Sprite names per kind, index = tier; a kind without sprites shows none.
  engine::OrderedMap<BoostType, std::vector<std::string>> boostSprites;

  // Queues a boost: a new kind starts it; the active tier is extended; a higher tier goes
  // in front; a lower tier waits second (extending the waiting one). All static forms act on
  // `inst` and do nothing without one.
  static void AddBoost(BoostType type, const Boost& newBoost);
  // The active boost of the kind, or nullptr.
  static const Boost* GetCurrentActiveBoost(BoostType type);
  // The active boost's amount, or 1.
  static float GetBoostAmount(BoostType type);
  // The sprite of the boost's kind and tier; empty when there is none.
  static std::string GetBoostSprite(const Boost& boost);

  // Each stored kind's queue becomes the stored list, which then spends `secondsOffline`
  // from its front; announced once at the end.
  void LoadInBoostsFromData(const Queues& saveData, float secondsOffline);
  // Spends the seconds on the active boost first; what it lacks goes to the next one.
  void UpdateBoostType(BoostType type, float secondsOffline);
  // The queues as stored.
  Queues ConvertBoostQueueToSaveData() const;

  BoostManager();
  ~BoostManager();
};

EMBER_ENUM_NAMES(BoostManager::BoostType, {BoostManager::BoostType::Power, "Power"},
                 {BoostManager::BoostType::Resource, "Resource"}, {BoostManager::BoostType::Research, "Research"},
                 {BoostManager::BoostType::Hero, "Hero"})
