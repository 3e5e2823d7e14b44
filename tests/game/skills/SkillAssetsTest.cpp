/*
 * Checks the skill content and the rules it is loaded under. One test walks the real spells, hit
 * data and neutral picks and compares them with expected values; two others write small JSON files
 * into a temporary asset root and expect load errors that name file and member. The rest cover
 * stat selectors, descriptions, set-bonus thresholds and the chill of frost spells. Resources
 * keeps a root and a cache that the tests share, so the test that rewrites files under one path
 * clears the cache before each load, and TearDown sets the root back.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "game/run/research/InGameMageTowerManager.h"
#include "game/skills/FinalUpgradeSkill.h"
#include "game/skills/NeutralSkill.h"
#include "game/skills/SetBonus.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/SpellTypeData.h"
#include "game/skills/TalentSkill.h"
#include "game/skills/talents/FrostTalent.h"
#include "support/EngineTest.h"

namespace {

class Skills_Assets : public engine::testing::EngineTest {
 protected:
  // Research and asset root outlive a test, so both are reset before the base teardown. Otherwise
  // a later test could load from a temporary folder that is already deleted.
  void TearDown() override {
    InGameMageTowerManager::SetData(nullptr);
    engine::Resources::SetRoot("");
    EngineTest::TearDown();
  }
};

TEST_F(Skills_Assets, TheSpellContentLoadsCleanly) {
  // Starts from an empty cache. Assets left from an earlier load might not be read again, and what
  // their reading logs would then be missing from the check at the end.
  engine::Resources::Clear();
  EXPECT_EQ(engine::Resources::LoadAll<SpellTypeData>("Skills/Types").size(), 12u);
  // Every spell: element first, family second; three steps, the last empty where the spell
  // has two lines; the final keeps the spell's behaviour, data and archive entry.
  struct Spell {
    const char* name;
    SpellType element;
    SpellType family;
    const char* script;
    // Spells with two lines have 3 levels in each and spells with three lines have 2, so each
    // spell in the table takes six upgrades.
    std::vector<int> lines;  // maxLevel per upgrade line
  };
  // The table is checked in both directions. The loop over families compares counts, six rows for
  // each of the three, and so catches an asset that has no row; the loop over rows loads each
  // spell by name and catches a row that has no asset.
  const Spell spells[] = {
      {"Arrow", SpellType::Physical, SpellType::Missile, "ArrowBase", {3, 3}},
      {"Blazing Volley", SpellType::Fire, SpellType::Missile, "BlazingVolleyBase", {2, 2, 2}},
      {"Icicle", SpellType::Frost, SpellType::Missile, "IcicleBase", {2, 2, 2}},
      {"Discharge", SpellType::Storm, SpellType::Missile, "DischargeBase", {3, 3}},
      {"Wave of Light", SpellType::Holy, SpellType::Missile, "WaveOfLightBase", {2, 2, 2}},
      {"Homing Arrow", SpellType::Arcane, SpellType::Missile, "HomingArrowBase", {3, 3}},
      {"Knight", SpellType::Physical, SpellType::Summon, "KnightBase", {2, 2, 2}},
      {"Living Storm", SpellType::Storm, SpellType::Summon, "LivingStormBase", {3, 3}},
      {"Fire Mage", SpellType::Fire, SpellType::Summon, "FireMageBase", {2, 2, 2}},
      {"Frost Mage", SpellType::Frost, SpellType::Summon, "FrostMageBase", {2, 2, 2}},
      {"Portal", SpellType::Arcane, SpellType::Summon, "PortalBase", {2, 2, 2}},
      {"Bishop", SpellType::Holy, SpellType::Summon, "BishopBase", {2, 2, 2}},
      {"Boomerang", SpellType::Physical, SpellType::Rebound, "BoomerangBase", {2, 2, 2}},
      {"Chakram", SpellType::Storm, SpellType::Rebound, "ChakramBase", {3, 3}},
      {"Searing Arc", SpellType::Fire, SpellType::Rebound, "SearingArcBase", {2, 2, 2}},
      {"Judgement", SpellType::Holy, SpellType::Rebound, "JudgementBase", {3, 3}},
      {"Snowflake", SpellType::Frost, SpellType::Rebound, "SnowflakeBase", {2, 2, 2}},
      {"Withdraw", SpellType::Arcane, SpellType::Rebound, "WithdrawBase", {2, 2, 2}},
  };
  // Every spell of a built family is in the table (other families have their own tests).
  for (SpellType family : {SpellType::Missile, SpellType::Summon, SpellType::Rebound}) {
    size_t loaded = 0;
    for (const SpellSkill* s : engine::Resources::LoadAll<SpellSkill>(SpellSkill::kFolder)) {
      loaded += s->Data().ContainsType(family) ? 1 : 0;
    }
    EXPECT_EQ(loaded, static_cast<size_t>(std::count_if(std::begin(spells), std::end(spells),
                                                        [&](const Spell& s) { return s.family == family; })));
  }
  for (const Spell& m : spells) {
    const auto* spell = engine::Resources::Load<SpellSkill>(std::string(SpellSkill::kFolder) + "/" + m.name);
    // Fatal because the lines below dereference the spell. The same goes for the later assertions
    // on its final upgrade and its archive entry.
    ASSERT_TRUE(spell) << m.name;
    EXPECT_EQ(spell->skillName, m.name);
    EXPECT_EQ(spell->Data().name(), m.name);
    // Compared as an ordered list, so a spell that names its family before its element fails
    // although it holds the same two types.
    EXPECT_EQ(spell->Data().Types(), (std::vector<SpellType>{m.element, m.family})) << m.name;
    EXPECT_EQ(spell->script, m.script);
    ASSERT_EQ(spell->spellStatsData->upgradeData.size(), 3u) << m.name;
    std::vector<int> lines;
    for (const auto& line : spell->upgrades) lines.push_back(line.maxLevel);
    EXPECT_EQ(lines, m.lines) << m.name;
    ASSERT_TRUE(spell->finalUpgrade) << m.name;
    EXPECT_EQ(spell->finalUpgrade->skillName, std::string(m.name) + " Final");
    EXPECT_EQ(spell->finalUpgrade->script, spell->script);
    // Compares addresses, not contents: the final shares the very same data object, so code that
    // tells spells apart by their SkillData pointer sees no difference between the two.
    EXPECT_EQ(spell->finalUpgrade->skillData.get(), spell->skillData.get()) << m.name;
    EXPECT_FALSE(spell->spellStatsData->finalDescription.empty()) << m.name;
    ASSERT_TRUE(spell->archiveData) << m.name;
    EXPECT_EQ(spell->archiveData->name(), m.name);
    // The entry points back at its spell by path, so moving or renaming a spell's file means
    // changing its archive entry as well.
    EXPECT_EQ(spell->archiveData->skill, spell->path());
  }
  // The hero kit's stormbringers and the hits of Matilda's links and ion rings: storm hits
  // that never re-fire the summon talents.
  const auto* stormbringer = engine::Resources::Load<SkillData>("Skills/Data/Stormbringer");
  ASSERT_TRUE(stormbringer);
  EXPECT_EQ(stormbringer->Types(), (std::vector<SpellType>{SpellType::Storm, SpellType::Summon}));
  for (const char* hit : {"Skills/Data/Lightning Link", "Skills/Data/Ion Bolt"}) {
    const auto* data = engine::Resources::Load<SkillData>(hit);
    ASSERT_TRUE(data) << hit;
    EXPECT_EQ(data->Types(), (std::vector<SpellType>{SpellType::Storm})) << hit;
  }
  // The hits of the hero kit's axes and of the boomebang talent, and that talent's own data,
  // which may not share the hits' name but by case (one file on some systems).
  for (const char* hits : {"Skills/Data/Tomahawk", "Skills/Data/BoomeBang"}) {
    const auto* data = engine::Resources::Load<SkillData>(hits);
    ASSERT_TRUE(data) << hits;
    EXPECT_EQ(data->Types(), (std::vector<SpellType>{SpellType::Physical, SpellType::Rebound})) << hits;
  }
  const auto* boomebang = engine::Resources::Load<TalentSkill>("Skills/Talents/Rebound/Boomebang");
  ASSERT_TRUE(boomebang);
  // Checks the reference as it is written, without loading it: where file names ignore case, a
  // load alone could not tell two names that differ only by case.
  EXPECT_EQ(boomebang->skillData.path(), "Skills/Data/Boomebang Talent");
  const auto* bow = engine::Resources::Load<SkillData>("Skills/Data/Short Bow");
  ASSERT_TRUE(bow);
  EXPECT_EQ(bow->Types(), (std::vector<SpellType>{SpellType::Arcane, SpellType::Missile}));
  const auto* ricochet = engine::Resources::Load<SkillData>("Skills/Data/Ricochet Hit");
  ASSERT_TRUE(ricochet);
  EXPECT_EQ(ricochet->Types(), (std::vector<SpellType>{SpellType::Physical})) << "a ricochet never re-fires missile talents";
  const auto picks = engine::Resources::LoadAll<TalentSkill>(TalentSkill::kNeutralFolder);
  EXPECT_EQ(picks.size(), 15u);
  for (const TalentSkill* p : picks) {
    EXPECT_EQ(p->script, "NeutralManager") << p->name();
    EXPECT_EQ(p->Data().Types(), (std::vector<SpellType>{SpellType::Neutral})) << p->name();
    EXPECT_EQ(p->skillName, p->name());
  }
  // Faults that were logged during the loads above and not thrown end up here, each as a failure
  // with its own message. The loop has to stay last to see them all.
  for (const auto& e : log().entries()) ADD_FAILURE() << e.message;
}

TEST_F(Skills_Assets, AnUnknownBehaviourClassIsALoadErrorNamingTheAsset) {
  const auto root = engine::testing::UniqueTempDir("skills");
  std::filesystem::create_directories(root / "Skills/Spells");
  // Neither the stats nor a template file is written for this spell, yet the error has to be about
  // its script.
  std::ofstream(root / "Skills/Spells/Bolt.json") << R"({"type": "SpellSkill", "script": "BoltBase",
      "template": "Spells/Arrow", "spellStatsData": "Skills/Stats/Bolt"})";
  engine::Resources::SetRoot(root.string());
  try {
    engine::Resources::Load<SpellSkill>("Skills/Spells/Bolt");
    // Reached when the load raises no error, which is itself the failure.
    FAIL();
  } catch (const engine::AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("Skills/Spells/Bolt.json: script: 'BoltBase' is not a behaviour class"),
              std::string::npos)
        << e.what();
  }
  std::filesystem::remove_all(root);
}

// A spell's stats are checked together with its upgrade lines, because picks change the factors
// that divide or scale its times. A factor is worked out with each line at its maxLevel, as 1 +
// picks x mod, or as 1 - picks x mod where the mod comes off an interval. At 0 or below, the
// caster would divide by zero or wait on a time that makes no sense, so the load has to fail.
TEST_F(Skills_Assets, StatsThatWouldStopACastersClockAreLoadErrorsNamingFileAndMember) {
  // Three lines of two picks: a mod of -0.5 gives 1 - 2 x 0.5 = 0, which fails exactly at the
  // limit.
  constexpr const char* kThree = R"([{"maxLevel": 2}, {"maxLevel": 2}, {"maxLevel": 2}])";
  // Two lines of three picks: a mod of -0.4 gives 1 - 3 x 0.4 = -0.2, below the limit.
  constexpr const char* kTwo = R"([{"maxLevel": 3}, {"maxLevel": 3}])";
  // A member left out of the stats keeps its default, which is how many messages come to end in
  // "is 0": the Discharge case gives bounces but no projectiles and fails with 0 projectiles.
  struct Case {
    const char* script;
    // The number of lines and their maxLevel decide how far a mod can add up. An empty list means
    // no picks, so those cases turn on the base stats alone.
    const char* lines;  // the spell's upgrade lines
    const char* stats;  // members of its stats beside attackSpeed 1
    const char* error;  // empty: it loads
  };
  // Some rows worked out: Icicle at 0.3 keeps 1 - 3 x 0.3 = 0.1 and loads, while 0.4 comes to
  // -0.2. Wave of Light's third step of -0.9 has no line, so no pick reaches it and it loads. A
  // portal's health of 0.6 rounds to 1 and passes, but 0.5 does not count as 1. Withdraw's
  // strength is also checked below the top: 1.1 holds at 0 picks, and 1.1 x 0.9 = 0.99 already
  // fails at 1 of 2.
  const Case cases[] = {
      // Each pick of Icicle's line 0 takes its attackSpeedMod off the interval's factor.
      {"IcicleBase", R"([{"maxLevel": 3}])", R"("projectiles": 1, "upgradeData": [{"attackSpeedMod": 0.3}])", ""},
      {"IcicleBase", R"([{"maxLevel": 3}])", R"("projectiles": 1, "upgradeData": [{"attackSpeedMod": 0.4}])",
       "Skills/Stats/S.json: upgradeData[0].attackSpeedMod: with every line of 'Skills/Spells/S.json' at its top, "
       "the interval's factor comes to -0.2"},
      {"BlazingVolleyBase", R"([{"maxLevel": 2}, {"maxLevel": 2}, {"maxLevel": 2}])",
       R"("projectiles": 1, "upgradeData": [{}, {}, {"attackSpeedMod": -0.5}])",
       "Skills/Stats/S.json: upgradeData[2].attackSpeedMod: with every line of 'Skills/Spells/S.json' at its top, "
       "the attack-speed factor (its divisor) comes to 0"},
      {"WaveOfLightBase", R"([{"maxLevel": 2}, {"maxLevel": 2}])",
       R"("projectiles": 1, "upgradeData": [{}, {}, {"attackSpeedMod": -0.9}])", ""},  // no line, no picks
      {"HomingArrowBase", "[]", R"("projectiles": 1, "timeActive": 4)",
       "Skills/Stats/S.json: tickRate: must be positive, is 0"},
      {"HomingArrowBase", "[]", R"("projectiles": 1, "tickRate": 0.5)",
       "Skills/Stats/S.json: timeActive: must be positive, is 0"},
      {"DischargeBase", "[]", R"("bounces": 3)", "Skills/Stats/S.json: projectiles: must be at least 1, is 0"},
      {"ArrowBase", "[]", R"("projectiles": 0)", "Skills/Stats/S.json: projectiles: must be at least 1, is 0"},
      // Summons: the cooldown divides by the attack-speed sum (and a knight's swing waits by its
      // rate, the same sum); units need health; a storm count of 1 sends no pair.
      {"KnightBase", R"([{"maxLevel": 2}, {"maxLevel": 2}, {"maxLevel": 2}])", R"("cooldown": 4, "health": 60, "amount": 2)", ""},
      {"KnightBase", R"([{"maxLevel": 2}, {"maxLevel": 2}, {"maxLevel": 2}])",
       R"("cooldown": 4, "health": 60, "upgradeData": [{}, {}, {"attackSpeedMod": -0.5}])",
       "Skills/Stats/S.json: upgradeData[2].attackSpeedMod: with every line of 'Skills/Spells/S.json' at its top, "
       "the attack-speed factor (its divisor) comes to 0"},
      {"KnightBase", "[]", R"("health": 60)", "Skills/Stats/S.json: cooldown: must be positive, is 0"},
      {"KnightBase", "[]", R"("cooldown": 4, "health": -5)", "Skills/Stats/S.json: health: must be positive, is -5"},
      {"LivingStormBase", R"([{"maxLevel": 3}, {"maxLevel": 3}])", R"("cooldown": 6, "health": 6, "amount": 2)", ""},
      {"LivingStormBase", "[]", R"("cooldown": 6, "health": 6, "amount": 1)",
       "Skills/Stats/S.json: amount: must be at least 2, is 1"},
      {"LivingStormBase", R"([{"maxLevel": 3}, {"maxLevel": 3}])",
       R"("cooldown": 6, "health": 6, "amount": 2, "upgradeData": [{}, {"attackSpeedMod": -0.4}])",
       "Skills/Stats/S.json: upgradeData[1].attackSpeedMod: with every line of 'Skills/Spells/S.json' at its top, "
       "the attack-speed factor (its divisor) comes to -0.2"},
      {"LivingStormBase", "[]", R"("health": 6, "amount": 2)", "Skills/Stats/S.json: cooldown: must be positive, is 0"},
      {"LivingStormBase", "[]", R"("cooldown": 6, "amount": 2)", "Skills/Stats/S.json: health: must be positive, is 0"},
      {"FrostMageBase", kThree, R"("cooldown": 3, "timeActive": 8)", ""},
      {"FrostMageBase", kThree, R"("timeActive": 8)", "Skills/Stats/S.json: cooldown: must be positive, is 0"},
      {"FrostMageBase", kThree, R"("cooldown": 3)", "Skills/Stats/S.json: timeActive: must be positive, is 0"},
      {"FrostMageBase", kThree, R"("cooldown": 3, "timeActive": 8, "upgradeData": [{}, {"timeActiveMod": -0.5}])",
       "Skills/Stats/S.json: upgradeData[1].timeActiveMod: with every line of 'Skills/Spells/S.json' at its top, "
       "the factor of timeActiveMod (a divisor) comes to 0"},
      // A portal's gate and demon bars divide by their times, a volley by its count, and a
      // gate must stand at least one blow once its health is rounded.
      {"PortalBase", kThree, R"("cooldown": 3, "tickRate": 2, "timeActive": 8, "projectiles": 1, "health": 0.6)", ""},
      {"PortalBase", kThree, R"("tickRate": 2, "timeActive": 8, "projectiles": 1, "health": 3)",
       "Skills/Stats/S.json: cooldown: must be positive, is 0"},
      {"PortalBase", kThree, R"("cooldown": 3, "timeActive": 8, "projectiles": 1, "health": 3)",
       "Skills/Stats/S.json: tickRate: must be positive, is 0"},
      {"PortalBase", kThree, R"("cooldown": 3, "tickRate": 2, "projectiles": 1, "health": 3)",
       "Skills/Stats/S.json: timeActive: must be positive, is 0"},
      {"PortalBase", kThree, R"("cooldown": 3, "tickRate": 2, "timeActive": 8, "health": 3)",
       "Skills/Stats/S.json: projectiles: must be at least 1, is 0"},
      {"PortalBase", kThree, R"("cooldown": 3, "tickRate": 2, "timeActive": 8, "projectiles": 1, "health": 0.5)",
       "Skills/Stats/S.json: health: must round to at least 1, is 0.5"},
      // A bishop's casts pace by its attack interval, which step 2's sum divides.
      {"BishopBase", kThree, R"("cooldown": 3, "projectiles": 3, "upgradeData": [{}, {}, {"attackSpeedMod": 0.2}])", ""},
      {"BishopBase", kThree, R"("projectiles": 3)", "Skills/Stats/S.json: cooldown: must be positive, is 0"},
      {"BishopBase", kThree, R"("cooldown": 3, "upgradeData": [{}, {}, {"attackSpeedMod": -0.5}])",
       "Skills/Stats/S.json: upgradeData[2].attackSpeedMod: with every line of 'Skills/Spells/S.json' at its top, "
       "the attack-speed factor (its divisor) comes to 0"},
      {"FireMageBase", kThree, R"("cooldown": 3, "timeActive": 8, "projectiles": 1)", ""},
      {"FireMageBase", kThree, R"("timeActive": 8, "projectiles": 2)", "Skills/Stats/S.json: cooldown: must be positive, is 0"},
      {"FireMageBase", kThree, R"("cooldown": 3, "projectiles": 2)", "Skills/Stats/S.json: timeActive: must be positive, is 0"},
      {"FireMageBase", kThree, R"("cooldown": 3, "timeActive": 8, "projectiles": 0)",
       "Skills/Stats/S.json: projectiles: must be at least 1, is 0"},
      // The rebound family: what comes back needs a speed; divisors and counts stay above 0.
      {"BoomerangBase", kThree, R"("travelSpeed": 0, "amount": 1)", "Skills/Stats/S.json: travelSpeed: must be positive, is 0"},
      {"BoomerangBase", kThree, R"("travelSpeed": 9, "amount": 0)", "Skills/Stats/S.json: amount: must be at least 1, is 0"},
      {"BoomerangBase", kThree, R"("travelSpeed": 9, "amount": 1, "upgradeData": [{"travelSpeedMod": -0.5}])",
       "Skills/Stats/S.json: upgradeData[0].travelSpeedMod: with every line of 'Skills/Spells/S.json' at its top, "
       "the factor of travelSpeedMod (a divisor) comes to 0"},
      {"ChakramBase", kTwo, R"("travelSpeed": 2, "range": 0)", "Skills/Stats/S.json: range: must be positive, is 0"},
      {"ChakramBase", kTwo, R"("travelSpeed": 2, "range": 2, "upgradeData": [{}, {"rangeMod": -0.4}])",
       "Skills/Stats/S.json: upgradeData[1].rangeMod: with every line of 'Skills/Spells/S.json' at its top, "
       "the factor of rangeMod (a divisor) comes to -0.2"},
      {"SearingArcBase", kThree, R"("travelSpeed": 0)", "Skills/Stats/S.json: travelSpeed: must be positive, is 0"},
      {"JudgementBase", kTwo, R"("travelSpeed": 8, "bounces": 0)", ""},
      {"JudgementBase", kTwo, R"("travelSpeed": 8, "bounces": 2)", "Skills/Stats/S.json: bounces: must be within [0, 1], is 2"},
      {"SnowflakeBase", kThree, R"("travelSpeed": 3, "amount": 0)", "Skills/Stats/S.json: amount: must be at least 1, is 0"},
      {"SnowflakeBase", kThree, R"("travelSpeed": 3, "amount": 3, "upgradeData": [{}, {"attackSpeedMod": -0.5}])",
       "Skills/Stats/S.json: upgradeData[1].attackSpeedMod: with every line of 'Skills/Spells/S.json' at its top, "
       "the attack-speed factor (its divisor) comes to 0"},
      {"WithdrawBase", kThree, R"("travelSpeed": 10, "strength": 1)", ""},
      {"WithdrawBase", kThree, R"("travelSpeed": 10, "strength": 0.9)",
       "Skills/Stats/S.json: strength: strength x its factor comes to 0.9 at 0 picks of line 2; it must be at least 1"},
      {"WithdrawBase", kThree, R"("travelSpeed": 10, "strength": 1.1, "upgradeData": [{}, {}, {"strengthMod": -0.1}])",
       "Skills/Stats/S.json: upgradeData[2].strengthMod: strength x its factor comes to 0.99 at 1 picks of line 2; "
       "it must be at least 1"},
  };
  const auto root = engine::testing::UniqueTempDir("spell-checks");
  std::filesystem::create_directories(root / "Skills/Spells");
  std::filesystem::create_directories(root / "Skills/Stats");
  // No template file is written under this root although each spell names Spells/Arrow; the cases
  // that load show that reading a spell does not need one.
  engine::Resources::SetRoot(root.string());
  for (const Case& c : cases) {
    // Each case rewrites the same two files, so the cache has to be emptied first. Otherwise the
    // spell of the previous case could come back without the new text being read.
    engine::Resources::Clear();
    // Opening the file for output drops the previous case's text, and the temporary stream closes
    // at the end of the statement, so the load below reads a complete file.
    std::ofstream(root / "Skills/Spells/S.json") << R"({"type": "SpellSkill", "script": ")" << c.script
                                                 << R"(", "template": "Spells/Arrow", "spellStatsData": "Skills/Stats/S",)"
                                                 << R"( "upgrades": )" << c.lines << "}";
    // attackSpeed is 1 in each case, so the attack-speed errors come from the upgrade mods and not
    // from the base value.
    std::ofstream(root / "Skills/Stats/S.json") << R"({"type": "SpellStatsData", "attackSpeed": 1, )" << c.stats << "}";
    std::string error;
    try {
      // Loading the spell brings in its stats as well. The factor checks need both files, which is
      // why their messages name the stats file first and then the spell file with the lines.
      engine::Resources::Load<SpellSkill>("Skills/Spells/S");
    } catch (const engine::AssetError& e) {
      error = e.what();
    }
    // All cases load under the name S, so a failure prints the behaviour class to show which group
    // of rows it belongs to.
    if (*c.error) {
      EXPECT_NE(error.find(c.error), std::string::npos) << c.script << ": " << error;
    } else {
      EXPECT_EQ(error, "") << c.script;
    }
  }
  std::filesystem::remove_all(root);
}

TEST_F(Skills_Assets, StatSelectorsAnswerTheirFieldOrZero) {
  SpellUpgradeData step;
  // Fields that are not set here keep their defaults, so Piercing below has to answer 0 as a plain
  // amount.
  step.extraSlowDuration = 3;
  step.sizeMod = 0.2f;
  step.travelSpeedMod = 0.5f;
  struct Case {
    UpgradeStatTypes type;
    float value;
    bool mod;
  };
  // The flag tells a caller how to use the value: sizeMod is a change to a factor and sets it,
  // extraSlowDuration is a plain addition and clears it. TOTAL_AMOUNT stands for no field and
  // gives 0 with the flag set.
  const Case cases[] = {{UpgradeStatTypes::SlowDuration, 3, false},
                        {UpgradeStatTypes::Size, 0.2f, true},
                        {UpgradeStatTypes::Piercing, 0, false},
                        {UpgradeStatTypes::TOTAL_AMOUNT, 0, true}};
  for (const Case& c : cases) {
    // Starts as the opposite of the expected flag, so the comparison passes only if GetValue
    // really writes it.
    bool mod = !c.mod;
    EXPECT_FLOAT_EQ(step.GetValue(c.type, mod), c.value) << static_cast<int>(c.type);
    EXPECT_EQ(mod, c.mod) << static_cast<int>(c.type);
  }
  SpellStatsData stats;
  stats.piercing = 2;
  stats.timeActive = 1.5f;
  EXPECT_EQ(stats.GetValue(StatTypes::Piercing), 2.0f);
  EXPECT_EQ(stats.GetValue(StatTypes::TimeActive), 1.5f);
  // As with the upgrade selectors, the enum value that stands for no field has to give 0.
  EXPECT_EQ(stats.GetValue(StatTypes::TOTAL_AMOUNT), 0.0f);
}

TEST_F(Skills_Assets, NeutralDescriptionsAndSetBonusThresholds) {
  NeutralSkill pick;
  pick.description = "More damage";
  pick.amount = 5;
  pick.level = 2;
  // The percentage is amount times level: 5 x 2 = 10.
  EXPECT_EQ(pick.GetDescription(), "More damage (10%)");

  using T = SetBonus::SetBonusType;
  struct Case {
    T type;
    int help;
    int points;
  };
  // Each step of help takes one point off: Mono goes from 28 to 27, Mix from 22 to 21 and 20, Duo
  // from 18 to 16 at help 2 and 15 at help 3. None still needs 1 at help 3; at 0 or below, a bonus
  // would be complete without a single point.
  const Case cases[] = {{T::Mono, 0, 28}, {T::Mono, 1, 27}, {T::Mix, 1, 21}, {T::Mix, 2, 20},
                        {T::Duo, 2, 16},  {T::Duo, 3, 15},  {T::None, 3, 1}};
  for (const Case& c : cases) {
    auto research = std::make_shared<MageTowerInGameData>();
    research->setBonusHelp = c.help;
    // Has to come before GetAmount, which takes the help from this shared research; the bonus
    // itself carries only its type.
    InGameMageTowerManager::SetData(research);
    SetBonus bonus;
    bonus.type = c.type;
    EXPECT_EQ(bonus.GetAmount(), c.points) << static_cast<int>(c.type) << " help " << c.help;
  }
}

// Chill lands only on enemies that outlive a hit, and most die within a few: a frost spell
// whose base chill needs more than four surviving hits to freeze freezes next to nothing in
// play (the frost talents then never fire). Each upgrade line may only add chill.
TEST_F(Skills_Assets, EveryFrostSpellFreezesWhatOutlivesFourOfItsHits) {
  // Counts the spells that were really checked. Without the comparison at the end, an empty folder
  // would let the test pass. A new frost spell also means raising the 5 there.
  int frost = 0;
  for (const SpellSkill* s : engine::Resources::LoadAll<SpellSkill>(SpellSkill::kFolder)) {
    if (!s->Data().ContainsType(SpellType::Frost)) continue;
    ++frost;
    const SpellStatsData& stats = *s->spellStatsData;
    // Four hits together must reach CHILL_TO_FREEZE. If that were 10, say, a spell would need at
    // least 3 per hit, since 4 x 2 = 8 falls short.
    EXPECT_GE(4 * stats.chillApplied, FrostTalent::CHILL_TO_FREEZE) << s->skillName << " chills " << stats.chillApplied;
    // Zero is allowed, for lines that improve something else. A negative value would make a spell
    // need more hits to freeze after an upgrade than before it.
    for (const SpellUpgradeData& line : stats.upgradeData) EXPECT_GE(line.extraChillApplied, 0) << s->skillName;
  }
  EXPECT_EQ(frost, 5);
}

}  // namespace
