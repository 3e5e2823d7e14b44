#pragma once
#include "game/shell/save/SaveJson.h"

// A timed multiplier; only the first boost of each kind's queue is active. Its time runs
// down by the real seconds between a save and the next load of the base camp.
class Boost {
 public:
  static constexpr int kTierCount = 3;

  float amount = 0;     // the multiplier while active
  float timeLeft = 0;   // real seconds
  float startTime = 0;  // seconds when created or last extended
  int powerIndex = 0;   // tier
  bool isHero = false;

  void Read(savejson::Reader& r);
  void Write(savejson::Writer& w) const;
  bool operator==(const Boost&) const = default;
};
