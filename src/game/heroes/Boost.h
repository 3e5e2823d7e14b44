#pragma once
#include "game/heroes/BoostManager.h"

namespace engine {
class Archive;
}  // namespace engine

// A timed multiplier; only the first boost of each kind's queue is active. Its time runs
// down by the real seconds between a save and the next load of the base camp.
class Boost {
 public:
  static constexpr int kTierCount = 3;
  static constexpr int kSecondsPerDay = 86400;

  Boost() = default;
  // A boost as stored.
  Boost(float amount, float timeLeft, float startTime, int powerIndex, bool isHero)
      : amount(amount), timeLeft(timeLeft), startTime(startTime), powerIndex(powerIndex), isHero(isHero) {}
  // A boost of the kind and tier lasting whole days; the amount follows from both. Nothing
  // makes Hero boosts: that kind has no formula of its own and takes Research's.
  Boost(BoostManager::BoostType type, int days, int powerIndex);

  // A record read without these members holds a neutral multiplier and a day's length, so
  // no damaged boost multiplies by 0 or divides by 0.
  float amount = 1;                                     // the multiplier while active
  float timeLeft = 0;                                   // real seconds
  float startTime = static_cast<float>(kSecondsPerDay);  // seconds when created or last extended
  int powerIndex = 0;   // tier
  bool isHero = false;

  // The multiplier of a kind at a tier: Power 1.25/1.5/1.75, Resource 1.5/2/2.5, Research 2/3/4.
  static float AmountFor(BoostManager::BoostType type, int powerIndex);
  // The kind read back from the record: Hero when marked, else the kind whose amount formula
  // gives `amount` at `powerIndex`; any other amount reads as Research.
  BoostManager::BoostType GetBoostType() const;

  void Visit(engine::Archive& a);
  bool operator==(const Boost&) const = default;
};
