#include "game/base/ArchiveScriptableObjectData.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"
#include "game/heroes/SpellTypeNames.h"

EMBER_REGISTER_ASSET_OWNING_TYPE_MEMBER(ArchiveScriptableObjectData, "ArchiveScriptableObjectData")

void ArchiveScriptableObjectData::Read(engine::AssetReader& reader) {
  reader.Require("type", type)
      .Require("reward", reward)
      .Read("icon", icon)
      .Read("spellTypes", spellTypes)
      .Read("skill", skill)
      .Read("talent", talent)
      .Read("setBonus", setBonus)
      .Read("extraDescription", extraDescription)
      .Read("heroDescription", heroDescription);
  reader.Min("reward", reward, 0);
  for (size_t i = 0; i < spellTypes.size(); ++i) {
    reader.Check(IsSpellTypeName(spellTypes[i]), "spellTypes[" + std::to_string(i) + "]",
                 "'" + spellTypes[i] + "' is not an element or family");
  }
  // The archive scene shows the entry's own skill, talent or set bonus.
  switch (type) {
    case ArchiveTypes::Spell: reader.Check(!skill.empty(), "skill", "a spell entry must name its spell"); break;
    case ArchiveTypes::Talent: reader.Check(!talent.empty(), "talent", "a talent entry must name its talent"); break;
    case ArchiveTypes::SetBonus:
      reader.Check(!setBonus.empty(), "setBonus", "a set-bonus entry must name its set bonus");
      break;
    case ArchiveTypes::Hero: break;
  }
}
