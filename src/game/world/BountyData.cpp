#include "game/world/BountyData.h"

#include "game/world/WorldProgressData.h"

void BountyData::Read(savejson::Reader& r) {
  r.Read("zone", zone).Read("level", level);
  // Both index the map's zone buttons and level flags; -1 marks a used slot.
  for (int i = 0; i < kSlots; ++i) {
    r.Min("zone[" + std::to_string(i) + "]", zone[i], -1);
    r.Range("level[" + std::to_string(i) + "]", level[i], -1, WorldProgressData::kLevelsPerZone - 1);
  }
}

void BountyData::Write(savejson::Writer& w) const { w.Write("zone", zone).Write("level", level); }
