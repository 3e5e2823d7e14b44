/*
 * Drives the building page and its sheets over a live camp, from opening a section to upgrading,
 * selling, finishing, cutting time with an ad and buying the castle's boost. A test stores a
 * building, clicks it, lets the slides settle and then calls the page's handlers, comparing what
 * is shown with the wallet and the building's save data. The sheets and the page take each other's
 * place, so the base panel's state is checked along with them. The derived fixture repeats the
 * main path through simulated touches, adding a screen and a camera.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/B_SaveData.h"
#include "game/base/BaseFixture.h"
#include "game/base/UIManager.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/building/T_Building.h"
#include "game/base/building/T_BuildingConstruction.h"
#include "game/base/building/T_BuildingCostManager.h"
#include "game/base/input/MouseInfo.h"
#include "game/base/input/WorldCameraController.h"
#include "game/base/kinds/T_Castle.h"
#include "game/base/page/BuildingPageConfirm.h"
#include "game/base/page/BuildingPageManager.h"
#include "game/base/page/BuildingPageSections.h"
#include "game/base/page/BuildingPanelCastleBoostPanel.h"
#include "game/base/page/BuildingPanelReduceBuildingTimeAd.h"
#include "game/base/page/BuildingPanelUpgrade.h"
#include "game/base/resources/ResourceCost.h"
#include "game/base/resources/ResourceManager.h"
#include "game/heroes/Boost.h"
#include "game/heroes/BoostManager.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/shell/services/AdsManager.h"
#include "game/world/WorldProgressData.h"
#include "platform/fakes/FakeServices.h"

namespace {

using Base::B_SaveData;
using Base::BuildingPageManager;
using Base::T_Building;
using PanelType = BuildingPageManager::PanelType;
using Amounts = std::array<float, Base::kResourceCount>;

// The page on a camp whose cost table is the test's own: wood 15, 40, 100, ... by row, and
// stone only on row 1 (the first upgrade).
class Base_Page : public basetest::BaseTest {
 protected:
  void SetUp() override {
    BaseTest::SetUp();
    Base::UIManager::ProgressData() = WorldProgressData{};
    // Gives every resource 14 rows of zero, so only the prices set below cost anything. The row is
    // the level being built towards: row 0 pays for the first construction and row 1 for the
    // upgrade from level 0.
    for (int i = 0; i < Base::kResourceCount; ++i) table.costs[static_cast<size_t>(i)].list.assign(14, 0);
    table.costs[0].list = {15, 40, 100, 250, 600, 1500, 4000, 9000, 20000, 50000, 120000, 300000, 700000, 1600000};
    table.costs[2].list[1] = 50;
    // The wallet points to the fixture's table, so prices in these tests do not depend on the
    // game's own data.
    world.wallet->buildingBaseCost = &table;
    page = &WithPage();
    Step();
  }
  void TearDown() override {
    // The progress is static, so it is cleared here as well and does not reach tests of other
    // fixtures.
    Base::UIManager::ProgressData() = WorldProgressData{};
    // Only the ad test installs the fake services and sets the flag; for the others there is
    // nothing to take down.
    if (servicesInstalled) platform::Services::Uninstall();
    BaseTest::TearDown();
  }
  // The amounts run in the order of the resources: wood first, stone third, gems last.
  void Hold(Amounts a) { world.wallet->resourceAmounts = a; }
  float Held(Base::Resource r) const { return world.wallet->resourceAmounts[static_cast<size_t>(r)]; }
  // A building of the kind `name` (changed by `edit`) loaded onto `tile` as stored.
  T_Building& Stored(const std::string& name, int tile, int level, int phase = B_SaveData::Done,
                     void (*edit)(Base::B_StaticData&) = nullptr) {
    // The kind is copied into a slot of the fixture before it is edited, so the shared kind stays
    // as it is. There are four slots; longer loops set `used` back to 0 to reuse them, once the
    // previous building is done with.
    Base::B_StaticData& kind = kinds[static_cast<size_t>(used++)];
    kind = Kind(name);
    if (edit) edit(kind);
    B_SaveData r(kind.name(), tile, 0);
    r.level = level;
    r.constructionPhase = phase;
    Tile(tile).SetLoadedBuilding(r, kind, 0);
    return *Tile(tile).building;
  }
  // A construction with `minutes` left of its time (half a minute into the last one).
  T_Building& Building(int minutes) {
    T_Building& b = Stored("Lumber Mill", 41, 2, B_SaveData::UnderConstruction);
    // The construction time counts the seconds done. For 31 minutes it leaves 30.5 minutes, or
    // 1830 seconds, which the page rounds up to 31; the half minute keeps the short slides from
    // tipping the number over.
    b.saveData.constructionTime = b.constructor->ConstructionSeconds() - (static_cast<float>(minutes) - 0.5f) * 60.0f;
    return b;
  }
  Base::BuildingPageManagerUI& View() const { return *page->UI; }
  // Lets the page's and the sheets' slides finish.
  void Settle() { StepSeconds(0.5); }

  Base::ResourceCost table;
  std::array<Base::B_StaticData, 4> kinds;
  int used = 0;
  BuildingPageManager* page = nullptr;
  bool servicesInstalled = false;
};

TEST_F(Base_Page, EachKindsTapOpensItsSection) {
  struct Case {
    const char* kind;
    int phase;
    PanelType type;
    bool sell, tile, backdrop;
  };
  // The castle is the exception: it can be neither sold nor has it a tile button or backdrop, but
  // it has an info button.
  const Case cases[] = {
      {"Lumber Mill", B_SaveData::Done, PanelType::Resource, true, true, true},
      {"Storage", B_SaveData::Done, PanelType::Other, true, true, true},
      {"Jewelcrafter", B_SaveData::Done, PanelType::EnterOnly, true, true, true},
      {"Castle", B_SaveData::Done, PanelType::Castle, false, false, false},
      {"Storage", B_SaveData::UnderConstruction, PanelType::Construction, true, true, true},
  };
  for (const Case& c : cases) {
    T_Building& b = Stored(c.kind, 41, 0, c.phase);
    used = 0;
    b.OnClick();
    Settle();
    ASSERT_TRUE(BuildingPageManager::IsOpen()) << c.kind;
    EXPECT_EQ(View().shownType(), c.type) << c.kind;
    EXPECT_EQ(page->currrentBuilding.get(), &b) << c.kind;
    for (int t = 0; t < Base::BuildingPageManagerUI::kPanelTypes; ++t) {
      // A panel type may have no section object of its own, so null is skipped.
      if (engine::GameObject* s = View().Section(static_cast<PanelType>(t))) {
        EXPECT_EQ(s->activeSelf(), static_cast<PanelType>(t) == c.type) << c.kind << ": one section at a time";
      }
    }
    EXPECT_EQ(View().sellButton->gameObject().activeSelf(), c.sell) << c.kind;
    // The first sprite belongs to selling a finished building, the second to cancelling a
    // construction.
    EXPECT_EQ(View().sellButtonPicture->sprite, View().sellButtonSprites[c.phase == B_SaveData::Done ? 0 : 1]) << c.kind;
    EXPECT_EQ(View().tileButton->gameObject().activeSelf(), c.tile) << c.kind;
    EXPECT_EQ(page->backgroundPanel->activeSelf(), c.backdrop) << c.kind;
    EXPECT_EQ(page->infoButton->activeSelf(), c.type == PanelType::Castle) << c.kind << ": the castle's info text";
    EXPECT_FALSE(MouseInfo::canDragg) << c.kind << ": the camera stays while the page is open";
    const std::string& clip = c.phase == B_SaveData::Done ? b.onInteract : b.onInteractConstruction;
    ASSERT_TRUE(page->audioSource->clip()) << c.kind;
    EXPECT_EQ(page->audioSource->clip(), &engine::AudioClip::Find(clip)) << c.kind << ": the building's own sound";
    page->OnClickClose();
    Settle();
    EXPECT_FALSE(BuildingPageManager::IsOpen()) << c.kind;
    EXPECT_TRUE(MouseInfo::canDragg) << c.kind;
    // The tile is cleared before the next kind is placed on the same spot.
    Tile(41).Reset();
    Step();
  }
}

TEST_F(Base_Page, AReadyProducerIsHarvestedAndOpensNothing) {
  T_Building& mill = Stored("Lumber Mill", 41, 0);
  Hold({});
  // Ten minutes at level 0, twice the five minutes' worth that makes the store ready to harvest.
  StepSeconds(600);
  ASSERT_TRUE(mill.IsButtonActive());
  mill.OnClick();
  Settle();
  EXPECT_FALSE(BuildingPageManager::IsOpen());
  // The wallet was emptied, so any wood must have come from the harvest.
  EXPECT_GT(Held(Base::Resource::Wood), 0.0f);
}

TEST_F(Base_Page, APriceTheWalletHoldsUpgradesAndARedOneDoesNothing) {
  struct Case {
    const char* what;
    void (*edit)(Base::B_StaticData&);
    Amounts held;
    bool upgrades;
  };
  // The modifiers scale the table's prices per resource, and 0 removes a price. The upgrade from
  // level 0 reads row 1, so it costs 40 wood, and with the stone modifier 50 stone as well.
  auto noStone = [](Base::B_StaticData& k) { k.modifiers = {1, 0, 0, 0, 0}; };
  auto withStone = [](Base::B_StaticData& k) { k.modifiers = {1, 0, 1, 0, 0}; };
  const Case cases[] = {
      {"a level without a stone cost, no stone held", noStone, {100, 0, 0, 0, 0}, true},
      {"a level with a stone cost, no stone held", withStone, {100, 0, 0, 0, 0}, false},
      {"a level with a stone cost, the stone held", withStone, {100, 0, 50, 0, 0}, true},
      {"wood short", noStone, {39, 0, 0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    used = 0;
    T_Building& b = Stored("Storage", 41, 0, B_SaveData::Done, c.edit);
    Hold(c.held);
    b.OnClick();
    Settle();
    page->Upgrade();
    Settle();
    Base::BuildingPanelUpgrade& sheet = *page->upgradePanel;
    ASSERT_TRUE(sheet.IsOpen()) << c.what;
    EXPECT_FALSE(page->basePanel->activeSelf()) << c.what << ": the sheet takes the page's place";
    // Levels are stored from 0 and shown from 1, so stored level 0 reads 1 and the next one 2.
    EXPECT_EQ(sheet.currentLevel->text, "Lvl. 1") << c.what;
    EXPECT_EQ(sheet.nextLevel->text, "Lvl.2") << c.what;
    EXPECT_EQ(sheet.costs.rows[2]->activeSelf(), c.edit == withStone) << c.what << ": only prices above 0 show";
    EXPECT_EQ(sheet.affordable(), c.upgrades) << c.what;
    bool red = false;
    // Only rows that are visible count, since a hidden row may still carry a colour from an
    // earlier case.
    for (const auto& a : sheet.costs.amounts) red = red || (a->gameObject().activeInHierarchy() && a->color == Base::CostRow::kShort);
    EXPECT_EQ(red, !c.upgrades) << c.what;
    // The button can be pressed even when the price is short; the refusal comes from the purchase,
    // which leaves wallet and building untouched.
    sheet.upgradeButton->Press();
    Settle();
    EXPECT_EQ(b.saveData.constructionPhase, c.upgrades ? B_SaveData::UnderConstruction : B_SaveData::Done) << c.what;
    EXPECT_EQ(Held(Base::Resource::Wood), c.held[0] - (c.upgrades ? 40.0f : 0.0f)) << c.what;
    if (c.upgrades) {
      EXPECT_FALSE(sheet.IsOpen()) << c.what;
      EXPECT_EQ(View().shownType(), PanelType::Construction) << c.what << ": the page follows the construction";
      EXPECT_TRUE(page->basePanel->activeSelf()) << c.what;
    } else {
      EXPECT_TRUE(sheet.IsOpen()) << c.what << ": the sheet stays for the player to see what is short";
    }
    page->Close();
    Tile(41).Reset();
    Step();
  }
}

TEST_F(Base_Page, AnUpgradeWaitsForTheCastleALevelAbove) {
  T_Building& storage = Stored("Storage", 41, 1);
  Hold({1000, 1000, 1000, 1000, 0});
  storage.OnClick();
  Settle();
  page->Upgrade();
  Settle();
  Base::BuildingPanelUpgrade& sheet = *page->upgradePanel;
  EXPECT_FALSE(sheet.gateOpen());
  EXPECT_TRUE(sheet.locked->activeSelf());
  EXPECT_FALSE(sheet.unlocked->activeSelf());
  // The storage wants stored level 2, which needs a castle at stored level 1; counted from 1, that
  // is the 2 in the label.
  EXPECT_EQ(sheet.lockedText->text, "Castle Level 2") << "no castle: it opens at level 2";
  EXPECT_FALSE(sheet.upgradeButton->interactable());
  // Called past the disabled button, so the sheet itself has to refuse although the wallet could
  // pay.
  sheet.Upgrade();
  EXPECT_EQ(storage.saveData.constructionPhase, B_SaveData::Done);
  // The close button closes the sheet first, then the page.
  page->OnClickClose();
  Settle();
  EXPECT_FALSE(sheet.IsOpen());
  EXPECT_TRUE(BuildingPageManager::IsOpen());
  page->OnClickClose();
  Settle();
  EXPECT_FALSE(BuildingPageManager::IsOpen());
}

TEST_F(Base_Page, TheCastleSheetNamesTheWorldItsNextLevelWaitsFor) {
  struct Case {
    int level;
    int zone;  // world progress reached
    bool open;
    const char* label;
  };
  // The label names the world behind the gate, counted from 1: the gate of 103 reads World 4, that
  // of 99 reads Prestige and that of 0 reads World 1. Zone -1 is the one progress that keeps a
  // castle at level 1 waiting.
  const Case cases[] = {{8, 3, false, "World 4"}, {7, 3, false, "Prestige"}, {1, 0, true, ""}, {1, -1, false, "World 1"}};
  for (const Case& c : cases) {
    Base::UIManager::ProgressData().currentZone = c.zone;
    T_Building& castle = Stored("Castle", 40, c.level);
    used = 0;
    castle.OnClick();
    Settle();
    page->Upgrade();
    Settle();
    Base::BuildingPanelUpgradeCastle& sheet = *page->upgradePanelCastle;
    ASSERT_TRUE(sheet.IsOpen()) << c.level;
    EXPECT_FALSE(page->upgradePanel->IsOpen()) << c.level;
    EXPECT_EQ(sheet.gateOpen(), c.open) << c.level;
    EXPECT_EQ(sheet.upgradeButton->interactable(), c.open) << c.level;
    if (!c.open) {
      // The label is compared only while the gate is closed, as an open sheet does not show it.
      EXPECT_EQ(sheet.lockedText->text, c.label) << c.level;
    }
    EXPECT_EQ(sheet.gridNow->text, std::to_string(9 + 4 * c.level)) << c.level;
    // Each castle level adds four tiles to the first nine: level 8 has 41 and offers 45.
    EXPECT_EQ(sheet.gridNext->text, std::to_string(13 + 4 * c.level)) << c.level;
    page->Close();
    castle.HardDeleteBuilding();
    Step();
  }
}

TEST_F(Base_Page, TheCastleSheetListsTheKindsItsNextLevelOpens) {
  T_Building& castle = Stored("Castle", 40, 0);
  castle.OnClick();
  page->Upgrade();
  Base::BuildingPanelUpgradeCastle& sheet = *page->upgradePanelCastle;
  const auto kinds = Base::T_Castle::GetLevelUpBuildings(1);
  // An empty list would let the loop below pass without comparing a single name.
  ASSERT_FALSE(kinds.empty());
  EXPECT_TRUE(sheet.kindsList->activeSelf());
  // Goes over all rows, so a row beyond the listed kinds must be hidden.
  for (size_t i = 0; i < Base::BuildingPanelUpgradeCastle::kKindRows; ++i) {
    EXPECT_EQ(sheet.kindRows[i]->activeSelf(), i < kinds.size()) << i;
    if (i < kinds.size()) {
      EXPECT_EQ(sheet.kindNames[i]->text, kinds[i]->name());
    }
  }
  EXPECT_EQ(sheet.damageNow->text, "+0%");
  // From level 0 to 1 the damage factor goes from 1 to 1.2 and the hero points' factor from 1 to
  // 1.1; the sheet shows the part above 1.
  EXPECT_EQ(sheet.damageNext->text, "+20%");
  EXPECT_EQ(sheet.heroPointsNext->text, "+10%");
}

TEST_F(Base_Page, SellingAndCancellingAskWithWhatComesBack) {
  struct Case {
    const char* what;
    int level, phase;
    const char* question;
    int shownWood;  // the confirmation's amount
    bool yes;
    float woodAfter;  // from 0
    bool stays;
  };
  // Selling returns half of the last level's price: row 2 costs 100, so 50 comes back. Cancelling
  // returns the full price of the level under way: 15 from row 0 for a first construction, 100
  // from row 2 for an upgrade from level 1. A cancelled upgrade leaves the building standing, a
  // cancelled first construction does not.
  const Case cases[] = {
      {"a finished storage, sold", 2, B_SaveData::Done, "Sell?", 50, true, 50, false},  // half of row 2
      {"a finished storage, kept", 2, B_SaveData::Done, "Sell?", 50, false, 0, true},
      {"a first construction, cancelled", -1, B_SaveData::UnderConstruction, "Cancel?", 15, true, 15, false},
      {"an upgrade, cancelled", 1, B_SaveData::UnderConstruction, "Cancel?", 100, true, 100, true},
  };
  for (const Case& c : cases) {
    used = 0;
    T_Building& b = Stored("Storage", 41, c.level, c.phase, [](Base::B_StaticData& k) { k.modifiers = {1, 0, 0, 0, 0}; });
    // The start level tells the first construction, at -1, from a building that already stood.
    b.saveData.startLevel = c.level == -1 ? -1 : 0;
    Hold({});
    b.OnClick();
    Settle();
    page->Sell();
    Settle();
    Base::BuildingPageConfirm& confirm = *page->confirmPage;
    ASSERT_TRUE(confirm.IsOpen()) << c.what;
    EXPECT_FALSE(page->basePanel->activeSelf()) << c.what;
    EXPECT_EQ(confirm.text->text, c.question) << c.what;
    // The amount is shown before the answer and must match what the wallet gains after a yes.
    EXPECT_EQ(confirm.costs.amounts[0]->text, std::to_string(c.shownWood)) << c.what;
    for (int r = 1; r < Base::CostRow::kCosts; ++r) EXPECT_FALSE(confirm.costs.rows[static_cast<size_t>(r)]->activeSelf()) << c.what;
    if (c.yes) {
      confirm.Yes();
    } else {
      confirm.No();
    }
    Settle();
    EXPECT_FALSE(confirm.IsOpen()) << c.what;
    EXPECT_EQ(Held(Base::Resource::Wood), c.woodAfter) << c.what;
    EXPECT_EQ(static_cast<bool>(Tile(41).building), c.stays) << c.what;
    EXPECT_EQ(BuildingPageManager::IsOpen(), !c.yes) << c.what << ": a no returns to the page, a yes closes it";
    if (!c.yes) {
      EXPECT_TRUE(page->basePanel->activeSelf()) << c.what;
    }
    page->Close();
    Tile(41).Reset();
    Step();
  }
}

TEST_F(Base_Page, FinishingIsFreeUnderHalfAnHourAndTheAdCutIsOfferedAbove) {
  struct Case {
    int minutes;
    float gems;
    const char* label;
    bool ad, finishes;
    float gemsAfter;
  };
  // The price goes by the minutes shown: 29 is free, 31 costs 7 gems. With 10 gems 3 remain; with
  // 6 nothing is charged and the construction continues.
  const Case cases[] = {
      {29, 0, "Finish Construction - 0", false, true, 0},
      {31, 10, "Finish Construction - 7", true, true, 3},
      {31, 6, "Finish Construction - 7", true, false, 6},
  };
  for (const Case& c : cases) {
    T_Building& b = Building(c.minutes);
    Hold({0, 0, 0, 0, c.gems});
    b.OnClick();
    Settle();
    ASSERT_EQ(View().shownType(), PanelType::Construction) << c.minutes;
    Base::BuildingPanelConstruction& section = *View().construction;
    EXPECT_EQ(section.finishLabel->text, c.label) << c.minutes;
    EXPECT_EQ(section.adButton->activeSelf(), c.ad) << c.minutes;
    EXPECT_EQ(page->GetGemAmount(), c.minutes < 30 ? 0 : 7) << c.minutes;
    EXPECT_FALSE(View().upgradeButton->gameObject().activeSelf()) << c.minutes << ": no upgrade on top of one under way";
    page->FinishConstruction();
    Settle();
    // Finishing ends in WaitingForTap rather than Done; the building still needs the player's tap
    // to take its new level.
    EXPECT_EQ(b.saveData.constructionPhase, c.finishes ? B_SaveData::WaitingForTap : B_SaveData::UnderConstruction)
        << c.minutes;
    EXPECT_EQ(Held(Base::Resource::Gem), c.gemsAfter) << c.minutes;
    EXPECT_EQ(BuildingPageManager::IsOpen(), !c.finishes) << c.minutes;
    page->Close();
    Tile(41).Reset();
    Step();
  }
}

TEST_F(Base_Page, TheConstructionViewFollowsTheClockWhileOpen) {
  T_Building& b = Building(31);
  Hold({0, 0, 0, 0, 10});
  b.OnClick();
  Settle();
  Base::BuildingPanelConstruction& section = *View().construction;
  StepSeconds(60.0, 0.25);
  // 30.5 minutes less one leaves 29.5, which still reads 30 and costs 6 gems. The free finish
  // therefore starts when the display drops to 29, not when the true time passes the half hour.
  EXPECT_EQ(section.timeLabel->text, "30 minutes remaining...");
  EXPECT_EQ(section.finishLabel->text, "Finish Construction - 6");
  StepSeconds(60.0, 0.25);
  EXPECT_EQ(section.finishLabel->text, "Finish Construction - 0") << "under half an hour it is free";
  EXPECT_FALSE(section.adButton->activeSelf());
  // Less than 29 minutes are left, so this runs the construction to its end with the page still
  // open.
  StepSeconds(29 * 60.0, 0.25);
  ASSERT_EQ(b.saveData.constructionPhase, B_SaveData::WaitingForTap);
  page->FinishConstruction();
  Settle();
  // Being ready, the construction has nothing left to buy, so the ten gems must all remain.
  EXPECT_FALSE(BuildingPageManager::IsOpen()) << "a finished construction closes the page without a charge";
  EXPECT_EQ(Held(Base::Resource::Gem), 10.0f);
}

TEST_F(Base_Page, OnlyAnAdThatPaysCutsTheTime) {
  platform::FakeServices fakes = platform::FakeServices::Install();
  // Set right after installing, so TeardDown removes the services even when an assertion below
  // ends the test early.
  servicesInstalled = true;
  engine::GameObject::Create("Run clock").AddComponent<TimeScaleManager>();
  AdsManager::Init();
  // Lets the first ad load; the test cannot go on without one, hence the assertion.
  StepSeconds(0.2);
  ASSERT_TRUE(AdsManager::inst && AdsManager::inst->rewardedAd);
  using Outcome = platform::FakeAdScreen::Outcome;
  struct Case {
    const char* what;
    Outcome outcome;
    bool paid;
  };
  const Case cases[] = {{"closed before the reward", Outcome::CloseEarly, false},
                        {"failed to show", Outcome::FailToShow, false},
                        {"watched", Outcome::Reward, true}};
  for (const Case& c : cases) {
    // The outcome is chosen before the ad is shown, as the screen acts on it while the following
    // second runs.
    fakes.ads->screen->outcome = c.outcome;
    T_Building& b = Building(90);
    b.OnClick();
    Settle();
    Base::BuildingPanelConstruction& section = *View().construction;
    ASSERT_TRUE(section.adButton->activeSelf()) << c.what;
    section.ClickOnReduceTime();
    Settle();
    Base::BuildingPanelReduceBuildingTimeAd& sheet = *section.timeCutSheet;
    ASSERT_TRUE(sheet.IsOpen()) << c.what;
    EXPECT_EQ(sheet.timeText->text, "-30m") << c.what;
    // The seconds already done are kept here, so the cut can be measured apart from the time that
    // passes by itself.
    const float done = b.saveData.constructionTime;
    sheet.WatchAd();
    StepSeconds(1.0);
    EXPECT_EQ(b.saveData.hasUsedAdReduction, c.paid) << c.what;
    if (c.paid) {
      // The cut adds to the seconds done: 30 * 60 for the reward plus 1 for the second stepped,
      // 1801 in all.
      EXPECT_NEAR(b.saveData.constructionTime - done, 30 * 60 + 1.0f, 0.1f) << c.what << ": a third of 90 minutes";
      EXPECT_FALSE(sheet.IsOpen()) << c.what;
      // 89.5 minutes less 30 leaves 59.5, shown as 60.
      EXPECT_EQ(section.minutesShown(), 60) << c.what << ": the section shows the new time";
      EXPECT_FALSE(section.adButton->activeSelf()) << c.what << ": once per construction";
    } else {
      EXPECT_NEAR(b.saveData.constructionTime - done, 1.0f, 0.1f) << c.what << ": only the second that passed";
      EXPECT_TRUE(sheet.IsOpen()) << c.what << ": the offer stays";
      sheet.Close();
    }
    Settle();
    page->Close();
    Tile(41).Reset();
    Step();
    StepSeconds(0.2);  // the next ad loads
  }
}

TEST_F(Base_Page, ThePowerBoostIsSoldForTheCastlesLevelOnlyWhileNoneRuns) {
  BoostManager::Create();
  T_Building& castle = Stored("Castle", 40, 1);
  Base::ResourceAmounts price{};
  // Offset 0 asks for the price at the castle's present level, the one the boost is sold for.
  castle.costManager->GetCosts(0, price);
  // With a wood price of 0 the first step could not be one short.
  ASSERT_GT(price[0], 0);
  const float wood = static_cast<float>(price[0]);
  struct Step_ {
    const char* what;
    float held;
    bool canBuy, bought;
  };
  // The steps share one castle and one boost, so their order matters: the purchase in the second
  // is what runs in the third. Being short of wood does not change the description, which tells
  // only whether a boost runs.
  const Step_ steps[] = {{"short of wood", wood - 1, true, false}, {"paid", wood, true, true}, {"while it runs", wood, false, false}};
  for (const Step_& s : steps) {
    Hold({s.held, 1000, 1000, 1000, 0});
    const Boost* before = BoostManager::GetCurrentActiveBoost(BoostManager::BoostType::Power);
    // The time is copied, because the pointer refers to a boost the purchase may change.
    const float timeBefore = before ? before->timeLeft : 0;
    castle.OnClick();
    Settle();
    View().castle->OpenBoost();
    Settle();
    Base::BuildingPanelCastleBoostPanel& sheet = *View().castle->boostSheet;
    ASSERT_TRUE(sheet.IsOpen()) << s.what;
    EXPECT_FALSE(page->basePanel->activeSelf()) << s.what;
    EXPECT_EQ(sheet.descriptionCanBuy->activeSelf(), s.canBuy) << s.what;
    EXPECT_EQ(sheet.descriptionCantBuy->activeSelf(), !s.canBuy) << s.what;
    EXPECT_EQ(sheet.buyButton->gameObject().activeSelf(), s.canBuy) << s.what;
    // Called directly, so in the third step the sheet must refuse even though its button is
    // hidden.
    sheet.PurchaseBoost();
    Settle();
    const Boost* after = BoostManager::GetCurrentActiveBoost(BoostManager::BoostType::Power);
    EXPECT_EQ(Held(Base::Resource::Wood), s.held - (s.bought ? wood : 0.0f)) << s.what;
    if (s.bought) {
      ASSERT_TRUE(after) << s.what;
      EXPECT_EQ(after->amount, 1.25f);
      // A full day in seconds. The comparison is exact, so the boost's time must not have run
      // during the half second of settling.
      EXPECT_EQ(after->timeLeft, 86400.0f);
      EXPECT_FALSE(sheet.IsOpen()) << s.what;
      EXPECT_TRUE(page->basePanel->activeSelf()) << s.what << ": the page is back";
    } else {
      EXPECT_EQ(after ? after->timeLeft : 0, timeBefore) << s.what << ": nothing added";
      EXPECT_TRUE(sheet.IsOpen()) << s.what;
    }
    page->OnClickClose();
    Settle();
    EXPECT_FALSE(sheet.IsOpen()) << s.what << ": the sheet goes with the castle's page";
  }
}

}  // namespace

namespace {

using D = engine::Input::Driver;

// The page played through the pointer as a player does: a 1920 x 1080 screen, the camera on
// (0, 0) at size 6 (90 pixels a world unit).
class Base_PagePlay : public Base_Page {
 protected:
  void SetUp() override {
    // The page and the camp are built first; the screen, the interface system and the camera are
    // then added for the touches.
    Base_Page::SetUp();
    engine::Screen::Driver::SetSize(1920, 1080);
    engine::UISystem::Get();
    engine::GameObject& go = engine::GameObject::Create("Camera");
    go.SetTag("MainCamera");
    go.transform().SetPosition({0, 0, -10});
    // Size 6 is half the visible height: 12 units over 1080 pixels make the 90 pixels a unit that
    // OnTile counts with.
    go.AddComponent<engine::Camera>().SetOrthographicSize(6);
    // The controller turns a drag into a camera move, which the pan test needs.
    auto& controller = go.AddComponent<WorldCameraController>();
    controller.baseSpeed = 8;
    controller.SetBounds({engine::Vector2{-10, -10}, engine::Vector2{10, 10}},
                         {engine::Vector2{-12, -12}, engine::Vector2{12, 12}}, true);
  }
  void TearDown() override {
    // The screen size is shared by the process, so it is reset before the rest is taken down.
    engine::Screen::Driver::Reset();
    Base_Page::TearDown();
  }
  static engine::Vector2 OnTile(int index) {
    // Tiles lie in rows of nine with tile 40 in the middle of the screen. Tile 41 is column 5 of
    // row 4, one to the right: (1050, 540). Higher rows lie at a lower y.
    return {960.0f + static_cast<float>(index % 9 - 4) * 90.0f, 540.0f + static_cast<float>(4 - index / 9) * 90.0f};
  }
  void TapAt(engine::Vector2 at) {
    D::TouchDown(1, at);
    // The step between down and up puts press and release in separate frames, as with a real
    // finger.
    Step();
    D::TouchUp(1, at);
    Step();
  }
  // A tap on the middle of an interface object.
  void TapOn(const engine::Component& c) {
    // The position of an interface object is used as screen pixels without conversion.
    const engine::Vector3 p = c.transform().position();
    TapAt({p.x, p.y});
  }
};

TEST_F(Base_PagePlay, TapAProducerUpgradeItWaitAndTapToFinish) {
  // The mill has just been loaded with an empty store, so the first tap opens its page instead of
  // harvesting.
  T_Building& mill = Stored("Lumber Mill", 41, 0);
  Hold({1000, 1000, 1000, 1000, 0});
  TapAt(OnTile(41));
  Settle();
  ASSERT_TRUE(BuildingPageManager::IsOpen()) << "the tap opens the mill's page";
  ASSERT_EQ(View().shownType(), PanelType::Resource);
  TapOn(*View().upgradeButton);
  Settle();
  Base::BuildingPanelUpgrade& sheet = *page->upgradePanel;
  ASSERT_TRUE(sheet.IsOpen()) << "the page's upgrade button opens the sheet";
  TapOn(*sheet.upgradeButton);
  Settle();
  ASSERT_EQ(mill.saveData.constructionPhase, B_SaveData::UnderConstruction) << "the sheet's button starts the upgrade";
  EXPECT_EQ(View().shownType(), PanelType::Construction);
  // The shown minutes are rounded up, so waiting that many full minutes below is enough to end the
  // construction.
  const int minutes = View().construction->minutesShown();
  EXPECT_EQ(minutes, mill.constructor->MinutesRemaining());
  EXPECT_GT(minutes, 0);
  TapAt({1800, 1000});  // the dimmed camp above the page
  Settle();
  EXPECT_FALSE(BuildingPageManager::IsOpen()) << "a tap beside the page closes it";

  // The clock runs the construction out; the floating button waits for the tap.
  StepSeconds(minutes * 60.0, 0.25);
  ASSERT_EQ(mill.saveData.constructionPhase, B_SaveData::WaitingForTap);
  // Time alone does not raise the level; that happens with the tap.
  EXPECT_EQ(mill.saveData.level, 0);
  TapAt(OnTile(41));
  EXPECT_EQ(mill.saveData.level, 1) << "the tap finishes it";
  EXPECT_EQ(mill.saveData.constructionPhase, B_SaveData::Done);
  EXPECT_FALSE(BuildingPageManager::IsOpen()) << "the finishing tap opens no page";
}

TEST_F(Base_PagePlay, APanOverABuildingOpensNoPage) {
  Stored("Storage", 41, 0);
  const engine::Vector2 from = OnTile(41);
  D::TouchDown(1, from);
  Step();
  // Out and back: the finger lifts over the building it went down on.
  for (float dx : {60.0f, 120.0f, 180.0f, 120.0f, 60.0f, 0.0f}) {
    D::TouchMove(1, from + engine::Vector2{dx, 0});
    Step();
  }
  // The finger lifts exactly where it went down, so comparing the two ends would call this a tap.
  // The 180 pixels covered in between, two tiles' width, have to be remembered.
  D::TouchUp(1, from);
  Step();
  EXPECT_FALSE(BuildingPageManager::IsOpen()) << "a pan is no tap";
}

}  // namespace
