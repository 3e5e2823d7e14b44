/*
 * Tests research from the standing buildings' bonuses to the saved record and the hand-off between
 * the base and the research tree. Research buildings offer their bonuses through static getters,
 * which return a neutral value while no finished building of the kind stands. The record of
 * points, node levels and boost sits in MageTowerBaseDataHandler, is filled through the save
 * orchestrator and decides which kinds may be built. Most tests therefore create the handler
 * first, then change its record or load a file, and then place buildings. The last test checks
 * that the tree's nodes and the building content agree.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/base/B_SaveData.h"
#include "game/base/BaseFixture.h"
#include "game/base/ResearchFixture.h"
#include "game/base/UIManager.h"
#include "game/base/building/AllBuildingDataManager.h"
#include "game/base/building/T_BuildingCostManager.h"
#include "game/base/building/T_Building.h"
#include "game/base/grid/GridData.h"
#include "game/base/research/BaseMageTowerTransfer.h"
#include "game/base/research/MageTowerBaseDataHandler.h"
#include "game/base/research/MageTowerSO.h"
#include "game/base/research/ResearchKinds.h"
#include "game/base/research/T_MageTower.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/shop/BuildingShop.h"
#include "game/heroes/Boost.h"
#include "game/heroes/BoostManager.h"
#include "game/heroes/HeroDataManager.h"
#include "game/run/handoff/GameModeData.h"
#include "game/run/scenes/SceneLoader.h"
#include "game/shell/save/DataPersistanceManager.h"
#include "game/shell/save/SaveFile.h"

namespace {

using Base::B_SaveData;
using Base::MageTowerBaseDataHandler;
using Base::T_Building;
using H = MageTowerBaseDataHandler;
using BT = BoostManager::BoostType;

// Sets up a base with a BoostManager and a tile ground that changes nothing. The research handler
// is not part of SetUp: tests of plain getters do without it, the others call Handler().
class Base_ResearchBase : public basetest::BaseTest {
 protected:
  void SetUp() override {
    BaseTest::SetUp();
    BoostManager::Create();
    even.modifier = {1, 1, 1, 1, 1};
  }
  void TearDown() override {
    // The instance is static and would otherwise carry its boosts into the next test.
    BoostManager::inst.reset();
    BaseTest::TearDown();
  }
  // Many callers drop the returned reference and reach the same record through the static calls of
  // H.
  static MageTowerBaseDataHandler& Handler() {
    return engine::GameObject::Create("Research").AddComponent<MageTowerBaseDataHandler>();
  }
  // A finished building of `kind` loaded onto `tile`.
  T_Building& Stored(const std::string& kind, int tile, int level) {
    B_SaveData r(kind, tile, 0);
    r.level = level;
    r.constructionPhase = B_SaveData::Done;
    // The ground data is set before the load, and even is a member so that the tile's pointer
    // stays valid for the whole test.
    Tile(tile).data = &even;
    Tile(tile).SetLoadedBuilding(r, Kind(kind), 0);
    return *Tile(tile).building;
  }
  // Loads `file` through the save orchestrator, `away` after its last save.
  static void Load(Base::SaveFile file, std::chrono::seconds away) {
    // The file is a copy, so these changes do not reach the caller's file. Tiles 39 and 41, which
    // the tests put buildings on, have to be among the unlocked ones.
    file.buildingSaveFile.unlockedGridsIndex = {31, 39, 40, 41};
    // The time away is expressed through the last login: with two hours, the login lies two hours
    // before kNow.
    file.miscSaveFile.lastLogin = SaveClock::Format(kNow - away);
    auto& orchestrator = engine::GameObject::Create("Save").AddComponent<Base::DataPersistanceManager>();
    orchestrator.LoadGame(std::make_unique<Base::SaveFile>(file));
  }
  // Meant for a building of the Mage Tower kind. The component is dereferenced without a check.
  static Base::T_MageTower& Tower(T_Building& b) { return *b.GetComponent<Base::T_MageTower>(); }

  GridData even;
};

// Each getter's value as text, so one table holds floats, counts, flags and lists.
std::string Text(float v) { return std::to_string(v).substr(0, 4); }
std::string Text(int v) { return std::to_string(v); }
std::string Text(bool v) { return v ? "yes" : "no"; }
// An empty list gives "-", so the table can tell it from a missing text.
std::string Text(const std::vector<int>& v) {
  std::string s;
  for (int x : v) s += (s.empty() ? "" : ",") + std::to_string(x);
  return s.empty() ? "-" : s;
}

// One research kind with a way to place it and a way to read its bonus. Expected values are
// compared as text, with a float cut to four characters: 1.15 is written "1.150000" and becomes
// "1.15".
struct KindCase {
  const char* name;
  std::function<engine::GameObject&(int level)> stand;
  std::function<std::string()> getter;
  // Absent, under its first construction, then at the levels 0, 1 and 2 (column 2: 0 only).
  std::vector<std::string> expected;
};

template <typename Kind>
std::function<engine::GameObject&(int)> Stands() {
  // The return type is spelled out because a lambda would otherwise deduce a plain GameObject and
  // try to return a copy instead of the placed object.
  return [](int level) -> engine::GameObject& { return researchtest::Stand<Kind>(level); };
}

TEST_F(Base_ResearchBase, EachKindsGetterIsNeutralWithoutItsBuildingAndFollowsItsLevel) {
  using namespace Base;
  const KindCase cases[] = {
      {"Seer's Lodge", Stands<T_SeersLodge>(), [] { return Text(T_SeersLodge::GetElementRollAmount()); },
       {"0.00", "0.00", "1.10", "1.15", "1.20"}},
      {"Dojo", Stands<T_Dojo>(), [] { return Text(T_Dojo::GetSetBonusHelpAmount()); }, {"0", "0", "1", "2", "3"}},
      {"Tree of Wisdom", Stands<T_TreeOfWisdom>(), [] { return Text(T_TreeOfWisdom::HasDoubleSetBonus()); },
       {"no", "no", "yes"}},
      {"Union HQ", Stands<T_WorkersHeadquarters>(), [] { return Text(T_WorkersHeadquarters::GetBuildingDiscount()); },
       {"1.00", "1.00", "1.05", "1.10", "1.15"}},
      {"Market", Stands<T_Market>(), [] { return Text(T_Market::GetRewardMod()); }, {"1.00", "1.00", "1.30", "1.60", "2.00"}},
      {"Trading Post", Stands<T_TradingPost>(), [] { return Text(T_TradingPost::GetQuestAmount()); }, {"1", "1", "2"}},
      {"Shrine", Stands<T_Shrine>(), [] { return Text(T_Shrine::GetSynergyBonus()); }, {"0.00", "0.00", "0.02", "0.03", "0.04"}},
      {"Church", Stands<T_Church>(), [] { return Text(T_Church::GetGuaranteedSynergyIndex()); },
       {"-", "-", "10", "10,17", "10,17,24"}},
      {"Temple", Stands<T_Temple>(), [] { return Text(T_Temple::TempleSyngeryBonus()); }, {"no", "no", "yes"}},
      {"Training Grounds", Stands<T_TrainingGrounds>(), [] { return Text(T_TrainingGrounds::GetRerolls()); },
       {"0", "0", "1", "2", "3"}},
      {"Theater", Stands<T_Theater>(), [] { return Text(T_Theater::GetExtraDropChance()); },
       {"0.00", "0.00", "0.15", "0.30", "0.50"}},
      {"Colosseum", Stands<T_Colosseum>(), [] { return Text(T_Colosseum::HasColosseum()); }, {"no", "no", "yes"}},
      {"Observatory", Stands<T_Bureau>(), [] { return Text(T_Bureau::GetBountyAmount()); }, {"0", "0", "1", "2", "3"}},
      {"Tavern", Stands<T_Tavern>(), [] { return Text(T_Tavern::GetHeroBountyAmount()); }, {"0.00", "0.00", "1.50", "1.75", "2.00"}},
      {"Ryokan", Stands<T_Ryokan>(), [] { return Text(T_Ryokan::ExtraTalentPoint()); }, {"0", "0", "1"}},
  };
  for (const KindCase& c : cases) {
    EXPECT_EQ(c.getter(), c.expected[0]) << c.name << " absent";
    // The length of the list decides how many levels are tried, so a kind with a single level ends
    // after level 0.
    for (size_t i = 1; i < c.expected.size(); ++i) {
      // Entry 1 is level -1, the first construction, entry 2 is level 0 and entry 4 is level 2.
      // For the Market, entry 3 is level 1 with a factor of 1.60.
      const int level = static_cast<int>(i) - 2;
      engine::GameObject& go = c.stand(level);
      EXPECT_EQ(c.getter(), c.expected[i]) << c.name << " at level " << level;
      // The building goes at once, so the next round's getter finds just the newly placed one.
      engine::DestroyImmediate(&go);
    }
    EXPECT_EQ(c.getter(), c.expected[0]) << c.name << ": a destroyed building counts as absent";
  }
}

TEST_F(Base_ResearchBase, TheUpgradeSheetsTextsAreThoseOfTheLevelAndTheNext) {
  using namespace Base;
  const struct {
    std::function<engine::GameObject&(int)> stand;
    int level;
    const char *now, *next;
  } cases[] = {
      {Stands<T_Market>(), 1, "60%", "100%"},      {Stands<T_Theater>(), 0, "15%", "30%"},
      {Stands<T_Bureau>(), 1, "2", "3"},           {Stands<T_SeersLodge>(), 0, "10%", "15%"},
      {Stands<T_WorkersHeadquarters>(), 2, "15%", ""}, {Stands<T_Tavern>(), 1, "75%", "100%"},
      {Stands<T_TrainingGrounds>(), 0, "1 rr", "2 rr"}, {Stands<T_Dojo>(), 1, "++mixed", "+one sided"},
      {Stands<T_Church>(), 0, "Lvl 10", "Lvl 10 and 17"}, {Stands<T_Shrine>(), 0, "10%", "20%"},
      {Stands<T_Temple>(), 0, "", ""},
  };
  for (const auto& c : cases) {
    engine::GameObject& go = c.stand(c.level);
    const T_Building& b = *go.GetComponent<T_Building>();
    // GetAmount takes an offset from the current level. A Market at level 1 has the factor 1.6,
    // shown as "60%", and the next level gives "100%". The Union HQ at level 2 is at its maximum,
    // so its next text is empty.
    EXPECT_EQ(b.GetAmount(0), c.now) << go.name() << " at level " << c.level;
    EXPECT_EQ(b.GetAmount(1), c.next) << go.name() << " at level " << c.level;
    engine::DestroyImmediate(&go);
  }
}

TEST_F(Base_ResearchBase, ABuildingWhoseNodeIsNotResearchedGoesAtLoadWithoutRefund) {
  Handler();
  Base::SaveFile file;
  // The stored record is optional. Emplacing it gives a record with every node unresearched, so
  // after the next line the Dojo is the one kind that may stay.
  file.mageTowerSaveFile.mageTowerData.emplace();
  file.mageTowerSaveFile.mageTowerData->talentLevels.Set(0, 1, 1);  // Dojo
  B_SaveData market("Market", 39, 0), dojo("Dojo", 41, 0);
  market.level = dojo.level = 1;
  market.constructionPhase = dojo.constructionPhase = B_SaveData::Done;
  file.buildingSaveFile.buildingDatas = {market, dojo};
  // The first four amounts are checked for being exactly 100 later, and a time away of zero keeps
  // production out of the result.
  file.buildingSaveFile.resources = {100, 100, 100, 100, 5};
  Load(file, std::chrono::seconds(0));
  Step(2);
  EXPECT_FALSE(Tile(39).building) << "the Market's node was reset";
  ASSERT_TRUE(Tile(41).building);
  // A Dojo at level 1 gives 2. Its node is researched to 1, which would allow building up to level
  // 0, but the load keeps the stored level and removes only kinds not researched at all.
  EXPECT_EQ(Base::T_Dojo::GetSetBonusHelpAmount(), 2);
  EXPECT_EQ(Base::T_Market::GetRewardMod(), 1.0f);
  for (Base::Resource r : {Base::Resource::Wood, Base::Resource::Clay, Base::Resource::Stone, Base::Resource::Iron}) {
    EXPECT_EQ(Base::ResourceManager::GetResourceAmount(r), 100.0f) << "nothing refunded";
  }
  // The list of standing research buildings has to lose the Market too, as the extra tiers are
  // counted from such buildings.
  EXPECT_EQ(H::allMTBuildings.size(), 1u);
}

TEST_F(Base_ResearchBase, ResearchBuildingsTakeRisingExtraTiersAndCloseUpWhenOneIsSold) {
  Handler();
  // Both nodes are researched before anything is built, so neither building counts as one without
  // research.
  H::Data().talentLevels.Set(1, 1, 1);  // Market
  H::Data().talentLevels.Set(0, 1, 1);  // Dojo
  Tile(39).data = Tile(41).data = &even;
  T_Building& first = Tile(39).CreateNewBuilding(Kind("Market"));
  Step();
  EXPECT_EQ(first.saveData.extraTier, 0);
  // The extra level is the tier the next research building would take. With one standing it is 1,
  // which the Dojo then receives.
  EXPECT_EQ(H::GetExtraLevel(), 1);
  T_Building& second = Tile(41).CreateNewBuilding(Kind("Dojo"));
  Step();
  EXPECT_EQ(second.saveData.extraTier, 1) << "the second research building costs a tier more";
  first.Sell();
  // Selling takes effect over the following frames, so the tile and the new numbering are checked
  // after two steps.
  Step(2);
  EXPECT_FALSE(Tile(39).building);
  EXPECT_EQ(second.saveData.extraTier, 0) << "renumbered once the first is gone";
  EXPECT_EQ(H::GetExtraLevel(), 1);
}

TEST_F(Base_ResearchBase, TheUnionHqDividesEveryPrice) {
  // The price is read before the headquarters stands, because BaseCost applies the discount of
  // whatever stands at the time of the call.
  Base::ResourceAmounts before = Kind("School").BaseCost();
  engine::GameObject& hq = researchtest::Stand<Base::T_WorkersHeadquarters>(1);
  Base::ResourceAmounts after = Kind("School").BaseCost();
  for (size_t i = 0; i < before.size(); ++i) {
    // Level 1 has the factor 1.1, and the price is divided by it: 110 becomes 100, where ten
    // percent off would give 99. The result is rounded to a whole number, with halves going to the
    // even one.
    EXPECT_EQ(after[i], Base::T_BuildingCostManager::RoundHalfEven(static_cast<float>(before[i]) / 1.1f)) << i;
  }
  engine::DestroyImmediate(&hq);
}

// --- the mage tower ---

TEST_F(Base_ResearchBase, EachPointNeedsATenthMoreThanTheLast) {
  Handler();
  // A new record has one point, which is the base amount. With two points the need is 7200 * 1.1 =
  // 7920.
  EXPECT_FLOAT_EQ(H::GetPaperNeeded(), 7200.0f);
  H::Data().talentPoints = 2;
  EXPECT_FLOAT_EQ(H::GetPaperNeeded(), 7920.0f);
}

TEST_F(Base_ResearchBase, TheTowerFillsInTwelveHoursWithoutBoostsAndBothBoostsMultiply) {
  Handler();
  T_Building& b = Stored("Mage Tower", 41, 0);
  Base::T_MageTower& tower = Tower(b);
  // 719 minutes at 10 a minute make 7190, ten short of the 7200 needed. The next minute fills the
  // tower exactly.
  b.UpdateWithTime(719 * 60.0f);
  EXPECT_FALSE(tower.CanShowButton());
  EXPECT_FALSE(b.IsButtonActive());
  b.UpdateWithTime(60.0f);
  EXPECT_TRUE(tower.CanShowButton()) << "720 minutes at 10 units a minute";
  EXPECT_TRUE(b.IsButtonActive());
  // Ten more minutes would add 100, but the store is held at the amount needed.
  b.UpdateWithTime(600.0f);
  EXPECT_FLOAT_EQ(tower.Progress(), 7200.0f) << "a full tower gains nothing more";

  // The store is emptied so that the progress read below is the gain of a single minute.
  b.saveData.storedResources = 0;
  H::SetBoost(ResearchBoost(3600, 1.5f));
  BoostManager::AddBoost(BT::Research, Boost(BT::Research, 1, 0));
  // The shop's factor is read from the manager instead of being written here, so the test checks
  // the multiplication and not the size of the boost. It must be above 1, or a missing factor
  // would go unnoticed.
  const float shop = BoostManager::GetBoostAmount(BT::Research);
  ASSERT_GT(shop, 1.0f);
  b.UpdateWithTime(60.0f);
  EXPECT_FLOAT_EQ(tower.Progress(), 10.0f * 1.5f * shop);
}

TEST_F(Base_ResearchBase, ATapOnAFullTowerGivesAPointUpToThirtyFive) {
  Handler();
  T_Building& b = Stored("Mage Tower", 41, 0);
  Base::T_MageTower& tower = Tower(b);
  H::Data().talentPoints = 34;
  // The amount is asked for after the points are set, because it grows with them. With fewer
  // points in the record the tower would not be full.
  b.saveData.storedResources = H::GetPaperNeeded();
  b.OnClick();
  EXPECT_EQ(H::Data().talentPoints, 35);
  EXPECT_EQ(tower.Progress(), 0.0f);
  EXPECT_FALSE(b.IsButtonActive());
  EXPECT_TRUE(H::HasAllTalentPoints());
  // A day at 10 a minute would bring 14400, so an unchanged zero shows that the tower has stopped
  // working and not just that little time passed.
  b.UpdateWithTime(3600.0f * 24);
  EXPECT_EQ(tower.Progress(), 0.0f) << "no progress with every point earned";
  b.OnClick();
  EXPECT_EQ(H::Data().talentPoints, 35) << "a tap on an empty tower gives nothing";
}

TEST_F(Base_ResearchBase, TheTowersLevelFollowsThePickedLevels) {
  // The picked levels stand on both sides of each step: the tower rises at 2, 5, 9, 15 and 22 and
  // stays at 5 from there up to all 35.
  const struct {
    int picked, level;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {14, 3}, {15, 4}, {21, 4}, {22, 5}, {35, 5}};
  for (const auto& c : cases) EXPECT_EQ(Base::T_MageTower::LevelFor(c.picked), c.level) << c.picked;
  Handler();
  // The first row gets 3 + 3 + 1 = 7, as the last column holds one level at most. The 2 added
  // below make 9, the first count that gives tower level 3.
  for (int col = 0; col < 3; ++col) H::Data().talentLevels.Set(0, col, col == 2 ? 1 : 3);
  H::Data().talentLevels.Set(1, 0, 2);  // 9 levels
  // Stored with level 0 on purpose: the level 3 checked next can only come from the picked levels,
  // which therefore have to be in the record before the building is loaded.
  T_Building& b = Stored("Mage Tower", 41, 0);
  EXPECT_EQ(b.saveData.level, 3) << "a finished tower takes its level at load";
  EXPECT_EQ(b.BuildingSprite(), "Base/Buildings/MageTower3");
}

// --- the record ---

TEST_F(Base_ResearchBase, TheRecordLoadsWithItsBoostSpentByTheTimeAwayAndUnlocksItsKinds) {
  MageTowerBaseDataHandler& handler = Handler();
  Base::SaveFile file;
  file.mageTowerSaveFile.mageTowerData.emplace();
  MageTowerTalentData& stored = *file.mageTowerSaveFile.mageTowerData;
  stored.talentPoints = 4;
  stored.talentLevels.Set(1, 1, 2);  // Market
  stored.boost = ResearchBoost(3600, 2.0f);
  // Two hours are 7200 seconds, against the 3600 left on the boost. The remainder is kept as -3600
  // and not raised to zero, so what matters is IsActive and not the factor stored in the boost.
  Load(file, std::chrono::hours(2));
  EXPECT_FALSE(handler.data.boost->IsActive());
  EXPECT_FLOAT_EQ(handler.data.boost->timeRemaining, -3600.0f);
  EXPECT_EQ(H::GetModAmount(), 1.0f) << "its factor is no longer used";
  EXPECT_EQ(handler.data.talentPoints, 4);
  const auto& shop = Base::BuildingShop::inst->unlocked;
  // The shop lists pointers to the kinds, so the search compares addresses, not names.
  EXPECT_NE(std::find(shop.begin(), shop.end(), &Kind("Market")), shop.end()) << "Market is researched";
  EXPECT_EQ(std::find(shop.begin(), shop.end(), &Kind("Dojo")), shop.end());
}

TEST_F(Base_ResearchBase, APartWithoutRecordOrBoostStartsAsANewGameDoes) {
  MageTowerBaseDataHandler& handler = Handler();
  // Stands for what an earlier visit left in the handler. A load without a record has to replace
  // it, not leave it as it is.
  handler.data.talentPoints = 20;
  Base::SaveFile none;
  none.mageTowerSaveFile.mageTowerData.reset();
  Load(none, std::chrono::seconds(0));
  EXPECT_EQ(handler.data.talentPoints, 1) << "not the points of an earlier visit";
  // The boost is optional in the record, but after a load it is filled even when none was stored,
  // so code that reads it finds an expired boost instead of nothing.
  ASSERT_TRUE(handler.data.boost);
  EXPECT_FALSE(handler.data.boost->IsActive());
  EXPECT_EQ(handler.bountyData, BountyData{});

  // Here the record exists and just its boost is missing. The stored points must survive while the
  // empty boost is filled in.
  Base::SaveFile noBoost;
  noBoost.mageTowerSaveFile.mageTowerData.emplace();
  noBoost.mageTowerSaveFile.mageTowerData->talentPoints = 7;
  Load(noBoost, std::chrono::seconds(0));
  EXPECT_EQ(handler.data.talentPoints, 7);
  ASSERT_TRUE(handler.data.boost);
  EXPECT_EQ(*handler.data.boost, ResearchBoost(0, 0));

  Base::SaveFile written;
  handler.SaveData(written);
  // The file's record is optional, so this comparison fails both when nothing was written and when
  // the contents differ.
  EXPECT_EQ(written.mageTowerSaveFile.mageTowerData, handler.data);
  EXPECT_TRUE(written.mageTowerSaveFile.bountyData);
}

TEST_F(Base_ResearchBase, StoredPointsAndLevelsOutsideTheTreeAreMendedByTheReader) {
  // Values out of range go back to their starting value and are not cut to the limit: 40 points
  // become 1, not 35, and a Market level of 4 becomes 0, not 3. A bad node does not spoil its
  // neighbours, and a list with too few rows is filled up to five.
  const struct {
    const char* text;
    int points;
    int market;
  } cases[] = {
      {R"({"talentPoints": 40, "talentLevels": [[0,0,0],[0,2,0],[0,0,0],[0,0,0],[0,0,0]]})", 1, 2},
      {R"({"boost": {"timeRemaining": 10, "boostModDoNotGet": 2}, "talentPoints": -3})", 1, 0},
      {R"({"talentPoints": 35, "talentLevels": [[0,0,0],[0,4,0],[0,0,0],[0,0,0],[0,0,0]]})", 35, 0},
      {R"({"talentPoints": 12, "talentLevels": [[0,0,2],[0,1,0],[0,0,0],[0,0,0],[0,0,0]]})", 12, 1},
      {R"({"talentPoints": 5, "talentLevels": [[0,0,0],[0,3,0]]})", 5, 3},
  };
  for (const auto& c : cases) {
    MageTowerTalentData record;
    const auto repairs = savetest::ReadText(c.text, record);
    EXPECT_EQ(record.talentPoints, c.points) << c.text;
    EXPECT_EQ(record.talentLevels.Get(1, 1), c.market) << c.text;
    EXPECT_EQ(record.talentLevels.rows(), 5) << c.text;
    EXPECT_EQ(record.talentLevels.cols(), 3) << c.text;
    for (int row = 0; row < 5; ++row) {
      for (int col = 0; col < 3; ++col) {
        // The limit depends on the column, so a stored 2 in the last column has to be mended
        // although the same 2 is valid in the others.
        EXPECT_LE(record.talentLevels.Get(row, col), MageTowerTalentData::MaxNodeLevel(col)) << c.text;
      }
    }
  }
  // 35 is the highest valid number of points, and a record at the limit is read without any
  // repair.
  MageTowerTalentData fine;
  EXPECT_TRUE(savetest::ReadText(R"({"talentPoints": 35})", fine).empty());
}

TEST_F(Base_ResearchBase, LeavingForTheTreeHandsTheRecordAndTheWholeGems) {
  MageTowerBaseDataHandler& handler = Handler();
  const std::string tree(engine::EnumName(SceneLoader::Scenes::MageTower));
  // Registered scenes stay known beyond a single test, so the scene is added only when it is not
  // there yet. It is left empty, as the test checks the hand-off and not the tree.
  if (!engine::SceneManager::IsRegistered(tree)) engine::SceneManager::RegisterScene(tree, [](engine::Scene&) {});
  handler.data.talentPoints = 6;
  // ChangeResource takes a difference, so the current amount is subtracted to arrive at 12.7 gems.
  // The carrier takes whole gems, and the fraction is cut to give 12, not rounded to 13.
  Base::ResourceManager::ChangeResource(Base::Resource::Gem, 12.7f - Base::ResourceManager::GetResourceAmount(Base::Resource::Gem));
  handler.EnterMageTower();
  ASSERT_TRUE(Base::BaseMageTowerTransfer::inst);
  EXPECT_EQ(Base::BaseMageTowerTransfer::inst->gameObject().name(), "Mage Tower Data");
  int gems = 0;
  // GetData writes the gems through its argument and uses the carrier up, so both results have to
  // be taken in this one call.
  const MageTowerTalentData sent = Base::BaseMageTowerTransfer::inst->GetData(gems);
  EXPECT_EQ(gems, 12);
  EXPECT_EQ(sent.talentPoints, 6);
  EXPECT_FALSE(Base::BaseMageTowerTransfer::inst) << "a carrier is read once";
  EXPECT_FALSE(Base::BaseMageTowerTransfer::TakeHandOff());
  EXPECT_EQ(SceneLoader::sceneName, tree);
}

TEST_F(Base_ResearchBase, TheTreesCarrierReplacesTheStoredResearchAndGemsBeforeTheLoad) {
  MageTowerBaseDataHandler& handler = Handler();
  MageTowerTalentData changed;
  changed.talentPoints = 9;
  changed.talentLevels.Set(2, 1, 1);  // Church
  // The carrier is placed before the load, as the load is what picks it up. It brings 9 points and
  // 30 gems.
  Base::BaseMageTowerTransfer::Create().SetData(changed, 30);
  Base::SaveFile file;
  file.mageTowerSaveFile.mageTowerData.emplace();
  // The file disagrees with the carrier on purpose, with an unresearched record and 130 gems. The
  // result of 30 shows that the carrier's gems replace the stored ones: adding them would give
  // 160.
  file.buildingSaveFile.resources = {0, 0, 0, 0, 130};
  Load(file, std::chrono::seconds(0));
  EXPECT_EQ(handler.data.talentPoints, 9);
  EXPECT_EQ(handler.data.talentLevels.Get(2, 1), 1);
  EXPECT_EQ(Base::ResourceManager::GetResourceAmount(Base::Resource::Gem), 30.0f);
}

TEST_F(Base_ResearchBase, ARunReceivesTheStandingBuildingsBonuses) {
  Handler();
  const std::string map(engine::EnumName(SceneLoader::Scenes::LevelSelect));
  if (!engine::SceneManager::IsRegistered(map)) engine::SceneManager::RegisterScene(map, [](engine::Scene&) {});
  engine::GameObject::Create("Heroes").AddComponent<Base::HeroDataManager>();
  // The levels are chosen to tell the cases apart: the Market in the middle, the Church at its
  // top, the Colosseum at its single level and the Training Grounds still under construction,
  // which must add nothing.
  researchtest::Stand<Base::T_Market>(1);
  researchtest::Stand<Base::T_Church>(2);
  researchtest::Stand<Base::T_Colosseum>(0);
  researchtest::Stand<Base::T_TrainingGrounds>(-1);
  Base::UIManager& ui = engine::GameObject::Create("Base Screen").AddComponent<Base::UIManager>();
  ui.GoToMap();
  ASSERT_TRUE(ui.heroData && ui.heroData->mageTowerData);
  const MageTowerInGameData& run = *ui.heroData->mageTowerData;
  // A second set of bonuses is built directly from the same buildings. It supplies the expected
  // values for kinds that have no building here.
  const MageTowerInGameData built = H::GetMageTowerData();
  EXPECT_FLOAT_EQ(run.rareRingChanceMod, 1.6f);
  EXPECT_EQ(run.guaranteedSynergy, (std::vector<int>{10, 17, 24}));
  EXPECT_TRUE(run.colosseum);
  EXPECT_EQ(run.spellRerolls, 0) << "still under its first construction";
  EXPECT_EQ(run.elementRollAmount, 0.0f);
  EXPECT_EQ(run.heroBountyMod, built.heroBountyMod);
  EXPECT_EQ(run.setBonusHelp, built.setBonusHelp);
}

// --- content ---

TEST_F(Base_ResearchBase, EveryNodeHasItsBuildingAndTheTreeItsFifteenNodes) {
  const auto nodes = engine::Resources::LoadAll<Base::MageTowerSO>(Base::MageTowerSO::kFolder);
  // Five rows of three columns. The loop below finds each node by name, so together with this
  // count it also rules out extra nodes.
  EXPECT_EQ(nodes.size(), 15u);
  for (int row = 0; row < MageTowerTalentData::kRows; ++row) {
    for (int col = 0; col < MageTowerTalentData::kCols; ++col) {
      const std::string name = MageTowerTalentData::kBuildingNames[row][col];
      const auto* node = engine::Resources::Load<Base::MageTowerSO>(std::string(Base::MageTowerSO::kFolder) + "/" + name);
      ASSERT_TRUE(node) << name;
      EXPECT_EQ(node->row, row) << name;
      EXPECT_EQ(node->index, col) << name;
      const Base::B_StaticData& kind = Kind(name);
      EXPECT_TRUE(kind.mageTower) << name;
      // Nodes in the last column have one level and the others three, numbered from 0, so the
      // building's highest level is 0 or 2. This matches the research limits of 1 and 3 less one.
      EXPECT_EQ(kind.maxLevel, col == 2 ? 0 : 2) << name;
      // One description for each level from 0 to the highest: three for most kinds, one in the
      // last column.
      EXPECT_EQ(static_cast<int>(node->buildingDescription.size()), kind.maxLevel + 1) << name;
      EXPECT_FALSE(kind.infoText.empty()) << name;
      EXPECT_TRUE(kind.removeOnPlay) << name << ": one of each";
    }
  }
  // The tower's levels run from 0 to 5, which makes six pictures.
  EXPECT_EQ(Kind("Mage Tower").buildingSprites.size(), 6u) << "a picture per tower level";
  EXPECT_FALSE(Kind("Mage Tower").resourceIcon.empty());
}

}  // namespace
