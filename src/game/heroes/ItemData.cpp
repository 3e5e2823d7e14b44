#include "game/heroes/ItemData.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"
#include "game/heroes/Item.h"

EMBER_REGISTER_ASSET(ItemData, "ItemData")

void ItemData::Read(engine::AssetReader& reader) {
  reader.Read("borders", borders)
      .Read("bordersOutline", bordersOutline)
      .Read("noBorder", noBorder)
      .Read("noBorderOutline", noBorderOutline)
      .Require("colors", colors);
  // Views index all three by the ring's tier.
  reader.Check(colors.size() == Item::kTierCount, "colors", "must hold one colour per tier (4)");
  reader.Check(borders.empty() || borders.size() == Item::kTierCount, "borders", "must hold one sprite per tier (4)");
  reader.Check(bordersOutline.empty() || bordersOutline.size() == Item::kTierCount, "bordersOutline",
               "must hold one sprite per tier (4)");
}
