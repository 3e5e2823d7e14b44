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
#include "SpellContentChecks.h"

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
    const SpellSkill* spell = spell_testing::ExpectWholeSpell(s.name, s.element, SpellType::Orbital, s.caster, {2, 2, 2});
    ASSERT_TRUE(spell);
    engine::GameObject& body = engine::Instantiate(engine::Prefabs::Get(spell->templateName));
    auto* orbital = body.GetComponent<Orbital>();
    ASSERT_TRUE(orbital);
    EXPECT_TRUE(orbital->blizzard);
    EXPECT_FALSE(orbital->blizzard->gameObject().activeSelf()) << "the frost cloud waits for frozen planets";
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
