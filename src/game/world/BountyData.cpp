#include "game/world/BountyData.h"

#include "engine/serial/Archive.h"
#include "game/world/WorldProgressData.h"

void BountyData::Visit(engine::Archive& a) {
  using namespace engine::rule;
  // Both index the map's zone buttons and level flags; -1 marks a used slot.
  a.Member("zone", zone, Each(IndexFrom(-1)))
      .Member("level", level, Each(Index(-1, WorldProgressData::kLevelsPerZone - 1)));
}
