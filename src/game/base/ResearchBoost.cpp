#include "game/base/ResearchBoost.h"

#include "engine/serial/Archive.h"

void ResearchBoost::Visit(engine::Archive& a) {
  a.Member("timeRemaining", timeRemaining)
      .Member("boostModDoNotGet", boostModDoNotGet, engine::rule::AtLeast(0))
      .WrittenOnly("BoostMod", BoostMod());
}
