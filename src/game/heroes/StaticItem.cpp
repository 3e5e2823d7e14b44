#include "game/heroes/StaticItem.h"

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"

EMBER_REGISTER_ASSET(StaticItem, "StaticItem")

void StaticItem::Visit(engine::Archive& a) {
  a.Required("Id", Id).Member("icon", icon).Required("stats", stats);
  a.Check(!Id.empty(), "Id", "must not be empty");
  // Views index the icons by tier, the combiner's preview by tier + 1.
  a.Check(icon.size() == kTierCount, "icon", "must hold one sprite per tier (4)");
  for (ItemStatTypes s : stats) a.Check(s != ItemStatTypes::TOTAL, "stats", "TOTAL is not a stat");
}
