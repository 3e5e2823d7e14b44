#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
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
      {"Black Hole", SpellType::Arcane, "BlackHoleBase"},
      {"Ring of Fire", SpellType::Fire, "RingOfFireBase"},
      {"Thunderstorm", SpellType::Storm, "ThunderStormBase"},
      {"Denounce", SpellType::Holy, "DenounceBase"},
      {"Wall of Ice", SpellType::Frost, "WallOfIceBase"},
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


// What an orbital caster divides by or waits on is checked when its spell loads, with every
// upgrade line at its top: one value off in a stats asset names its file and member.
TEST_F(Spells_OrbitalContent, EachLimitOfTheStatsIsALoadErrorNamingFileAndMember) {
  // Sound numbers for every caster; each case changes one.
  const std::string sound = R"("damage": 10, "travelSpeed": 1.5, "range": 2, "tickRate": 0.5, "amount": 2, "durability": 3)";
  struct Case {
    const char* script;
    std::string stats;  // after the sound numbers: a later member wins
    const char* error;  // empty: it loads
  };
  const Case cases[] = {
      {"HammerBase", "", ""},
      {"HammerBase", R"(, "amount": 0)", "amount: must be at least 1, is 0"},
      {"HammerBase", R"(, "range": 0.5)", "range: must be at least 1, is 0.5"},
      {"BlackHoleBase", "", ""},
      {"BlackHoleBase", R"(, "travelSpeed": 0)", "travelSpeed: must be positive, is 0"},
      {"BlackHoleBase", R"(, "tickRate": 0)", "tickRate: must be positive, is 0"},
      {"BlackHoleBase", R"(, "upgradeData": [{}, {}, {"tickRateMod": -0.5}])",
       "upgradeData[2].tickRateMod: with every line of 'Skills/Spells/S.json' at its top, the factor of tickRateMod "
       "(a divisor) comes to 0"},
      {"BlackHoleBase", R"(, "upgradeData": [{}, {}, {"tickRateMod": -0.4}])", ""},
      {"RingOfFireBase", R"(, "durability": 0)", "durability: must be at least 1, is 0"},
      {"RingOfFireBase", R"(, "amount": 0)", "amount: must be at least 1, is 0"},
      {"ThunderStormBase", "", ""},
      {"ThunderStormBase", R"(, "durability": 0)", "durability: must be at least 1, is 0"},
      {"ThunderStormBase", R"(, "travelSpeed": 0)", "travelSpeed: must be positive, is 0"},
      {"ThunderStormBase", R"(, "tickRate": 0)", "tickRate: must be positive, is 0"},
      {"ThunderStormBase", R"(, "range": 0)", "range: must be at least 1, is 0"},
      {"ThunderStormBase", R"(, "upgradeData": [{}, {"travelSpeedMod": -0.5}, {}])",
       "upgradeData[1].travelSpeedMod: with every line of 'Skills/Spells/S.json' at its top, the factor of "
       "travelSpeedMod (a divisor) comes to 0"},
      {"DenounceBase", R"(, "amount": 0)", "amount: must be at least 1, is 0"},
      {"WallOfIceBase", R"(, "range": 0.9)", "range: must be at least 1, is 0.9"},
      {"WallOfIceBase", "", ""},
  };
  const auto root = engine::testing::UniqueTempDir("orbital-checks");
  std::filesystem::create_directories(root / "Skills/Spells");
  std::filesystem::create_directories(root / "Skills/Stats");
  engine::Resources::SetRoot(root.string());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.script) + c.stats);
    engine::Resources::Clear();
    std::ofstream(root / "Skills/Spells/S.json")
        << R"({"type": "SpellSkill", "script": ")" << c.script
        << R"(", "template": "Spells/Hammer", "spellStatsData": "Skills/Stats/S", "upgrades": )"
        << R"([{"maxLevel": 2}, {"maxLevel": 2}, {"maxLevel": 2}]})";
    std::ofstream(root / "Skills/Stats/S.json") << R"({"type": "SpellStatsData", )" << sound << c.stats << "}";
    std::string error;
    try {
      engine::Resources::Load<SpellSkill>("Skills/Spells/S");
    } catch (const engine::AssetError& e) {
      error = e.what();
    }
    if (*c.error) {
      EXPECT_NE(error.find(std::string("Skills/Stats/S.json: ") + c.error), std::string::npos) << error;
    } else {
      EXPECT_EQ(error, "");
    }
  }
  engine::Resources::SetRoot("");
  std::filesystem::remove_all(root);
}

}  // namespace
