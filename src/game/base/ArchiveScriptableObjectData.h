#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/util/EnumNames.h"

enum class ArchiveTypes { Spell = 0, Talent = 1, SetBonus = 2, Hero = 3 };

EMBER_ENUM_NAMES(ArchiveTypes, {ArchiveTypes::Spell, "Spell"}, {ArchiveTypes::Talent, "Talent"},
                 {ArchiveTypes::SetBonus, "SetBonus"}, {ArchiveTypes::Hero, "Hero"})

// One archive entry, an asset of "ArchiveData"; its asset name is the key under which runs
// and the archive record count its discovery. Skills, set bonuses and heroes name their
// entries in their own assets.
class ArchiveScriptableObjectData : public engine::Asset {
 public:
  static constexpr const char* kFolder = "ArchiveData";
  // A spell entry counts this many points once legendary, whatever its reward.
  static constexpr int kLegendarySpellReward = 3;

  ArchiveTypes type = ArchiveTypes::Spell;
  int reward = 0;  // knowledge points once discovered
  std::string icon;  // sprite name
  std::vector<std::string> spellTypes;  // element and family names; the first two are shown
  // Asset paths of the entry's skill, talent or set bonus, by kind; the spell framework
  // resolves them.
  std::string skill;
  std::string talent;
  std::string setBonus;
  std::vector<std::string> extraDescription;  // lines under a set bonus's description
  std::string heroDescription;

  void Visit(engine::Archive& a) override;
};
