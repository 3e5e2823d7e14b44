#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/run/scenes/RunScenes.h"
#include "game/skills/Radial.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/TalentSkill.h"
#include "game/spells/radial/RadialTemplates.h"
#include "support/EngineTest.h"
#include "SpellContentChecks.h"

namespace {

class Spells_RadialContent : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Resources::Clear();
    RunScenes::Register();
  }
  void TearDown() override {
    engine::Resources::SetRoot("");
    engine::Resources::Clear();
    EngineTest::TearDown();
  }
};

// Each radial spell is whole as the content table has it: its element first and Radial second,
// upgrade lines of two picks each over three steps (two lines of three where step 2 does
// nothing), a final of its own name on the same caster, an archive entry that names it, a
// template that makes its hit object, and sounds that load.
TEST_F(Spells_RadialContent, EverySpellOfTheFamilyIsComplete) {
  struct Spell {
    const char* name;
    SpellType element;
    const char* caster;
    std::vector<int> lines;
  };
  const Spell spells[] = {
      {"Lightning Bolt", SpellType::Storm, "LightningBoltBase", {3, 3}},
      {"Meteor", SpellType::Fire, "MeteorBase", {2, 2, 2}},
      {"Hoarfrost", SpellType::Frost, "HoarfrostBase", {2, 2, 2}},
      {"Smite", SpellType::Holy, "SmiteBase", {2, 2, 2}},
      {"Shockwave", SpellType::Arcane, "ShockwaveBase", {2, 2, 2}},
      {"Trebuchet", SpellType::Physical, "TrebuchetBase", {2, 2, 2}},
  };
  for (const Spell& s : spells) {
    const SpellSkill* spell = spell_testing::ExpectWholeSpell(s.name, s.element, SpellType::Radial, s.caster, s.lines);
    ASSERT_TRUE(spell);
    EXPECT_TRUE(engine::Instantiate(engine::Prefabs::Get(spell->templateName)).GetComponent<Radial>()) << s.name;
  }
  EXPECT_EQ(engine::Resources::Load<SpellSkill>("Skills/Spells/Meteor")->audio.size(), 2u) << "the final's own impact";
  for (const auto& [name, types] : {std::pair{"Blast Wave", std::vector<SpellType>{SpellType::Fire, SpellType::Radial}},
                                    {"Aftershock Hit", std::vector<SpellType>{SpellType::Physical}}}) {
    const auto* data = engine::Resources::Load<SkillData>(std::string("Skills/Data/") + name);
    ASSERT_TRUE(data) << name;
    EXPECT_EQ(data->Types(), types) << name;
  }
  EXPECT_TRUE(engine::Prefabs::Find(RadialTemplates::kBlastWave));
  EXPECT_TRUE(engine::Prefabs::Find(RadialTemplates::kAftershock));
  for (const TalentSkill* t : engine::Resources::LoadAll<TalentSkill>("Skills/Talents/Radial")) {
    EXPECT_EQ(t->script, "RadialTalent");
    EXPECT_EQ(t->description.find("Radial talent:"), std::string::npos) << t->name() << ": a text of its own";
  }
  for (const auto& e : log().entries()) ADD_FAILURE() << e.message;
}

// A radial caster divides by its counts, rates and reach and waits on its intervals: stats
// that would bring one of them to 0 with every upgrade line at its top are refused when the
// spell loads, naming the stats file and the member.
TEST_F(Spells_RadialContent, StatsThatWouldStopACasterAreRefusedNamingFileAndMember) {
  struct Case {
    const char* script;
    const char* lines;
    const char* stats;  // beside attackSpeed 1
    const char* error;  // empty: it loads
  };
  const char* two = R"([{"maxLevel": 2}, {"maxLevel": 2}, {"maxLevel": 2}])";
  const Case cases[] = {
      {"LightningBoltBase", R"([{"maxLevel": 3}, {"maxLevel": 3}])", R"("amount": 0)",
       "Skills/Stats/S.json: amount: must be at least 1, is 0"},
      {"LightningBoltBase", R"([{"maxLevel": 3}, {"maxLevel": 3}])",
       R"("amount": 3, "upgradeData": [{}, {"attackSpeedMod": -0.34}, {}])",
       "Skills/Stats/S.json: upgradeData[1].attackSpeedMod: with every line of 'Skills/Spells/S.json' at its top, "
       "the attack-speed factor (its divisor) comes to -0.02"},
      // Step 2 takes its share off the interval's factor: 2 x 0.4 leaves 0.2, 2 x 0.5 nothing.
      {"MeteorBase", two, R"("upgradeData": [{}, {}, {"attackSpeedMod": 0.4}])", ""},
      {"MeteorBase", two, R"("upgradeData": [{}, {}, {"attackSpeedMod": 0.5}])",
       "Skills/Stats/S.json: upgradeData[2].attackSpeedMod: with every line of 'Skills/Spells/S.json' at its top, "
       "the interval's factor comes to 0"},
      {"TrebuchetBase", two, R"("upgradeData": [{}, {}, {"attackSpeedMod": 0.6}])",
       "Skills/Stats/S.json: upgradeData[2].attackSpeedMod"},
      {"TrebuchetBase", two, R"("upgradeData": [{}, {"attackSpeedMod": -0.5}, {}])",
       "Skills/Stats/S.json: upgradeData[1].attackSpeedMod"},
      {"HoarfrostBase", two, R"("amount": 2, "projectiles": 0)", "Skills/Stats/S.json: projectiles: must be at least 1, is 0"},
      {"HoarfrostBase", two, R"("amount": 0, "projectiles": 3)", "Skills/Stats/S.json: amount: must be at least 1, is 0"},
      {"HoarfrostBase", two, R"("amount": 2, "projectiles": 3, "upgradeData": [{}, {"tickRateMod": -0.5}, {}])",
       "Skills/Stats/S.json: upgradeData[1].tickRateMod: with every line of 'Skills/Spells/S.json' at its top, "
       "the factor of tickRateMod (a divisor) comes to 0"},
      {"HoarfrostBase", two, R"("amount": 2, "projectiles": 3, "upgradeData": [{}, {}, {"attackSpeedMod": -0.5}])",
       "Skills/Stats/S.json: upgradeData[2].attackSpeedMod"},
      {"SmiteBase", two, R"("amount": 2, "timeActive": 2)", "Skills/Stats/S.json: tickRate: must be positive, is 0"},
      {"SmiteBase", two, R"("amount": 2, "tickRate": 0.3)", "Skills/Stats/S.json: timeActive: must be positive, is 0"},
      {"SmiteBase", two, R"("amount": 2, "tickRate": 0.3, "timeActive": 2, "upgradeData": [{"tickRateMod": -0.6}])",
       "Skills/Stats/S.json: upgradeData[0].tickRateMod"},
      {"SmiteBase", two,
       R"("amount": 2, "tickRate": 0.3, "timeActive": 2, "upgradeData": [{}, {"travelSpeedMod": -0.5}])",
       "Skills/Stats/S.json: upgradeData[1].travelSpeedMod"},
      {"SmiteBase", two, R"("amount": 0, "tickRate": 0.3, "timeActive": 2)", "Skills/Stats/S.json: amount"},
      {"ShockwaveBase", two, R"("range": 0)", "Skills/Stats/S.json: range: must be positive, is 0"},
      {"ShockwaveBase", two, R"("range": 4.5)", ""},
  };
  const auto root = engine::testing::UniqueTempDir("radial-checks");
  engine::Resources::SetRoot(root.string());
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.script << " " << c.stats);
    const std::string error = spell_testing::LoadErrorOf(root, c.script, c.lines, c.stats, "Spells/Meteor");
    if (*c.error) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    } else {
      EXPECT_EQ(error, "");
    }
  }
  std::filesystem::remove_all(root);
}

}  // namespace
