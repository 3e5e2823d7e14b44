#include "game/base/ResearchBoost.h"

void ResearchBoost::Read(savejson::Reader& r) {
  r.Read("timeRemaining", timeRemaining).Read("boostModDoNotGet", boostModDoNotGet);
}

void ResearchBoost::Write(savejson::Writer& w) const {
  w.Write("timeRemaining", timeRemaining).Write("boostModDoNotGet", boostModDoNotGet).Write("BoostMod", BoostMod());
}
