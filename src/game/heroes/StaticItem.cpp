#include "game/heroes/StaticItem.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"

EMBER_REGISTER_ASSET(StaticItem, "StaticItem")

void StaticItem::Read(engine::AssetReader& reader) {
  reader.Require("Id", Id).Read("icon", icon).Require("stats", stats);
  reader.Check(!Id.empty(), "Id", "must not be empty");
  // Views index the icons by tier, the combiner's preview by tier + 1.
  reader.Check(icon.size() == kTierCount, "icon", "must hold one sprite per tier (4)");
  for (ItemStatTypes s : stats) reader.Check(s != ItemStatTypes::TOTAL, "stats", "TOTAL is not a stat");
}
