/*
 * Checks which operations each hero's talent table calls for a given set of picked cells. SetUp
 * connects the call points in HeroTalentCalls to callbacks that append a line of text to calls. A
 * test then creates the hero's data by class name, sets cells in its grid, runs InitTalents and
 * compares the lines, including their order. TearDown disconnects the call points again.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/heroes/CharacterTalentData.h"
#include "game/heroes/talents/HeroTalentCalls.h"

namespace {

// Records every call point a hero's table calls, as "Owner.Operation(args)".
class Heroes_TalentTables : public ::testing::Test {
 protected:
  void SetUp() override { Connect(); }
  // The call points outlive the fixture, and their callbacks hold a pointer to it, so they must be
  // cleared before it is destroyed.
  void TearDown() override { HeroTalentCalls::Reset(); }

  // The fold joins the arguments with commas: sep is empty for the first and "," afterwards, so
  // Text("Orbital.Bertha", 0, 1, 0, 0) gives "Orbital.Bertha(0,1,0,0)". The default stream format
  // prints a bool as 0 or 1 and 1.3f as 1.3, which the expected strings rely on.
  template <typename... A>
  static std::string Text(const char* op, A... args) {
    std::ostringstream s;
    s << op << "(";
    const char* sep = "";
    ((s << sep << args, sep = ","), ...);
    (void)sep;
    s << ")";
    return s.str();
  }
  // The callback keeps the pointer op and not a copy of the text, so pass a string literal.
  template <typename... A>
  void Record(TalentCall<A...>& call, const char* op) {
    call.Set([this, op](A... args) { calls.push_back(Text(op, args...)); });
  }

  void Connect() {
    using namespace HeroTalentCalls;
    Record(FrostTalent.BerthaSetup, "Frost.BerthaSetup");
    Record(OrbitalTalent.Bertha, "Orbital.Bertha");
    Record(PhysicalTalent.SetBruteForce, "Physical.SetBruteForce");
    Record(PhysicalTalent.SetBerserker, "Physical.SetBerserker");
    Record(SummonTalent.SetBob, "Summon.SetBob");
    Record(SummonTalent.SetMatilda, "Summon.SetMatilda");
    Record(NeutralManager.BobSetup, "Neutral.BobSetup");
    Record(ArcaneTalent.SetBrasseTalents, "Arcane.SetBrasseTalents");
    Record(MissileTalent.BrasseSetup, "Missile.BrasseSetup");
    Record(FireTalent.AddExtraBurn, "Fire.AddExtraBurn");
    Record(FireTalent.AddBurnDamage, "Fire.AddBurnDamage");
    Record(FireTalent.SetAllBurn, "Fire.SetAllBurn");
    Record(RadialTalent.SetRagnarok, "Radial.SetRagnarok");
    // The grid is reduced to the number of its picked cells, so the record tells how many were
    // passed but not which.
    StormTalent.MildMatildaSetup.Set([this](const engine::Grid2D<bool>& grid) {
      int picked = 0;
      for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) picked += grid.Get(r, c) ? 1 : 0;
      }
      calls.push_back(Text("Storm.MildMatildaSetup", picked));
    });
    Weights.AddExtraWeight.Set([this](std::string_view type) { calls.push_back(Text("Weights.AddExtraWeight", type)); });
    Record(UpgradeManager.InstaUpgradeRadialSpells, "Upgrade.InstaUpgradeRadialSpells");
    Record(CharacterTalentInitializer.CreateBlizzard, "CreateBlizzard");
    Record(CharacterTalentInitializer.CreateBobArcher, "CreateBobArcher");
    Record(CharacterTalentInitializer.CreateTomahawk, "CreateTomahawk");
    Record(CharacterTalentInitializer.CreateHolyShield, "CreateHolyShield");
    Record(CharacterTalentInitializer.CreateConsecration, "CreateConsecration");
    Record(CharacterTalentInitializer.CreateShortBow, "CreateShortBow");
    Record(CharacterTalentInitializer.CreateBlastWave, "CreateBlastWave");
    Record(CharacterTalentInitializer.CreateLysander, "CreateLysander");
    Record(CharacterTalentInitializer.CreateStormbringer, "CreateStormbringer");
    // The names arrive as views and are turned into text at once, so the record does not depend on
    // how long they live.
    PlayerMods.SetHeroTalentMod.Set([this](std::string_view kind, float amount, std::string_view name) {
      calls.push_back(Text("Mod", kind, amount, name));
    });
  }

  std::vector<std::string> calls;
};

// The (tier, column) pairs may stand in any order, since they are written into a grid before use;
// the expected lines must follow the order of the calls.
struct Case {
  const char* hero;
  std::vector<std::pair<int, int>> picked;
  std::vector<std::string> expected;
};

TEST_F(Heroes_TalentTables, EachHeroTurnsItsPickedCellsIntoItsOperations) {
  // Picks can combine: Bosse's (6,2) alone gives CreateTomahawk(10,0,0,2,2), and adding (0,2)
  // turns the 10 into 15 and the first 2 into 3. Others need company: Escanor's (2,1) and
  // Lysander's (4,1) call nothing alone, and Bob's (6,2) alone gives the same calls as no picks.
  const std::vector<Case> cases = {
      {"Bertha", {}, {"Orbital.Bertha(0,0,0,0)", "Frost.BerthaSetup(0,0,0,0)"}},
      {"Bertha", {{6, 1}}, {"CreateBlizzard(3)", "Orbital.Bertha(0,0,0,0)", "Frost.BerthaSetup(0,0,0,0)"}},
      {"Bertha",
       {{0, 1}, {3, 1}, {2, 2}, {5, 0}},
       {"CreateBlizzard(2)", "Orbital.Bertha(0,1,0,0)", "Frost.BerthaSetup(0,0,0,1)"}},
      {"Bob", {}, {"Summon.SetBob(0)", "Neutral.BobSetup(0,0,0,0,0)"}},
      {"Bob",
       {{1, 0}, {5, 0}, {4, 2}, {3, 2}, {2, 2}, {0, 1}, {6, 0}},
       {"Physical.SetBruteForce()", "Physical.SetBerserker()", "Summon.SetBob(1)", "CreateBobArcher(2,1,0)",
        "Neutral.BobSetup(1,0,0,0,1)"}},
      {"Bob", {{6, 2}}, {"Summon.SetBob(0)", "Neutral.BobSetup(0,0,0,0,0)"}},
      {"Bosse", {}, {}},
      {"Bosse", {{0, 2}, {6, 2}}, {"CreateTomahawk(15,0,0,3,2)"}},
      {"Bosse", {{2, 2}}, {"CreateTomahawk(10,1,0,1,1)"}},
      {"Bosse", {{6, 2}}, {"CreateTomahawk(10,0,0,2,2)"}},
      {"Bosse", {{3, 1}, {6, 0}, {0, 0}}, {"CreateHolyShield(0,1,0)", "CreateConsecration(0,0,1,1)"}},
      {"Brasse", {}, {"Arcane.SetBrasseTalents(0,0,0,0,0,0)", "Missile.BrasseSetup(0,0)"}},
      {"Brasse",
       {{1, 2}, {6, 1}, {3, 0}, {4, 2}, {5, 2}},
       {"Weights.AddExtraWeight(Missile)", "Mod(AttackSpeed,1.3,Fast Hands)", "Arcane.SetBrasseTalents(0,0,0,0,0,1)",
        "Missile.BrasseSetup(0,1)", "CreateShortBow(3)"}},
      {"Escanor", {}, {}},
      {"Escanor", {{2, 1}}, {}},
      {"Escanor", {{0, 1}, {2, 1}, {4, 2}}, {"CreateBlastWave(1,0,1.3)"}},
      {"Escanor",
       {{1, 1}, {3, 0}, {3, 2}, {4, 0}, {5, 2}, {6, 0}, {6, 2}},
       {"Mod(AttackSpeed,1.2,Rain of Fire)", "Fire.AddExtraBurn(1)", "Mod(Size,1.2,Escanor)", "Fire.AddBurnDamage(0.25)",
        "Upgrade.InstaUpgradeRadialSpells()", "Fire.SetAllBurn()", "Radial.SetRagnarok()"}},
      {"Lysander", {}, {}},
      {"Lysander", {{4, 1}}, {}},
      {"Lysander", {{0, 1}, {2, 0}, {4, 1}}, {"CreateLysander(2,4,0)"}},
      {"Lysander", {{0, 1}, {1, 2}, {3, 2}}, {"CreateLysander(0,0,3)"}},
      {"Matilda", {}, {"Storm.MildMatildaSetup(0)", "Summon.SetMatilda(0,0,0)"}},
      {"Matilda",
       {{1, 2}, {5, 2}, {3, 1}},
       {"Storm.MildMatildaSetup(3)", "CreateStormbringer(2)", "Summon.SetMatilda(0,1,0)"}},
  };
  for (const Case& c : cases) {
    // One fixture serves all cases, so the lines of the previous case must go first.
    calls.clear();
    auto data = CharacterTalentData::Create(std::string(c.hero) + "TalentData");
    for (auto [tier, column] : c.picked) data->talents.Set(tier, column, true);
    data->InitTalents();
    // The label names the failing row, for example "Bob (6,2)".
    std::string what = c.hero;
    for (auto [tier, column] : c.picked) what += " (" + std::to_string(tier) + "," + std::to_string(column) + ")";
    EXPECT_EQ(calls, c.expected) << what;
  }
}

TEST_F(Heroes_TalentTables, UnconnectedOperationsDoNothingAndUnknownClassesThrow) {
  // This undoes the connections made in SetUp. With all 7 x 3 = 21 cells set, the table then runs
  // against unconnected call points, which must neither throw nor record anything.
  HeroTalentCalls::Reset();
  auto data = CharacterTalentData::Create("BosseTalentData");
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 3; ++c) data->talents.Set(r, c, true);
  }
  EXPECT_NO_THROW(data->InitTalents());
  EXPECT_EQ(data->NumberOfActiveTalents(), 21);
  EXPECT_TRUE(calls.empty());
  EXPECT_THROW(CharacterTalentData::Create("NoSuchTalentData"), engine::UnknownClass);
}

}  // namespace
