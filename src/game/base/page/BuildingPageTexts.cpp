/*
 * Builds the page's time, price and gate labels from plain numbers, keeping no state.
 */
#include "game/base/page/BuildingPageTexts.h"

#include "game/base/building/T_BuildingConstruction.h"
#include "game/run/helpers/ExtentionMethods.h"

namespace Base {

std::string BuildingPageTexts::FinishLabel(int minutesRemaining) {
  return "Finish Construction - " + std::to_string(T_BuildingConstruction::FinishPrice(minutesRemaining));
}

std::string BuildingPageTexts::TimeCutLabel(int minutesRemaining) {
  int hours = 0, minutes = 0;
  float seconds = 0;
  ExtentionMethods::MakeToTime(static_cast<float>(minutesRemaining * T_BuildingConstruction::kAdCutSecondsPerMinute),
                               hours, minutes, seconds);
  // The hour part is left out when it is zero: 1 and 6 give "-1h 6m", 0 and 30 give "-30m".
  return (hours <= 0 ? std::string("-") : "-" + std::to_string(hours) + "h ") + std::to_string(minutes) + "m";
}

std::string BuildingPageTexts::CastleGateLabel(int zoneLevelNeeded) {
  // 104 gives "World 4", while 200 leaves no remainder and gives "Prestige".
  const int world = zoneLevelNeeded % 100;
  return world == 0 ? "Prestige" : "World " + std::to_string(world);
}

}  // namespace Base
