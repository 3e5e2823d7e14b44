/*
 * Registers the class as an asset and reads its fields from an archive, with the type as the one
 * required entry.
 */
#include "game/skills/SpellTypeData.h"

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"

// "spellType" rather than "type": "type" selects the asset class in data files.
EMBER_REGISTER_ASSET(SpellTypeData, "SpellTypeData")

void SpellTypeData::Visit(engine::Archive& a) {
  a.Required("spellType", type)
      .Member("particleColor", particleColor)
      .Member("setBonusInfoColor", setBonusInfoColor)
      .Member("spellFrame", spellFrame)
      .Member("bar", bar)
      .Member("numbers", numbers)
      .Member("iconBackground", iconBackground)
      .Member("talentBackground", talentBackground)
      .Member("talentFrame", talentFrame);
  // No colours at all pass, and so do two or more; a single colour is refused because entry 1
  // would be missing.
  a.Check(particleColor.empty() || particleColor.size() >= 2, "particleColor", "needs both ends of the gradient");
}
