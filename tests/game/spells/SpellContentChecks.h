#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Prefab.h"
#include "game/base/ArchiveScriptableObjectData.h"
#include "game/skills/FinalUpgradeSkill.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellSkill.h"

namespace spell_testing {

// What every level-up spell of the content table has, whatever its family: its element first
// and its family second, its upgrade lines (maxLevel each, `lines`) over three upgrade steps
// named as the lines are titled, a final of its own name on the same caster and skill data
// with the stats' final text, an archive entry that names it, a registered template and sounds
// that load. Adds a failure for each part missing; the spell, or null when it is not there.
inline const SpellSkill* ExpectWholeSpell(const std::string& name, SpellType element, SpellType family,
                                          const std::string& caster, const std::vector<int>& lines) {
  SCOPED_TRACE(name);
  const auto* spell = engine::Resources::Load<SpellSkill>("Skills/Spells/" + name);
  EXPECT_TRUE(spell);
  if (!spell) return nullptr;
  EXPECT_EQ(spell->skillName, name);
  EXPECT_EQ(spell->Data().name(), name);
  EXPECT_EQ(spell->Data().Types(), (std::vector<SpellType>{element, family}));
  EXPECT_EQ(spell->script, caster);
  std::vector<int> levels;
  for (const SpellSkill::UpgradeData& line : spell->upgrades) levels.push_back(line.maxLevel);
  EXPECT_EQ(levels, lines);
  EXPECT_TRUE(spell->spellStatsData);
  if (!spell->spellStatsData) return spell;
  EXPECT_EQ(spell->spellStatsData->upgradeData.size(), 3u);
  for (size_t i = 0; i < spell->upgrades.size() && i < spell->spellStatsData->upgradeData.size(); ++i) {
    EXPECT_EQ(spell->spellStatsData->upgradeData[i].name, spell->upgrades[i].titel) << i;
  }
  EXPECT_FALSE(spell->spellStatsData->finalDescription.empty());

  const FinalUpgradeSkill* final = spell->finalUpgrade.get();
  EXPECT_TRUE(final);
  if (final) {
    EXPECT_EQ(final->name(), name + " Final");
    EXPECT_EQ(final->script, spell->script);
    EXPECT_EQ(&final->Data(), &spell->Data());
    EXPECT_EQ(final->description, spell->spellStatsData->finalDescription);
  }
  const ArchiveScriptableObjectData* entry = spell->archiveData.get();
  EXPECT_TRUE(entry);
  if (entry) {
    EXPECT_EQ(entry->name(), name);
    EXPECT_EQ(entry->type, ArchiveTypes::Spell);
    EXPECT_EQ(entry->skill, spell->path());
    EXPECT_EQ(entry->spellTypes, (std::vector<std::string>{spell->Data().types[0]->name(), spell->Data().types[1]->name()}));
  }
  EXPECT_TRUE(engine::Prefabs::Find(spell->templateName)) << spell->templateName;
  EXPECT_FALSE(spell->audio.empty());
  for (const SpellSkill::AudioData& a : spell->audio) {
    EXPECT_TRUE(engine::Resources::Load<engine::AudioClip>("Audio/" + a.clip)) << a.clip;
  }
  return spell;
}

// Loads a spell "Skills/Spells/S" of caster `script` with upgrade lines `lines` (JSON) and a
// stats asset with attackSpeed 1 and the members `stats` (JSON, without braces), written under
// `root` (the asset root while it runs): the load error's text, empty when it loads.
inline std::string LoadErrorOf(const std::filesystem::path& root, const std::string& script, const std::string& lines,
                               const std::string& stats, const std::string& templateName = "Spells/Arrow") {
  std::filesystem::create_directories(root / "Skills/Spells");
  std::filesystem::create_directories(root / "Skills/Stats");
  engine::Resources::Clear();
  std::ofstream(root / "Skills/Spells/S.json") << R"({"type": "SpellSkill", "script": ")" << script
                                               << R"(", "template": ")" << templateName
                                               << R"(", "spellStatsData": "Skills/Stats/S", "upgrades": )" << lines << "}";
  std::ofstream(root / "Skills/Stats/S.json") << R"({"type": "SpellStatsData", "attackSpeed": 1, )" << stats << "}";
  try {
    engine::Resources::Load<SpellSkill>("Skills/Spells/S");
  } catch (const engine::AssetError& e) {
    return e.what();
  }
  return "";
}

}  // namespace spell_testing
