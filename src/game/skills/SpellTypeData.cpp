#include "game/skills/SpellTypeData.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"

// "spellType" rather than "type": "type" selects the asset class in data files.
EMBER_REGISTER_ASSET(SpellTypeData, "SpellTypeData")

void SpellTypeData::Read(engine::AssetReader& r) {
  r.Require("spellType", type)
      .Read("particleColor", particleColor)
      .Read("setBonusInfoColor", setBonusInfoColor)
      .Read("spellFrame", spellFrame)
      .Read("bar", bar)
      .Read("numbers", numbers)
      .Read("iconBackground", iconBackground)
      .Read("talentBackground", talentBackground)
      .Read("talentFrame", talentFrame);
  r.Check(particleColor.empty() || particleColor.size() >= 2, "particleColor", "needs both ends of the gradient");
}
