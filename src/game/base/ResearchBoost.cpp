/*
 * Gives the boost's remaining time in whole hours, so 7199 seconds read as 1, and stores its time
 * and factor.
 */
#include "game/base/ResearchBoost.h"

#include "engine/serial/Archive.h"
#include "game/shell/ui/UIExtentions.h"

std::string ResearchBoost::HoursRemaining() const { return UIExtentions::NoDecimalFloor(timeRemaining / 3600.0f); }

void ResearchBoost::Visit(engine::Archive& a) {
  a.Member("timeRemaining", timeRemaining)
      .Member("boostModDoNotGet", boostModDoNotGet, engine::rule::AtLeast(0))
      .WrittenOnly("BoostMod", BoostMod());
}
