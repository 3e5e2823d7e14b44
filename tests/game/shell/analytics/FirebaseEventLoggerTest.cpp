/*
 * Sends game events through FirebaseEventLogger into a fake analytics service and compares them,
 * written out as text, with the exact names, parameters and order expected. The logger is static
 * and reaches the rest of the game through replaceable hooks for consent, colosseum and frame
 * rate, so the fixture resets it around each test. Most events need only the collection switch;
 * the burst at the end of a run also needs the consent hook to answer yes.
 */
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "game/heroes/Character.h"
#include "game/shell/analytics/FirebaseEventLogger.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/world/ZoneData.h"
#include "platform/fakes/FakeServices.h"
#include "support/EngineTest.h"

namespace {

using Entry = FirebaseEventLogger::SkillEntry;
using Kind = FirebaseEventLogger::SkillEntry::Kind;

// Events as text: name(param=value, ...) with texts quoted and reals marked "r".
std::string Show(const platform::FakeAnalytics::Event& e) {
  std::ostringstream s;
  s << e.name << "(";
  const char* sep = "";
  for (const auto& p : e.parameters) {
    s << sep << p.name << "=";
    // A parameter holds one of the three types, so just one of these tests matches. The "r" keeps
    // a real 1 distinct from a whole 1, which would otherwise print alike.
    if (auto* text = std::get_if<std::string>(&p.value)) s << '"' << *text << '"';
    if (auto* whole = std::get_if<int64_t>(&p.value)) s << *whole;
    if (auto* real = std::get_if<double>(&p.value)) s << "r" << *real;
    sep = ",";
  }
  s << ")";
  return s.str();
}

class Shell_Analytics : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    fakes = platform::FakeServices::Install();
    // With collection off the fake drops events and only counts them, so the tests would see
    // nothing.
    fakes.analytics->SetCollectionEnabled(true);
    FirebaseEventLogger::Reset();
    zone = engine::Resources::Load<ZoneData>("WorldData/Zones/Zone 01");
    hero = engine::Resources::Load<Character>("Characters/Bob");
    // The run data and most events use these two assets, so a failed load stops the test here.
    ASSERT_NE(zone, nullptr);
    ASSERT_NE(hero, nullptr);
  }
  void TearDown() override {
    FirebaseEventLogger::Reset();
    platform::Services::Uninstall();
    EngineTest::TearDown();
  }
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& e : fakes.analytics->events) out.push_back(Show(e));
    return out;
  }
  void Consent(bool given) {
    // Captures the answer by value because the hook is called after this function has returned.
    FirebaseEventLogger::AnalyticsConsent = [given] { return given; };
  }
  // A won hard-mode run with two spells and a talent. Wave of Light is also listed as a final
  // skill, which makes its event report level 10 in place of the 4 given here.
  FirebaseEventLogger::OnGameEndEventData Run() const {
    FirebaseEventLogger::OnGameEndEventData d;
    d.hardMode = true;
    d.won = true;
    d.time = 480;
    d.skills = {{Kind::Spell, "Arrow", 4}, {Kind::Talent, "Cold Blooded", 0}, {Kind::Spell, "Wave of Light", 4}};
    d.finalSkills = {"Wave of Light"};
    d.setBonuses = {"Holy Knight"};
    d.hero = hero;
    d.zone = zone;
    d.level = 3;
    return d;
  }

  platform::FakeServices fakes;
  const ZoneData* zone = nullptr;
  const Character* hero = nullptr;
};

TEST_F(Shell_Analytics, SingleEventsCarryTheirNamedParameters) {
  FirebaseEventLogger::OnStartInGame(2, zone, true, 7);
  FirebaseEventLogger::OnBossSpawn("Stone Giant");
  FirebaseEventLogger::OnBossDead("Stone Giant", 12);
  FirebaseEventLogger::GainedSetBonus("Holy Knight");
  // Each whitespace character becomes one underscore, so the tab and the trailing newline both
  // show in "Ice_Slinger_". Boss names are sent with their spaces.
  FirebaseEventLogger::GainedSetBonus("Ice\tSlinger\n");
  FirebaseEventLogger::UsedGems("reset_mage_tower");
  FirebaseEventLogger::OnWatchAd("gems");
  const std::vector<std::string> expected = {
      R"(StartOfGame(level=2,zone="Zone_01",threatLevel=7,difficulty="hardMode"))",
      R"(BossSpawn(boss_name="Stone Giant"))",
      R"(BossDead(boss_name="Stone Giant",player_level=12))",
      R"(GotSetBonus(name="Holy_Knight"))",
      R"(GotSetBonus(name="Ice_Slinger_"))",
      R"(used_gems(purchase_id="reset_mage_tower"))",
      R"(watched_ad(reward_type="gems"))",
  };
  EXPECT_EQ(Sent(), expected);
}

TEST_F(Shell_Analytics, TheStartEventReadsTheRunsLevelRecord) {
  // A type local to this test is accepted, so the overload works with any record that has these
  // member names.
  struct LevelRecord {
    int level = 4;
    const ZoneData* zone = nullptr;
    bool isHardMode = false;
  } record{4, zone, false};
  FirebaseEventLogger::OnStartInGame(record, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{R"(StartOfGame(level=4,zone="Zone_01",threatLevel=0,difficulty="normalMode"))"});
}

TEST_F(Shell_Analytics, TheRunEndBurstDescribesTheRunInOrder) {
  Consent(true);
  // Tests that leave this hook unset get "normal" as the colosseum value.
  FirebaseEventLogger::InColosseum = [] { return true; };
  FirebaseEventLogger::TryGetAvarageFrameRate = [](float& rate) {
    rate = 58.5f;
    return true;
  };
  FirebaseEventLogger::OnGameEnd(Run());
  // Only the level, synergy and hero events have these parameters in this order. The set bonus and
  // spell events order them differently, so they are written out in full below.
  const std::string shared = R"(colosseum="colosseum",won=1,total=1,difficulty="hardMode")";
  // The burst goes from general to level, synergy, hero, set bonus and spells. The talent stands
  // between the two spells in the run data, yet is sent earlier as a synergy. The first two events
  // have no frame rate.
  const std::vector<std::string> expected = {
      R"(on_game_end_general(won=1,total=1,difficulty="hardMode"))",
      R"(on_game_end_level(world="world_Plains",zone="zone_Zone_01",)" + shared + ")",
      R"(on_game_end_synergy(synergy_name="Cold_Blooded",)" + shared + ",frame_rate=r58.5)",
      R"(on_game_end_hero(hero_name="Bob",)" + shared + ",frame_rate=r58.5)",
      R"(on_game_end_set_bonus(set_bonus_name="Holy_Knight",won=1,colosseum="colosseum",total=1,difficulty="hardMode",frame_rate=r58.5))",
      R"(spell_data(won=1,total=1,colosseum="colosseum",difficulty="hardMode",spell_name="Arrow",spell_level="4",frame_rate=r58.5))",
      R"(spell_data(won=1,total=1,colosseum="colosseum",difficulty="hardMode",spell_name="Wave_of_Light",spell_level="10",frame_rate=r58.5))",
  };
  EXPECT_EQ(Sent(), expected);
  // 58.5 has an exact binary form, so it can be compared and printed without rounding.
  EXPECT_EQ(FirebaseEventLogger::frameRate, 58.5f);
  EXPECT_EQ(FirebaseEventLogger::data.level, 3);
}

TEST_F(Shell_Analytics, WithoutAMeasuredFrameRateTheParameterIsLeftOut) {
  Consent(true);
  auto d = Run();
  d.hardMode = false;
  d.won = false;
  d.skills = {{Kind::Spell, "Arrow", 2}};
  d.setBonuses.clear();
  FirebaseEventLogger::OnGameEnd(d);
  auto sent = Sent();
  // General, level, hero and one spell. The final skill left over from Run() adds no event, since
  // the spell itself is not in the skill list.
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[2], R"(on_game_end_hero(hero_name="Bob",colosseum="normal",won=0,total=1,difficulty="normalMode"))");
  EXPECT_EQ(sent[3],
            R"(spell_data(won=0,total=1,colosseum="normal",difficulty="normalMode",spell_name="Arrow",spell_level="2"))");
  // No hook supplied a rate, so the stored value is the marker -1 and the parameter is omitted
  // rather than sent as a negative number.
  EXPECT_EQ(FirebaseEventLogger::frameRate, -1.0f);
}

TEST_F(Shell_Analytics, WithoutConsentOnlyTheRunEndBurstIsHeldBack) {
  Consent(false);
  FirebaseEventLogger::OnGameEnd(Run());
  // A hook that is not set counts as a refusal.
  FirebaseEventLogger::AnalyticsConsent = nullptr;
  FirebaseEventLogger::OnGameEnd(Run());
  EXPECT_TRUE(Sent().empty());
  FirebaseEventLogger::OnBossSpawn("Cannon");
  EXPECT_EQ(Sent().size(), 1u) << "other events depend on the collection switch only";
  fakes.analytics->SetCollectionEnabled(false);
  FirebaseEventLogger::OnWatchAd("respawn");
  EXPECT_EQ(Sent().size(), 1u);
  // This event did reach the service, which refused it.
  EXPECT_EQ(fakes.analytics->dropped, 1);
}

TEST_F(Shell_Analytics, ASkillThatIsNeitherSpellNorTalentIsSkippedWithADebugLine) {
  // Debug lines reach the log only while the overlay exists, and the last check reads one.
  DEBUGGER::Create();
  Consent(true);
  auto d = Run();
  d.skills = {{Kind::Spell, "Arrow", 1}, {Kind::Neutral, "Dice Roll", 0}, {Kind::Spell, "Hammer", 1}};
  EXPECT_NO_THROW(FirebaseEventLogger::OnGameEnd(d)) << "the end screen's rewards must not be lost";
  auto sent = Sent();
  ASSERT_GE(sent.size(), 2u);
  // Spells close the burst, so the last two events are those on either side of the skipped skill.
  EXPECT_NE(sent[sent.size() - 2].find(R"(spell_name="Arrow")"), std::string::npos);
  EXPECT_NE(sent.back().find(R"(spell_name="Hammer")"), std::string::npos) << "the spells after it are sent";
  for (const auto& e : sent) EXPECT_EQ(e.find("Dice"), std::string::npos);
  EXPECT_TRUE(log().Contains("'Dice Roll' is neither a talent nor a spell skill"));
}

}  // namespace
