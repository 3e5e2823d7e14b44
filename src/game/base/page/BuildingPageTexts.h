#pragma once
#include <string>

namespace Base {

// The texts the building page and its sheets show for a building's time and gates.
class BuildingPageTexts {
 public:
  // "Finish Construction - 7": what finishing now costs in gems ("0" while it is free).
  static std::string FinishLabel(int minutesRemaining);
  // What the ad's cut takes off the time left: "-30m", "-1h 6m".
  static std::string TimeCutLabel(int minutesRemaining);
  // The world the castle's next level waits for ("World 4"), or "Prestige" for a gate at a
  // whole prestige step.
  static std::string CastleGateLabel(int zoneLevelNeeded);
};

}  // namespace Base
