#include "game/heroes/Boost.h"

void Boost::Read(savejson::Reader& r) {
  r.Read("amount", amount)
      .Read("timeLeft", timeLeft)
      .Read("startTime", startTime)
      .Read("powerIndex", powerIndex)
      .Read("isHero", isHero);
  // The tier picks the boost's icon.
  r.Range("powerIndex", powerIndex, 0, kTierCount - 1);
}

void Boost::Write(savejson::Writer& w) const {
  w.Write("amount", amount)
      .Write("timeLeft", timeLeft)
      .Write("startTime", startTime)
      .Write("powerIndex", powerIndex)
      .Write("isHero", isHero);
}
