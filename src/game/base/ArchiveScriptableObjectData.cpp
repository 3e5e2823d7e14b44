/*
 * Reads one archive entry from its asset and then checks it for sense. The type and the reward
 * must be present, the other members may be absent. The checks come after the reads because they
 * judge the values just visited.
 */
#include "game/base/ArchiveScriptableObjectData.h"

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"
#include "game/heroes/SpellTypeNames.h"

EMBER_REGISTER_ASSET_OWNING_TYPE_MEMBER(ArchiveScriptableObjectData, "ArchiveScriptableObjectData")

void ArchiveScriptableObjectData::Visit(engine::Archive& a) {
  a.Required("type", type)
      .Required("reward", reward)
      .Member("icon", icon)
      .Member("spellTypes", spellTypes)
      .Member("skill", skill)
      .Member("talent", talent)
      .Member("setBonus", setBonus)
      .Member("extraDescription", extraDescription)
      .Member("heroDescription", heroDescription);
  // Zero is allowed, a negative reward is not.
  a.Min("reward", reward, 0);
  // The index goes into the reported path, so a bad second name shows up as spellTypes[1].
  for (size_t i = 0; i < spellTypes.size(); ++i) {
    a.Check(IsSpellTypeName(spellTypes[i]), "spellTypes[" + std::to_string(i) + "]",
            "'" + spellTypes[i] + "' is not an element or family");
  }
  // The archive scene shows the entry's own skill, talent or set bonus.
  switch (type) {
    case ArchiveTypes::Spell: a.Check(!skill.empty(), "skill", "a spell entry must name its spell"); break;
    case ArchiveTypes::Talent: a.Check(!talent.empty(), "talent", "a talent entry must name its talent"); break;
    case ArchiveTypes::SetBonus:
      a.Check(!setBonus.empty(), "setBonus", "a set-bonus entry must name its set bonus");
      break;
    // A hero entry has no reference that must be filled.
    case ArchiveTypes::Hero: break;
  }
}
