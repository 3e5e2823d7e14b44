#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/base/ArchiveScriptableObjectData.h"
#include "game/run/scenes/RunScenes.h"
#include "game/skills/FinalUpgradeSkill.h"
#include "game/skills/Orbital.h"
#include "game/spells/orbital/Blizzard.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellSkill.h"
#include "support/EngineTest.h"

namespace {

class Spells_OrbitalContent : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Resources::Clear();
    RunScenes::Register();
  }
};

// Each orbital spell is whole as the content table has it: its element first and Orbital
// second, three upgrade lines of two picks each over three upgrade steps, a final of its own
// name on the same caster, an archive entry that names it, a template that makes an orbital
// with its frost cloud, and sounds that load.
TEST_F(Spells_OrbitalContent, EverySpellOfTheFamilyIsComplete) {
  struct Spell {
    const char* name;
    SpellType element;
    const char* caster;
  };
  const Spell spells[] = {
      {"Hammer", SpellType::Physical, "HammerBase"},
  };
  for (const Spell& s : spells) {
    SCOPED_TRACE(s.name);
    const auto* spell = engine::Resources::Load<SpellSkill>(std::string("Skills/Spells/") + s.name);
    ASSERT_TRUE(spell);
    EXPECT_EQ(spell->skillName, s.name);
    EXPECT_EQ(spell->Data().name(), s.name);
    EXPECT_EQ(spell->Data().Types(), (std::vector<SpellType>{s.element, SpellType::Orbital}));
    EXPECT_EQ(spell->script, s.caster);
    ASSERT_EQ(spell->upgrades.size(), 3u);
    for (const SpellSkill::UpgradeData& line : spell->upgrades) EXPECT_EQ(line.maxLevel, 2);
    ASSERT_TRUE(spell->spellStatsData);
    ASSERT_EQ(spell->spellStatsData->upgradeData.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(spell->spellStatsData->upgradeData[i].name, spell->upgrades[i].titel) << i;
    EXPECT_FALSE(spell->spellStatsData->finalDescription.empty());

    const FinalUpgradeSkill* final = spell->finalUpgrade.get();
    ASSERT_TRUE(final);
    EXPECT_EQ(final->name(), std::string(s.name) + " Final");
    EXPECT_EQ(final->script, spell->script);
    EXPECT_EQ(&final->Data(), &spell->Data());
    EXPECT_EQ(final->description, spell->spellStatsData->finalDescription);

    const ArchiveScriptableObjectData* entry = spell->archiveData.get();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name(), s.name);
    EXPECT_EQ(entry->type, ArchiveTypes::Spell);
    EXPECT_EQ(entry->skill, spell->path());
    EXPECT_EQ(entry->spellTypes, (std::vector<std::string>{spell->Data().types[0]->name(), "Orbital"}));

    const engine::Prefab* prefab = engine::Prefabs::Find(spell->templateName);
    ASSERT_TRUE(prefab);
    engine::GameObject& body = engine::Instantiate(*prefab);
    auto* orbital = body.GetComponent<Orbital>();
    ASSERT_TRUE(orbital);
    EXPECT_TRUE(orbital->blizzard);
    EXPECT_FALSE(orbital->blizzard->gameObject().activeSelf()) << "the frost cloud waits for frozen planets";
    for (const SpellSkill::AudioData& a : spell->audio) {
      EXPECT_TRUE(engine::Resources::Load<engine::AudioClip>("Audio/" + a.clip)) << a.clip;
    }
  }
  for (const auto& [hit, type] : {std::pair{"Frozen Planets Hit", SpellType::Frost}, {"Fractal Hit", SpellType::Physical},
                                  {"Blizzard", SpellType::Frost}}) {
    const auto* data = engine::Resources::Load<SkillData>(std::string("Skills/Data/") + hit);
    ASSERT_TRUE(data) << hit;
    EXPECT_EQ(data->Types(), (std::vector<SpellType>{type})) << "one element, so no family talent hears it";
  }
  for (const auto& e : log().entries()) ADD_FAILURE() << e.message;
}

}  // namespace
