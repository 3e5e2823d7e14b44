/*
 * Reads the shared ring look and rejects per-tier lists that a ring's tier could not index.
 */
#include "game/heroes/ItemData.h"

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"
#include "game/heroes/Item.h"

EMBER_REGISTER_ASSET(ItemData, "ItemData")

void ItemData::Visit(engine::Archive& a) {
  a.Member("borders", borders)
      .Member("bordersOutline", bordersOutline)
      .Member("noBorder", noBorder)
      .Member("noBorderOutline", noBorderOutline)
      .Required("colors", colors)
      .Member("effectColors", effectColors);
  // Views index all three by the ring's tier.
  a.Check(colors.size() == Item::kTierCount, "colors", "must hold one colour per tier (4)");
  // The optional lists may be left out whole but not in part: with three entries, a tier-3 ring
  // would index past the end. The name colours have no such way out and must be there.
  a.Check(effectColors.empty() || effectColors.size() == Item::kTierCount, "effectColors",
          "must hold one colour per tier (4)");
  a.Check(borders.empty() || borders.size() == Item::kTierCount, "borders", "must hold one sprite per tier (4)");
  a.Check(bordersOutline.empty() || bordersOutline.size() == Item::kTierCount, "bordersOutline",
          "must hold one sprite per tier (4)");
}
