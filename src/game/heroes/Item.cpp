#include "game/heroes/Item.h"

void Item::Read(savejson::Reader& r) {
  r.Read("StaticId", StaticId).Read("tier", tier).Read("amountDistributions", amountDistributions);
  // The tier picks the ring's icon and frame.
  r.Range("tier", tier, 0, kTierCount - 1);
}

void Item::Write(savejson::Writer& w) const {
  w.Write("StaticId", StaticId).Write("tier", tier).Write("amountDistributions", amountDistributions);
}
