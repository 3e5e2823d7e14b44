/*
 * Opens the building page on research buildings and on the mage tower and checks what the page
 * shows and what the boost sheet sells. The fixture puts a BoostManager, a research handler and
 * the page into the world, and the tests then load finished buildings onto tiles and tap them.
 * Research levels, points and the running boost are shared state behind the handler's static
 * calls, so a test sets them there and reads their effect in the page's texts and buttons.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/B_SaveData.h"
#include "game/base/BaseFixture.h"
#include "game/base/building/T_Building.h"
#include "game/base/grid/GridData.h"
#include "game/base/page/BuildingPageManager.h"
#include "game/base/page/BuildingPageManagerUI.h"
#include "game/base/research/MageTowerBaseDataHandler.h"
#include "game/base/research/T_MageTower.h"
#include "game/base/research/page/ResearchPanels.h"
#include "game/base/resources/ResourceManager.h"
#include "game/heroes/BoostManager.h"

namespace {

using Base::B_SaveData;
using Base::BuildingPageManager;
using Base::T_Building;
using H = Base::MageTowerBaseDataHandler;
using PanelType = BuildingPageManager::PanelType;

class Base_ResearchPage : public basetest::BaseTest {
 protected:
  void SetUp() override {
    BaseTest::SetUp();
    BoostManager::Create();
    engine::GameObject::Create("Research").AddComponent<H>();
    page = &WithPage();
    // All five factors are 1, so the ground of a tile leaves a building's figures unchanged.
    even.modifier = {1, 1, 1, 1, 1};
    Step();
  }
  void TearDown() override {
    // The BoostManager is held in a static, so it is dropped here to keep one test's boosts out of
    // the next.
    BoostManager::inst.reset();
    BaseTest::TearDown();
  }
  T_Building& Stored(const std::string& kind, int tile, int level) {
    B_SaveData r(kind, tile, 0);
    r.level = level;
    r.constructionPhase = B_SaveData::Done;
    // The tile gets its ground data before the building is loaded onto it. The tile keeps a
    // pointer, which is why even is a member of the fixture and not a local.
    Tile(tile).data = &even;
    Tile(tile).SetLoadedBuilding(r, Kind(kind), 0);
    return *Tile(tile).building;
  }
  Base::BuildingPageManagerUI& View() const { return *page->UI; }
  Base::MageTowerBoostPanel& Sheet() const { return *View().mageTower->boostSheet; }

  BuildingPageManager* page = nullptr;
  GridData even;
};

TEST_F(Base_ResearchPage, AResearchBuildingUpgradesOnlyAsFarAsItsResearch) {
  const struct {
    int researched, level;
    bool shown, interactable, costs;
    const char* text;
  } cases[] = {
      {2, 0, true, true, true, "Upgrade"},               // one below its researched maximum
      {2, 1, true, false, false, "Research to Upgrade"},  // at its researched maximum
      {3, 2, false, false, false, nullptr},               // at the kind's maximum
  };
  for (const auto& c : cases) {
    // A node researched to n lets the building reach level n - 1, as building levels start at 0.
    // Researched to 2, a Market at level 0 can still grow and one at level 1 cannot.
    H::Data().talentLevels.Set(1, 1, c.researched);  // Market
    // The position of the case in the array picks the tile, 39, 41 or 43, so each case loads onto
    // a tile no earlier case has filled.
    T_Building& market = Stored("Market", 39 + 2 * static_cast<int>(&c - cases), c.level);
    market.OnClick();
    ASSERT_EQ(View().shownType(), PanelType::Special);
    const std::string at = "level " + std::to_string(c.level);
    EXPECT_EQ(View().upgradeButton->gameObject().activeSelf(), c.shown) << at;
    // The last case has no button and a null text, which must not be compared with a string.
    if (c.shown) {
      EXPECT_EQ(View().upgradeButton->interactable(), c.interactable) << at;
      EXPECT_EQ(View().upgradeButtonText->text, c.text) << at;
    }
    EXPECT_EQ(View().baseCosts->activeSelf(), c.costs) << at;
    EXPECT_NE(View().special->description->text.find("ring chest rarity"), std::string::npos) << at;
    EXPECT_TRUE(page->infoButton->activeSelf()) << "the kind's help text is behind the info button";
    page->Close();
  }
}

TEST_F(Base_ResearchPage, TheTowersSectionShowsItsProgressAndTheRunningBoost) {
  T_Building& b = Stored("Mage Tower", 41, 0);
  // The record starts with one research point, so the tower needs 7200. 1800 of that is a quarter,
  // which is also the share of the bar's full width.
  b.saveData.storedResources = 1800;
  // 7300 seconds are 2 hours and 100 seconds, shown as "2h". A factor of 2.5 is shown as what it
  // adds, +150%.
  H::SetBoost(ResearchBoost(7300, 2.5f));
  b.OnClick();
  ASSERT_EQ(View().shownType(), PanelType::MageTower);
  Base::BuildingPanelMageTower& s = *View().mageTower;
  EXPECT_EQ(s.progressLabel->text, "1.8k/7.2k");
  EXPECT_FLOAT_EQ(s.progressBar->sizeDelta().x, 0.25f * s.fullWidth());
  EXPECT_EQ(s.boostAmount->text, "+150%");
  EXPECT_EQ(s.boostTime->text, "2h");
  EXPECT_TRUE(s.boostInfo->activeSelf());
  EXPECT_FALSE(View().upgradeButton->gameObject().activeSelf()) << "the tower grows with research, not upgrades";
  EXPECT_EQ(Base::BuildingPanelMageTower::TimeText(3000), "50m");
  // 35 points are all there are. The section is already open, so Show is called again to fill it
  // from the changed record.
  H::Data().talentPoints = 35;
  s.Show(*b.GetComponent<Base::T_MageTower>());
  EXPECT_EQ(s.progressLabel->text, "MAX");
  EXPECT_FALSE(s.boostArea->activeSelf()) << "nothing left to speed up";
}

TEST_F(Base_ResearchPage, TheBoostSheetOffersSixBoostsAndRefusesAWeakerOne) {
  Base::MageTowerBoostPanel& sheet = Sheet();
  sheet.Show();
  const struct {
    const char* offer;
    const char* price;
  } offers[] = {{"+50% speed", "50"},   {"+100% speed", "100"}, {"+150% speed", "150"},
                {"+200% speed", "200"}, {"+250% speed", "250"}, {"+300% speed", "300"}};
  // The sheet starts at offer 0. Six calls of Increase pass all the offers and wrap back to 0, and
  // one Decrease from there wraps to 5.
  for (const auto& o : offers) {
    EXPECT_EQ(sheet.offerText->text, o.offer);
    EXPECT_EQ(sheet.priceText->text, o.price);
    sheet.Increase();
  }
  EXPECT_EQ(sheet.index, 0) << "past +300 % the offers start over";
  sheet.Decrease();
  EXPECT_EQ(sheet.index, 5);

  // Balances are compared relative to the starting coins, so the test does not depend on how many
  // a new base has.
  const int start = Base::ResourceManager::Coins();
  Base::ResourceManager::GainCoins(1000);
  // Offer 2 is +150% for 150 coins, a factor of 2.5, which leaves 1000 - 150 = 850 above the
  // start.
  sheet.index = 2;
  sheet.Fill();
  ASSERT_TRUE(sheet.ConfirmBoost());
  EXPECT_EQ(Base::ResourceManager::Coins(), start + 850);
  EXPECT_FLOAT_EQ(H::GetModAmount(), 2.5f);
  StepSeconds(0.5);
  sheet.Show();
  EXPECT_TRUE(sheet.currentBoost->activeSelf());
  EXPECT_EQ(sheet.currentBoostShadow->text, "Current Boost: +150%\nTime Remaining: 24 hours");
  sheet.index = 1;
  EXPECT_FALSE(sheet.ConfirmBoost()) << "+100 % while +150 % runs";
  EXPECT_EQ(Base::ResourceManager::Coins(), start + 850);
  // The time left is cut to an hour so that the renewal shows: buying the equal boost sets it back
  // to 86400 seconds and costs another 150.
  H::Boost().timeRemaining = 3600;
  sheet.index = 2;
  ASSERT_TRUE(sheet.ConfirmBoost()) << "an equal boost starts the day over";
  EXPECT_FLOAT_EQ(H::Boost().timeRemaining, 86400.0f);
  EXPECT_EQ(Base::ResourceManager::Coins(), start + 700);
  StepSeconds(0.5);
  sheet.Show();
  sheet.index = 5;
  // A negative gain takes coins away: start + 700 less start + 600 leaves 100, too little for the
  // offer at 300.
  Base::ResourceManager::GainCoins(-(start + 600));
  EXPECT_FALSE(sheet.ConfirmBoost()) << "too few tokens";
  EXPECT_FLOAT_EQ(H::GetModAmount(), 2.5f);
}

}  // namespace
