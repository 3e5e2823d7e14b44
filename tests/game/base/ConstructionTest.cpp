/*
 * Follows a building from its price and construction time through the waiting tap to sale,
 * cancelling and time away. A construction runs in the phase UnderConstruction, turns to
 * WaitingForTap when its time is up, and gains its level only when the tap turns it to Done. Level
 * -1 therefore means a first construction not yet completed. The fixture swaps in its own kind and
 * cost table, which buildings and wallet read by address, so a test can change them while a
 * building stands. Time away is the gap between the save's last login and the test clock.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextRenderer.h"
#include "engine/time/Time.h"
#include "game/base/B_SaveData.h"
#include "game/base/BaseFixture.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/building/BuildingTemplate.h"
#include "game/base/building/ConstructionData.h"
#include "game/base/building/T_Building.h"
#include "game/base/building/T_BuildingConstruction.h"
#include "game/base/building/T_BuildingCostManager.h"
#include "game/base/grid/GridData.h"
#include "game/base/popups/PopUpTextManager.h"
#include "game/base/resources/ResourceCost.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/page/BuildingPageManager.h"
#include "game/base/building/AllBuildingDataManager.h"
#include "game/base/building/GlobalBuildingData.h"
#include "game/shell/save/DataPersistanceManager.h"

namespace {

using Base::B_SaveData;
using Base::ConstructionData;
using Base::ResourceAmounts;
using Base::ResourceManager;
using Base::T_Building;
using Base::T_BuildingConstruction;
using Amounts = std::array<float, Base::kResourceCount>;

// Only the first modifier, the construction speed, varies; the others stay at 1.
GridData Terrain(float constructionSpeed) {
  GridData d;
  d.modifier = {constructionSpeed, 1, 1, 1, 1};
  return d;
}

TEST(Base_ConstructionTime, SecondsByTierAndTheTilesSpeed) {
  struct Case {
    int tier;
    float speed;
    float seconds;
  };
  // The tier's time is divided by the tile's speed and rounded to whole seconds, halves to the
  // even one. Tier 1 takes 1800 s, so speed 0.8 gives 2250. From tier 12 on the time stays at
  // 10935 minutes, and a tier below -1 throws.
  const Case cases[] = {
      {-1, 1.0f, 60},   {-1, 2.0f, 30},      {-1, 0.7f, 86},  // 60 / 0.7 = 85.7
      {0, 1.0f, 900},   {0, 1.25f, 720},     {1, 0.8f, 2250},
      {12, 1.0f, 10935 * 60}, {13, 1.0f, 10935 * 60}, {40, 1.0f, 10935 * 60},
      {-1, 1.6f, 38},  // 37.5 to the even 38
      {-1, 4.8f, 12},  // 12.5 to the even 12
  };
  for (const Case& c : cases) {
    const GridData tile = Terrain(c.speed);
    EXPECT_EQ(ConstructionData::GetConstructionTimeInSeconds(c.tier, &tile), c.seconds) << "tier " << c.tier << " x" << c.speed;
  }
  EXPECT_EQ(ConstructionData::GetConstructionTimeInSeconds(-1, nullptr), 60) << "no terrain: an even tile";
  EXPECT_THROW(ConstructionData::GetConstructionTimeInSeconds(-2, nullptr), std::out_of_range);
}

TEST(Base_ConstructionTime, FinishingCostsAGemPerFiveMinutesBegunFromHalfAnHourOn) {
  // From 30 minutes on the price is the minutes over five, rounded up: 35 gives 7 and 36 gives 8.
  // The jump from 0 at 29 minutes to 6 at 30 is part of the rule.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {29, 0}, {30, 6}, {31, 7}, {35, 7}, {36, 8}, {600, 120}};
  for (auto [minutes, gems] : cases) EXPECT_EQ(T_BuildingConstruction::FinishPrice(minutes), gems) << minutes << " min";
}

// A building kind and a cost table of the test's own: wood 15, 40, 100, ... by row.
class Base_Construction : public basetest::BaseTest {
 protected:
  void SetUp() override {
    BaseTest::SetUp();
    // Each resource gets 14 rows, 0 to 13, so that a row can be looked up for any of them; wood is
    // then replaced and one cell of the second resource is set to 30.
    for (int i = 0; i < Base::kResourceCount; ++i) table.costs[static_cast<size_t>(i)].list.assign(14, 0);
    table.costs[0].list = {15, 40, 100, 250, 600, 1500, 4000, 9000, 20000, 50000, 120000, 300000, 700000, 1600000};
    table.costs[1].list[2] = 30;
    world.wallet->buildingBaseCost = &table;
    // This is a copy, so the changes below leave the registry's own Storage as it was.
    kind = Kind("Storage");
    kind.modifiers = {1, 1, 0, 0, 0};
    kind.maxLevel = 5;
    kind.startTier = 0;
  }
  // Sets the whole wallet at once; resources left out of the braces become 0.
  void Hold(Amounts a) { world.wallet->resourceAmounts = a; }
  Amounts Held() const { return world.wallet->resourceAmounts; }
  // A building of `kind` loaded onto `tile` as stored, with no time away.
  T_Building& Stored(int tile, int level, int startLevel, int phase, float done = 0) {
    B_SaveData r(kind.name(), tile, 0);
    r.level = level;
    r.startLevel = startLevel;
    r.constructionPhase = phase;
    r.constructionTime = done;
    // The last argument is the time away; with 0 the building appears exactly as stored, with
    // nothing caught up.
    Tile(tile).SetLoadedBuilding(r, kind, 0);
    return *Tile(tile).building;
  }

  Base::ResourceCost table;
  Base::B_StaticData kind;
};

TEST_F(Base_Construction, UpgradePricesComeFromTheRowAboveTheLevel) {
  T_Building& b = Stored(41, 1, -1, B_SaveData::Done);
  ResourceAmounts costs{};
  // The first argument is added to the level to pick the row: level 1 with 1 reads row 2, with 0
  // row 1, whose wood is 40.
  EXPECT_TRUE(b.costManager->GetCosts(1, costs));
  EXPECT_EQ(costs, (ResourceAmounts{100, 30, 0, 0, 0})) << "level 1 -> 2 takes row 2";
  EXPECT_TRUE(b.costManager->GetCosts(0, costs));
  EXPECT_EQ(costs, (ResourceAmounts{40, 0, 0, 0, 0}));
  b.saveData.level = 5;
  EXPECT_FALSE(b.costManager->GetCosts(1, costs)) << "at the highest level";
  // A refusal also clears the output, which still held row 1 from the call before.
  EXPECT_EQ(costs, (ResourceAmounts{}));
  // A row past the table's end stays on its last row.
  kind.maxLevel = 20;
  // The building sees the kind's new highest level at once, so 13 is no longer the end. Row 14
  // does not exist, and the price comes from row 13.
  b.saveData.level = 13;
  EXPECT_TRUE(b.costManager->GetCosts(1, costs));
  EXPECT_EQ(costs[0], 1600000);
}

TEST_F(Base_Construction, AKindBuiltBeforeReturnsOneLevelBelowItsBestForTheSumOfItsRows) {
  struct Case {
    int best;  // highest level completed before; 0 for none
    int level;
    ResourceAmounts price;
    float seconds;  // of the construction that starts
  };
  // The stored level is the one before completion, so it lies two below the best: best 3 starts at
  // 1 and completes at 2. The price adds up the rows through the level being built, 15 + 40 + 100
  // = 155 wood, but the time is that of the last step alone, 30 minutes for level 1 to 2.
  const Case cases[] = {
      {0, -1, {15, 0, 0, 0, 0}, 60},
      {1, -1, {15, 0, 0, 0, 0}, 60},
      {2, 0, {55, 0, 0, 0, 0}, 15 * 60},
      {3, 1, {155, 30, 0, 0, 0}, 30 * 60},  // rows 0, 1 and 2
  };
  int tile = 36;  // 36 to 39: plain ground
  for (const Case& c : cases) {
    // The best levels are shared by all buildings and kept after a sale, so a case would otherwise
    // start from the best of the one before.
    Base::GlobalBuildingData::inst->buildingMaxLevel.clear();
    if (c.best > 0) Base::GlobalBuildingData::UpdateLevelData(c.best, kind);
    EXPECT_EQ(kind.BaseCost(), c.price) << "best " << c.best;
    T_Building& b = Tile(tile).CreateNewBuilding(kind);
    EXPECT_EQ(b.saveData.level, c.level) << "best " << c.best;
    EXPECT_EQ(b.saveData.startLevel, c.level);
    EXPECT_EQ(b.saveData.constructionPhase, B_SaveData::UnderConstruction);
    EXPECT_EQ(b.constructor->ConstructionSeconds(), c.seconds) << "best " << c.best;
    ++tile;
  }
}

TEST_F(Base_Construction, SellingAndCancellingGiveBackWhatTheSheetPromises) {
  struct Case {
    const char* what;
    int level, startLevel, phase;
    ResourceAmounts shown;
    Amounts credited;
    bool stays;
  };
  // A level equal to startLevel while building marks a first construction, and cancelling that
  // removes the building; level 1 with startLevel -1 is an upgrade, which returns row 2 and leaves
  // the building standing. The sheet shows whole numbers while the wallet gets the exact half: 15
  // / 2 shows as 7 and credits 7.5.
  const Case cases[] = {
      {"a finished level 0 sells for half its row", 0, -1, B_SaveData::Done, {7, 0, 0, 0, 0}, {7.5f, 0, 0, 0, 0}, false},
      {"a first construction returns its price", -1, -1, B_SaveData::UnderConstruction, {15, 0, 0, 0, 0}, {15, 0, 0, 0, 0}, false},
      {"a first construction waiting for the tap too", -1, -1, B_SaveData::WaitingForTap, {15, 0, 0, 0, 0}, {15, 0, 0, 0, 0}, false},
      {"an upgrade under way returns the upgrade", 1, -1, B_SaveData::UnderConstruction, {100, 30, 0, 0, 0}, {100, 30, 0, 0, 0}, true},
      {"a catch-up building's first construction returns one row", 1, 1, B_SaveData::UnderConstruction, {40, 0, 0, 0, 0}, {40, 0, 0, 0, 0}, false},
      {"a building at its highest level returns nothing", 5, -1, B_SaveData::Done, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    // The wallet is emptied for each case, so what it holds after Sell is the refund alone.
    Hold({});
    T_Building& b = Stored(41, c.level, c.startLevel, c.phase);
    EXPECT_EQ(b.costManager->GetSellCost(), c.shown) << c.what;
    EXPECT_EQ(b.constructor->GetText(), c.phase == B_SaveData::Done ? "Sell?" : "Cancel?") << c.what;
    b.Sell();
    EXPECT_EQ(Held(), c.credited) << c.what;
    EXPECT_EQ(static_cast<bool>(Tile(41).building), c.stays) << c.what;
    // The building is looked at again only if it stays; a removed one has already left its tile
    // and lasts just until the frame ends.
    if (c.stays) {
      EXPECT_EQ(b.saveData.constructionPhase, B_SaveData::Done) << c.what;
      EXPECT_EQ(b.saveData.level, c.level) << "the level stays: " << c.what;
      Tile(41).Reset();
    }
    Step();  // the removed building goes at the end of the frame
  }
}

TEST_F(Base_Construction, TheTimeRunsOutThenTheTapRaisesTheLevel) {
  Base::BuildingPageManager& page = WithPage();
  T_Building& b = Stored(41, -1, -1, B_SaveData::UnderConstruction);
  // A first construction takes 60 s, so half a second is left here, and the minutes round up to 1
  // instead of showing 0.
  StepSeconds(59.5);
  EXPECT_EQ(b.saveData.constructionPhase, B_SaveData::UnderConstruction);
  EXPECT_EQ(b.constructor->MinutesRemaining(), 1);
  EXPECT_TRUE(b.constructor->progressBarParent->activeSelf());
  b.OnClick();
  EXPECT_EQ(page.currrentBuilding.get(), &b) << "a tap during construction shows its page";
  EXPECT_EQ(page.UI->shownType(), Base::BuildingPageManager::PanelType::Construction);
  page.Close();
  // This passes the 60 s mark, at 60.5 s in all.
  StepSeconds(1.0);
  EXPECT_EQ(b.saveData.constructionPhase, B_SaveData::WaitingForTap);
  EXPECT_TRUE(b.IsButtonActive());
  EXPECT_FALSE(b.constructor->progressBarParent->activeSelf());
  // Ten more minutes change nothing: running time ends the construction but does not raise the
  // level.
  StepSeconds(600);
  EXPECT_EQ(b.saveData.level, -1) << "it waits for the tap";
  b.OnClick();
  EXPECT_EQ(b.saveData.level, 0);
  EXPECT_EQ(b.saveData.constructionPhase, B_SaveData::Done);
  EXPECT_FALSE(b.IsButtonActive());
  engine::Transform& popUps = *world.popUps->parent;
  ASSERT_EQ(popUps.childCount(), 1) << "the completing tap says so over the building";
  EXPECT_EQ(popUps.GetChild(0)->gameObject().GetComponent<Base::BasePopUpText>()->text->text, "COMPLETED!");
  EXPECT_EQ(Base::GlobalBuildingData::GetLevel(kind), 0);
  // A paused game pauses the construction.
  b.constructor->StartConstruction();
  // The time scale is shared by the whole program, so it is put back to 1 below. 2000 s exceed the
  // 900 s that level 0 to 1 takes, so a construction that ignored the pause would show.
  engine::Time::SetTimeScale(0);
  StepSeconds(2000);
  EXPECT_EQ(b.saveData.constructionTime, 0.0f);
  engine::Time::SetTimeScale(1);
}

TEST_F(Base_Construction, GemsAndTheAdCutShortenWhatIsLeft) {
  // Level 3 to 4 takes 120 minutes; 30 are done, 90 left.
  T_Building& b = Stored(41, 3, -1, B_SaveData::UnderConstruction, 30 * 60);
  T_BuildingConstruction& c = *b.constructor;
  ASSERT_EQ(c.MinutesRemaining(), 90);
  EXPECT_TRUE(c.AdReductionOffered());
  // The cut is a third of what is left, 90 / 3 = 30 minutes, and it is added to the time done as
  // 1800 s; the total of 120 minutes stays.
  c.UseAdReduction();
  EXPECT_EQ(b.saveData.constructionTime, 30 * 60 + 1800.0f);
  EXPECT_EQ(c.MinutesRemaining(), 60);
  EXPECT_FALSE(c.AdReductionOffered()) << "once per construction";

  // Gems are the last of the five amounts. The 60 minutes left cost 60 / 5 = 12, so 11 are refused
  // and 12 are spent to nothing.
  Hold({0, 0, 0, 0, 11});
  EXPECT_FALSE(c.FinishWithGems()) << "60 minutes cost 12 gems";
  EXPECT_EQ(b.saveData.constructionPhase, B_SaveData::UnderConstruction);
  Hold({0, 0, 0, 0, 12});
  EXPECT_TRUE(c.FinishWithGems());
  EXPECT_EQ(Held()[4], 0.0f);
  EXPECT_EQ(b.saveData.constructionPhase, B_SaveData::WaitingForTap) << "the tap still finishes it";
  b.OnClick();
  EXPECT_EQ(b.saveData.level, 4);
  EXPECT_FALSE(b.saveData.hasUsedAdReduction) << "the next construction may cut again";
}

// Records each per-frame tick a building hands its kind, with the level it had.
struct TickRecorder final : engine::Component {
  // Static because the recorders are made inside the building template, where a test has no hold
  // on them. All of them write to this one list, so a test clears it before use.
  static inline std::vector<std::pair<float, int>> ticks;
  void Awake() override {
    // The building component must already be on the object when this runs. The callback reads the
    // level at the moment of the tick, so the pair shows which level the seconds were produced at.
    auto* b = GetComponent<T_Building>();
    b->onUpdate.Subscribe([b](float seconds) { ticks.emplace_back(seconds, b->saveData.level); });
  }
};
// The flag exists so that the registration runs before the tests start; the name must match the
// `prefab` a test gives its kind.
[[maybe_unused]] const bool kRecorder = Base::BuildingTemplate::RegisterKind("Test Recorder", [](engine::GameObject& go) {
  go.AddComponent<TickRecorder>();
});

TEST_F(Base_Construction, TimeAwayFinishesAnUpgradeAndTheRestIsProducedAtTheOldLevel) {
  // A producer upgrading from level 0 (15 minutes) with 100 seconds left, saved 1000 s ago.
  kind.prefab = "Test Recorder";
  // Loading looks kinds up by name, so the entry for Storage has to point at the fixture's kind or
  // the records would get a building without the recorder.
  world.registry->sortedData[kind.name()] = &kind;
  Base::SaveFile file;
  B_SaveData upgrading(kind.name(), 41, 0);
  upgrading.level = 0;
  upgrading.constructionPhase = B_SaveData::UnderConstruction;
  upgrading.constructionTime = 900 - 100;
  B_SaveData waiting(kind.name(), 42, 0);
  waiting.level = 2;
  waiting.constructionPhase = B_SaveData::WaitingForTap;
  B_SaveData slow(kind.name(), 43, 0);
  slow.level = 3;  // 120 minutes, barely begun
  // The phase is left as the constructor sets it; the 1010 s expected below hold only for a
  // construction that is running.
  slow.constructionTime = 10;
  file.buildingSaveFile.buildingDatas = {upgrading, waiting, slow};
  file.buildingSaveFile.unlockedGridsIndex = {40, 41, 42, 43};
  file.miscSaveFile.lastLogin = SaveClock::Format(kNow - std::chrono::seconds(1000));
  TickRecorder::ticks.clear();
  auto& orchestrator = engine::GameObject::Create("Save").AddComponent<Base::DataPersistanceManager>();
  // The orchestrator gets a frame before it loads, and the list is cleared again after it, so what
  // is recorded comes from LoadGame alone.
  Step();
  TickRecorder::ticks.clear();
  orchestrator.LoadGame(std::make_unique<Base::SaveFile>(file));

  // LoadGame has finished the catch-up when it returns; no step is taken before these checks, as a
  // frame would add ticks of its own.
  const B_SaveData& a = Tile(41).building->saveData;
  EXPECT_EQ(a.constructionPhase, B_SaveData::WaitingForTap);
  EXPECT_EQ(a.level, 0) << "the tap raises it";
  EXPECT_EQ(Tile(42).building->saveData.constructionPhase, B_SaveData::WaitingForTap);
  EXPECT_EQ(Tile(43).building->saveData.constructionTime, 1010.0f);
  // The upgrading one made 900 s at level 0; the waiting one all 1000 s; the slow one none.
  EXPECT_EQ(TickRecorder::ticks, (std::vector<std::pair<float, int>>{{900.0f, 0}, {1000.0f, 2}}));
}

TEST_F(Base_Construction, BackFromTheBackgroundEveryBuildingCatchesUp) {
  T_Building& first = Stored(41, -1, -1, B_SaveData::UnderConstruction, 10);
  T_Building& upgrade = Stored(39, 0, -1, B_SaveData::UnderConstruction, 100);
  // The file holds no building records; the standing buildings catch up from the last login alone,
  // 10 + 30 = 40 s and 100 + 30 = 130 s.
  Base::SaveFile reread;
  reread.miscSaveFile.lastLogin = SaveClock::Format(kNow - std::chrono::seconds(30));
  world.registry->UpdateLoadedData(reread);
  EXPECT_EQ(first.saveData.constructionTime, 40.0f);
  EXPECT_EQ(upgrade.saveData.constructionTime, 130.0f);
  Base::SaveFile later;  // a record keeps the time away it first worked out
  later.miscSaveFile.lastLogin = SaveClock::Format(kNow - std::chrono::hours(1));
  // An hour is more than either needs, 60 s in all for the first and 900 s for the upgrade, yet
  // both stop at the tap.
  world.registry->UpdateLoadedData(later);
  EXPECT_EQ(first.saveData.constructionPhase, B_SaveData::WaitingForTap);
  EXPECT_EQ(upgrade.saveData.constructionPhase, B_SaveData::WaitingForTap);
}

}  // namespace
