/*
 * Starts whole runs with chosen hero talents and checks what the run's own owners make of them.
 * Talent cells go into a hero record, the record starts the run, and the talents then call through
 * HeroTalentCalls to the owners in the run scene, which build the kit and set their flags. Much of
 * that state is static or sits on shared assets, so several tests load a second run to show that
 * nothing carries over. The last tests cover the records and the parsing of talent cells without
 * starting a run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/herokit/CharacterTalentInitializer.h"
#include "game/run/herokit/holy/ConsecrationBase.h"
#include "game/run/herokit/holy/HolyShield.h"
#include "game/run/herokit/lysander/LysanderInGame.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/startup/OnGameLoadIn.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "game/skills/levelup/Weights.h"
#include "game/spells/summon/StormbringerBase.h"
#include "RunFixture.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

// Runs started as the map starts them, with talent cells in the hero record: the kit is made
// by the run scene's own owners, not by a recording fixture.
class Run_HeroKit : public run_testing::RunTest {
 protected:
  // A refused record fails the test with the reason but is still returned as null, so tests that
  // read it directly assert on it first.
  std::shared_ptr<BaseGameMode> Record(const std::string& hero, const DefaultRun::Talents& talents) {
    DefaultRun::Options options;
    options.hero = hero;
    options.talents = talents;
    std::string error;
    auto record = DefaultRun::CreateRecord(options, error);
    EXPECT_TRUE(record) << error;
    return record;
  }
  std::shared_ptr<BaseGameMode> Record(const std::string& hero, const Cells& cells) {
    return Record(hero, DefaultRun::Talents{false, cells});
  }
  // From a launcher scene, which the run's load unloads (and with it any run before).
  void Load(std::shared_ptr<GameModeDataBase> record) {
    // Going through an otherwise empty scene unloads the earlier run. Without that, the wait below
    // could see the old run's instance and end before the new run exists.
    engine::SceneManager::RegisterScene("Launcher", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneAsync("Launcher");
    Step(2);
    ASSERT_FALSE(OnGameLoadIn::Instance) << "the run before is gone";
    DefaultRun::Start(std::move(record));
    // The scene loads over several frames, so the wait is bounded; the assert at the end reports a
    // run that never came up.
    for (int i = 0; i < 10 && !OnGameLoadIn::Instance; ++i) Step(1);
    Step(1);
    ASSERT_TRUE(OnGameLoadIn::Instance);
  }
  // Kit entries are compared by their full text, so a piece made at another level, such as
  // "Blizzard 2" for "Blizzard 3", does not count.
  static bool InKit(const std::string& made) {
    const auto& kit = CharacterTalentInitializer::Kit();
    return std::find(kit.begin(), kit.end(), made) != kit.end();
  }
};

TEST_F(Run_HeroKit, EveryHeroWithEveryCellMeetsOnlyAnsweredCallsAndMakesItsKit) {
  struct Case {
    const char* hero;
    std::vector<std::string> kit;  // among what the kit made
  };
  const Case cases[] = {
      {"Bertha", {"Blizzard 3"}},   {"Bob", {"Hero Archer 3"}},  {"Bosse", {"Tomahawk x5", "Holy Shield", "Consecration"}},
      {"Brasse", {"Short Bow 3"}},  {"Escanor", {"Blast Wave"}}, {"Lysander", {"Lysander 4/4/4"}},
      {"Matilda", {"Stormbringer 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hero);
    // The log is cleared for each hero, so a message from an earlier hero cannot fail a later one.
    log().Clear();
    Load(Record(c.hero, DefaultRun::Talents{true, {}}));
    // Calls that found no owner are collected by name. Comparing with an empty list, instead of
    // checking the size, prints those names on failure.
    EXPECT_EQ(HeroTalentCalls::unconnected, std::vector<std::string>{});
    EXPECT_FALSE(log().Contains("which nothing in this run answers"));
    for (const std::string& made : c.kit) EXPECT_TRUE(InKit(made)) << made;
  }
}

TEST_F(Run_HeroKit, BobsPowerUpRaisesTheCritChanceAndHeavyArmourIsSetOnlyForItsRun) {
  struct Case {
    Cells cells;
    float critChance;
    bool heavyArmour;
  };
  // Expected chances are built on the game's own base value, so changing that base does not break
  // the test; only the added 0.1 is fixed here.
  const float base = NeutralManager::kBaseCritChance;
  // The runs without the talents come after those with them: nothing of a run reaches the next.
  const Case cases[] = {
      {{{0, 1}}, base + 0.1f, false},
      {{{0, 1}, {2, 0}}, base + 0.1f, true},
      {{}, base, false},
      {{{2, 0}}, base, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cells.size() << " cells, heavy " << c.heavyArmour);
    Load(Record("Bob", c.cells));
    ASSERT_TRUE(NeutralManager::inst);
    EXPECT_FLOAT_EQ(NeutralManager::CritChance(), c.critChance);
    EXPECT_EQ(NeutralManager::inst->heavyArmour, c.heavyArmour);
  }
}

TEST_F(Run_HeroKit, BrassesFavouredMissilesWeighMoreInTheirRunOnly) {
  Load(Record("Brasse", Cells{{1, 2}}));
  ASSERT_TRUE(Weights::inst);
  // Missile must be the only entry: a repeated entry or another spell type would also fail.
  EXPECT_EQ(Weights::inst->extraWeight, std::vector<SpellType>{SpellType::Missile});
  Load(Record("Brasse", Cells{{0, 2}}));
  EXPECT_EQ(Weights::inst->extraWeight, std::vector<SpellType>{});
  EXPECT_TRUE(InKit("Short Bow 1"));
}

TEST_F(Run_HeroKit, EscanorsQuickStudyMarksOnlyRadialSpellsAndNotInTheNextRun) {
  // These are the loaded skill assets themselves, and the run writes its mark on them. They
  // outlive a run, so a mark stays until something clears it.
  const auto spells = engine::Resources::LoadAll<SpellSkill>(SpellSkill::kFolder);
  auto radial = [](const SpellSkill* s) {
    const auto& types = s->Data().Types();
    return std::find(types.begin(), types.end(), SpellType::Radial) != types.end();
  };
  // Both asserts keep the comparison below meaningful: with no radial spells, or with nothing but
  // radial spells, marking none or marking all would pass unnoticed.
  ASSERT_TRUE(std::any_of(spells.begin(), spells.end(), radial));
  ASSERT_FALSE(std::all_of(spells.begin(), spells.end(), radial));

  Load(Record("Escanor", Cells{{5, 2}}));
  for (const SpellSkill* s : spells) EXPECT_EQ(s->instaUpgrade, radial(s)) << s->name();
  EXPECT_TRUE(UpgradeManager::inst->startWithQueue) << "the start choices wait behind the upgrade";

  // The second run uses the same hero without the quick study cell, so its start has to clear the
  // marks left on the assets.
  Load(Record("Escanor", Cells{{0, 1}}));
  for (const SpellSkill* s : spells) EXPECT_FALSE(s->instaUpgrade) << s->name();
  EXPECT_FALSE(UpgradeManager::inst->startWithQueue);
  EXPECT_EQ(CharacterTalentInitializer::Kit(), std::vector<std::string>{"Blast Wave"}) << "the kit of this run alone";
}

TEST_F(Run_HeroKit, LysanderWithoutHisRootTalentGetsNoController) {
  // Three other talents are picked and their calls are still answered, so the empty kit comes from
  // the absent root talent and not from a failed connection.
  Load(Record("Lysander", Cells{{4, 1}, {2, 0}, {3, 2}}));
  EXPECT_EQ(CharacterTalentInitializer::Kit(), std::vector<std::string>{});
  EXPECT_EQ(HeroTalentCalls::unconnected, std::vector<std::string>{});
}

TEST_F(Run_HeroKit, BossesShieldAndGroundComeWithTheirCellsAndNoShieldOutlivesItsRun) {
  // Heal, damage and attack speed; then bless and ramp.
  Load(Record("Bosse", Cells{{1, 1}, {3, 1}, {5, 1}, {4, 0}, {0, 0}}));
  ASSERT_TRUE(HolyShield::inst);
  // The shield is an object of its own placed under the player, while the consecration is a
  // component on the player's own object.
  EXPECT_EQ(&HolyShield::inst->transform().parent()->gameObject(), &PlayerStaticData::Player()->gameObject());
  EXPECT_TRUE(HolyShield::inst->active);
  EXPECT_TRUE(HolyShield::inst->heal);
  const auto* ground = PlayerStaticData::Player()->gameObject().GetComponent<ConsecrationBase>();
  ASSERT_TRUE(ground);
  EXPECT_TRUE(ground->bless);
  EXPECT_TRUE(ground->ramp);
  // Slow and explode belong to cells that were not picked, so they must stay off even though the
  // ground itself exists.
  EXPECT_FALSE(ground->slow);
  EXPECT_FALSE(ground->explode);

  // The blocking check is static and can be asked in a run without a shield, where it must answer
  // no.
  Load(Record("Bob", Cells{}));
  EXPECT_FALSE(HolyShield::CanBlock()) << "another hero's run blocks nothing";
  EXPECT_FALSE(PlayerStaticData::Player()->gameObject().GetComponent<ConsecrationBase>());
}

TEST_F(Run_HeroKit, LysandersControllerSitsOnTheHudWithHisLevels) {
  // With every talent picked, the levels reach their top values: valor is at 4, and the physical
  // level passes the 3 that halves the health cap.
  Load(Record("Lysander", DefaultRun::Talents{true, {}}));
  const auto* lysander = CharacterTalentInitializer::inst->heroUIParent->gameObject().GetComponentInChildren<LysanderInGame>();
  ASSERT_TRUE(lysander) << "under the hero's interface";
  EXPECT_EQ(lysander->valorLevel, 4);
  const PlayerHealth* health = PlayerStaticData::PlayerHealth();
  EXPECT_FLOAT_EQ(health->healthCapMod, 0.5f) << "physical 3 and up";
}

TEST_F(Run_HeroKit, AKitPieceWithoutItsTemplateOrSkillIsLeftOutWithAnError) {
  // This hero starts with no cells, so the kit is empty and anything found in it later would come
  // from the two calls below.
  Load(Record("Matilda", Cells{}));
  CharacterTalentInitializer& kit = *CharacterTalentInitializer::inst;
  kit.blizzardPrefab = nullptr;
  kit.stormbringer = nullptr;
  // The calls go in by the same path a talent uses. Each must log its own error and return,
  // leaving no entry in the kit and no component on the player.
  HeroTalentCalls::CharacterTalentInitializer.CreateBlizzard(2);
  HeroTalentCalls::CharacterTalentInitializer.CreateStormbringer(1);
  EXPECT_TRUE(log().Contains("no template for the blizzard", engine::LogType::Error));
  EXPECT_TRUE(log().Contains("no skill data for the stormbringers", engine::LogType::Error));
  EXPECT_EQ(CharacterTalentInitializer::Kit(), std::vector<std::string>{});
  EXPECT_FALSE(PlayerStaticData::Player()->gameObject().GetComponent<StormbringerBase>());
  Step(10);
  EXPECT_TRUE(OnGameLoadIn::Instance) << "the run goes on";
}

// A talent whose owner is missing from the run does nothing; the start says which.
TEST_F(Run_HeroKit, APickedTalentWithoutItsOwnerIsAnErrorNamingTheOperation) {
  auto record = Record("Bob", Cells{{0, 1}});
  ASSERT_TRUE(record);
  // No run is loaded here, and the reset drops all connections, so both of Bob's calls for this
  // cell find no owner.
  HeroTalentCalls::Reset();
  CharacterTalentInitializer::SetData(*record->heroData);
  EXPECT_TRUE(log().Contains("NeutralManager.BobSetup", engine::LogType::Error));
  EXPECT_TRUE(log().Contains("SummonTalent.SetBob", engine::LogType::Error));
  // The names are listed in the order the calls were made, so this also fixes the order in which
  // the talent reaches its owners.
  EXPECT_EQ(HeroTalentCalls::unconnected, (std::vector<std::string>{"SummonTalent.SetBob", "NeutralManager.BobSetup"}));
}

TEST_F(Run_HeroKit, TalentCellsGoIntoTheRecordAndRaiseTheDifficultyByATenthEach) {
  struct Case {
    const char* hero;
    DefaultRun::Talents talents;
    int active;  // -1: every talent the hero has
  };
  // Picking the same cell twice counts once, so the third case has one active talent and a health
  // factor of 1.1, where two different cells give 1.2.
  const Case cases[] = {
      {"Bob", {}, 0},
      {"Bob", {false, {{0, 1}, {2, 0}}}, 2},
      {"Bob", {false, {{0, 1}, {0, 1}}}, 1},
      {"Matilda", {true, {}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.hero << " " << c.talents.cells.size());
    auto record = Record(c.hero, c.talents);
    ASSERT_TRUE(record);
    const Character& hero = *record->heroData->hero;
    // For "all" the expected count is read from the hero, so adding a talent to the hero does not
    // break the case.
    const int active = c.active >= 0 ? c.active : hero.GetNumberOfPickedTalents();
    EXPECT_EQ(record->heroData->talentData->NumberOfActiveTalents(), active);
    const CharacterTalentData& snapshot = *record->heroData->talentData;
    for (auto [tier, column] : c.talents.cells) EXPECT_TRUE(snapshot.Has(tier, column));
    // This loop runs only for the "all" case and compares the full grid both ways: each cell with
    // a talent is set, and each cell without one stays clear.
    for (int r = 0; c.talents.all && r < CharacterTalentData::kRows; ++r) {
      for (int col = 0; col < CharacterTalentData::kCols; ++col) {
        EXPECT_EQ(snapshot.Has(r, col), hero.GetTalent(r, col) != nullptr) << r << ":" << col;
      }
    }
    EXPECT_FLOAT_EQ(record->enemyData->healthMod, 1.0f + 0.1f * static_cast<float>(active));
  }
  std::string error;
  DefaultRun::Options outside;
  outside.talents.cells = {{7, 0}};
  // A cell outside the hero's grid makes the whole record fail: the result is null and the error
  // names the hero and the cell.
  EXPECT_FALSE(DefaultRun::CreateRecord(outside, error));
  EXPECT_NE(error.find("no talent of Bob at 7:0"), std::string::npos) << error;
}

// Parsing needs no scene or run, so this test uses no fixture.
TEST(Run_HeroKitOptions, TalentCellsAreReadAsAllOrTierColonColumnLists) {
  struct Case {
    const char* text;
    bool ok;
    bool all;
    Cells cells;
  };
  const Case cases[] = {
      {"all", true, true, {}},
      {"0:1", true, false, {{0, 1}}},
      {"0:1,6:2,12:0", true, false, {{0, 1}, {6, 2}, {12, 0}}},
      {"", false, false, {}},
      {"0", false, false, {}},
      {"0:", false, false, {}},
      {":1", false, false, {}},
      {"a:b", false, false, {}},
      {"0:1,", false, false, {}},
      {"0:1x", false, false, {}},
      {"All", false, false, {}},
  };
  for (const Case& c : cases) {
    // The output starts with values that no case expects, so the parser has to overwrite them even
    // when it fails. A failed text leaves no cells behind: "0:1," gives an empty list, not the one
    // good cell before the comma.
    DefaultRun::Talents talents{true, {{9, 9}}};
    std::string error;
    EXPECT_EQ(DefaultRun::ParseTalents(c.text, talents, error), c.ok) << c.text;
    EXPECT_EQ(talents.all, c.all) << c.text;
    EXPECT_EQ(talents.cells, c.cells) << c.text;
    // The error text is filled exactly when parsing fails, so a caller can rely on either sign.
    EXPECT_EQ(error.empty(), c.ok) << c.text;
  }
}

}  // namespace
