/*
 * Drives the talent page with small made-up trees, then with the authored heroes, and checks
 * states, arrows, points, picking, reset and closing. Hero builds a character from a list of
 * columns per tier, Show lays out its buttons, Pick goes through the info panel as a click would,
 * and StateAt reads the outcome. A button's state follows from the hero's active talents, the
 * shape of neighbouring tiers and the points available. The expected point counts rest on a hero
 * having one point less than its level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/resources/ResourceManager.h"
#include "game/heroes/Character.h"
#include "game/heroes/talentpage/TalentPage.h"
#include "game/shell/ui/ShellLayout.h"
#include "support/EngineTest.h"

namespace {

using Base::TalentButton;
using Base::TalentPage;
using A = TalentButton::ArrowState;
using S = TalentButton::State;

// A hero whose tree has the given columns per tier, at `level`, and the page on its canvas.
class Heroes_TalentTree : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    page = &TalentPage::Build(ShellLayout::BuildCanvas("Base Canvas", 0));
  }

  // Each inner list holds the filled columns of one tier: {{1}, {0, 2}} puts one talent in the
  // middle of tier 0 and two at the sides of tier 1. SortTalents has to wait until the list is
  // full, and the save data must be attached before the level is written through it.
  std::shared_ptr<Character> Hero(const std::vector<std::vector<int>>& tiers, int level) {
    auto hero = std::make_shared<Character>();
    hero->maxLevel = 30;
    hero->TalentDataName = "BobTalentData";
    for (size_t tier = 0; tier < tiers.size(); ++tier) {
      for (int col : tiers[tier]) {
        CharacterTalent t;
        t.tier = static_cast<int>(tier);
        t.index = col;
        // The info panel shows the part before the colon as the name and the rest as the
        // description, with its first letter raised.
        t.description = "Talent " + std::to_string(tier) + "-" + std::to_string(col) + ": does a thing";
        hero->talentsUnSorted.push_back(t);
      }
    }
    hero->SortTalents();
    hero->SetCharacterSaveData(std::make_shared<CharacterSaveData>("Hero"), true);
    hero->saveData->level = level;
    return hero;
  }
  // A cell without a button also reads as Disabled, so expecting Disabled does not prove that a
  // button is there.
  S StateAt(int tier, int col) const {
    TalentButton* b = page->ButtonAt(tier, col);
    return b ? b->CurrentState() : S::Disabled;
  }
  // The talent is dereferenced directly, so the cell must hold one.
  void Pick(Character& hero, int tier, int col) {
    page->ShowTalentInfo(*hero.GetTalent(tier, col));
    page->info->OnClick();
  }
  Base::ResourceManager& Wallet(float gems) {
    auto& w = engine::GameObject::Create("Wallet").AddComponent<Base::ResourceManager>();
    w.resourceAmounts[static_cast<size_t>(Base::ResourceIndex(Base::Resource::Gem))] = gems;
    return w;
  }

  TalentPage* page = nullptr;
};

TEST_F(Heroes_TalentTree, ArrowsFollowTheSizesOfATierAndTheNext) {
  auto hero = Hero({{1}, {0, 1, 2}, {0, 2}, {1}}, 2);
  page->Show(hero);
  // A lone talent before a tier of three points everywhere, three before two point straight down,
  // two before one point inwards, and a tier with nothing after it has no arrows. Cell (1,1)
  // points down although tier 2 has no column 1: the sizes decide, not the cells.
  const struct {
    int tier, col;
    A arrows;
  } cases[] = {{0, 1, A::All},   {1, 0, A::Down}, {1, 1, A::Down}, {1, 2, A::Down},
               {2, 0, A::Right}, {2, 2, A::Left}, {3, 1, A::None}};
  for (const auto& c : cases) {
    EXPECT_EQ(page->GetArrowState(c.tier, c.col), c.arrows) << c.tier << "," << c.col;
  }
  EXPECT_EQ(page->GetArrowState(6, 1), A::None) << "the last tier";
  TalentButton* top = page->ButtonAt(0, 1);
  EXPECT_TRUE(top->arrowLeft->gameObject().activeSelf() && top->arrowDown->gameObject().activeSelf() &&
              top->arrowRight->gameObject().activeSelf());
  TalentButton* left = page->ButtonAt(2, 0);
  EXPECT_TRUE(left->arrowRight->gameObject().activeSelf());
  EXPECT_FALSE(left->arrowLeft->gameObject().activeSelf() || left->arrowDown->gameObject().activeSelf());
  EXPECT_EQ(page->rowAmounts, (std::array<int, 7>{1, 3, 2, 1, 0, 0, 0}));
  EXPECT_EQ(page->trashBin.size(), 4u + 7u) << "four rows and seven buttons; the empty fifth row is gone";
}

TEST_F(Heroes_TalentTree, APickOpensTheNextTierByItsShape) {
  auto hero = Hero({{1}, {0, 1, 2}, {0, 1, 2}, {0, 2}, {1}}, 10);
  page->Show(hero);
  EXPECT_EQ(StateAt(0, 1), S::Enabled) << "tier 0 is always open";
  for (int col = 0; col < 3; ++col) EXPECT_EQ(StateAt(1, col), S::Disabled);

  Pick(*hero, 0, 1);
  EXPECT_EQ(StateAt(0, 1), S::Acitve);
  for (int col = 0; col < 3; ++col) EXPECT_EQ(StateAt(1, col), S::Enabled) << "a lone talent opens the whole tier";

  Pick(*hero, 1, 2);
  EXPECT_EQ(StateAt(2, 2), S::Enabled) << "three wide before three wide: the own column";
  EXPECT_EQ(StateAt(2, 0), S::Disabled);
  Pick(*hero, 2, 2);
  EXPECT_EQ(StateAt(3, 2), S::Enabled) << "three wide before two wide: the own column";
  EXPECT_EQ(StateAt(3, 0), S::Disabled);
  Pick(*hero, 3, 2);
  EXPECT_EQ(StateAt(4, 1), S::Enabled) << "before a lone talent: the middle column";
  // Level 10 gives nine points, and four are spent.
  EXPECT_EQ(page->unspentTalentPointText->text, "Unspent talent points: 5");
}

TEST_F(Heroes_TalentTree, PicksShowActiveOnlyWhileTheHeroHasPointsForThem) {
  auto hero = Hero({{1}, {0, 2}, {1}}, 3);  // two points
  // The picks are set before Show and without notice, so the page has to work out the states by
  // itself. The two points cover the lower tiers first, which leaves (2,1) open but unpaid.
  for (auto [tier, col] : {std::pair{0, 1}, {1, 0}, {2, 1}}) hero->GetTalent(tier, col)->SetActiveSilently(true);
  page->Show(hero);
  EXPECT_EQ(StateAt(0, 1), S::Acitve);
  EXPECT_EQ(StateAt(1, 0), S::Acitve);
  EXPECT_EQ(StateAt(2, 1), S::Enabled) << "the third pick is not paid for";
  // Enabled says that the tree has opened the talent, not that a point is left to buy it.
  EXPECT_EQ(StateAt(1, 2), S::Enabled) << "opened by the tier-0 pick";
  EXPECT_EQ(page->unspentTalentPointText->text, "Unspent talent points: 0") << "never below zero";
}

TEST_F(Heroes_TalentTree, TheNameSizeFollowsItsLength) {
  const struct {
    size_t length;
    int size;
  } cases[] = {{15, 40}, {16, 30}, {30, 30}, {31, 22}};
  // The limits are inclusive: 15 letters still get size 40, and 30 letters still get size 30.
  for (const auto& c : cases) EXPECT_EQ(Base::TalentInfo::NameFontSize(std::string(c.length, 'a')), c.size) << c.length;
}

TEST_F(Heroes_TalentTree, ThePickButtonShowsOnlyForAnEnabledTalentWithFreePoints) {
  auto poor = Hero({{1}, {1}}, 1);  // no points
  page->Show(poor);
  page->ShowTalentInfo(*poor->GetTalent(0, 1));
  EXPECT_TRUE(page->info->gameObject().activeSelf());
  EXPECT_EQ(page->info->talentName->text, "Talent 0-1");
  EXPECT_EQ(page->info->talentDescription->text, "Does a thing");
  EXPECT_FALSE(page->info->button->activeSelf()) << "no free points";

  // This hero has two points, so the state of the talent alone decides whether the button shows.
  auto rich = Hero({{1}, {1}}, 3);
  page->Show(rich);
  const struct {
    int tier;
    bool shown;
  } cases[] = {{0, true}, {1, false}};  // enabled, disabled
  for (const auto& c : cases) {
    page->ShowTalentInfo(*rich->GetTalent(c.tier, 1));
    EXPECT_EQ(page->info->button->activeSelf(), c.shown) << c.tier;
  }
  // One point is left after this pick, so the button hides because the talent is active, not for
  // lack of points.
  Pick(*rich, 0, 1);
  page->ShowTalentInfo(*rich->GetTalent(0, 1));
  EXPECT_FALSE(page->info->button->activeSelf()) << "an active talent is not picked again";
}

TEST_F(Heroes_TalentTree, APickRunsTheTalentsListenerOnceAndAFirstLoadNever) {
  auto hero = Hero({{1}, {1}}, 3);
  auto& b = engine::GameObject::Create("Button").AddComponent<TalentButton>();
  int runs = 0;
  CharacterTalent& t = *hero->GetTalent(0, 1);
  // This button is made outside the page. The second argument of SetActive marks a first load, and
  // the repeated activation below must not run the listener again.
  b.Init(t, {}, [&runs](CharacterTalent&) { ++runs; }, A::None);
  t.SetActive(true, false);
  t.SetActive(true, false);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(b.CurrentState(), S::Acitve);
  b.SetState(S::Enabled);
  EXPECT_EQ(b.CurrentState(), S::Acitve) << "an active button ignores Enabled";

  CharacterTalent& loaded = *hero->GetTalent(1, 1);
  b.Init(loaded, {}, [&runs](CharacterTalent&) { ++runs; }, A::None);
  loaded.SetActive(true, true);
  EXPECT_EQ(runs, 1) << "a first load drops the listener";
}

TEST_F(Heroes_TalentTree, AResetCostsFiftyGemsAndWithoutThemKeepsTheConfirmationOpen) {
  auto hero = Hero({{1}, {0, 2}, {1}}, 5);
  page->Show(hero);
  Pick(*hero, 0, 1);
  Pick(*hero, 1, 0);
  auto& wallet = Wallet(49.0f);
  page->ShowResetConfirmation();
  EXPECT_EQ(page->gemAmount->text, "49");
  page->Yes();
  EXPECT_TRUE(page->confirmTalentReset->gameObject().activeSelf());
  EXPECT_EQ(wallet.GetResourceAmount(Base::Resource::Gem), 49.0f);
  EXPECT_EQ(hero->GetNumberOfPickedTalents(), 2);

  // The wallet now holds 49 + 11 = 60, and the reset takes 50, which leaves 10.
  wallet.GainResource(Base::Resource::Gem, 11.0f, false);
  page->Yes();
  EXPECT_EQ(wallet.GetResourceAmount(Base::Resource::Gem), 10.0f);
  EXPECT_FALSE(page->confirmTalentReset->gameObject().activeSelf());
  EXPECT_EQ(hero->GetNumberOfPickedTalents(), 0);
  // The picks are gone at once, but the buttons are read only after a frame has passed, so that
  // the old layout can give way to the new one.
  Step();
  EXPECT_EQ(StateAt(0, 1), S::Enabled);
  EXPECT_EQ(StateAt(1, 0), S::Disabled);
  EXPECT_EQ(StateAt(1, 2), S::Disabled);
  EXPECT_EQ(page->unspentTalentPointText->text, "Unspent talent points: 4");
  EXPECT_EQ(page->trashBin.size(), 3u + 4u) << "the old rows went";
}

TEST_F(Heroes_TalentTree, ClosingHidesThePageAndDropsTheButtonsListeners) {
  auto hero = Hero({{1}, {1}}, 3);
  bool closed = false;
  page->onClosed = [&closed] { closed = true; };
  page->Show(hero);
  page->Close();
  // The checks wait for half a second of engine time, so closing may take that long before
  // onClosed runs.
  StepSeconds(0.5);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(page->IsOpen());
  EXPECT_TRUE(page->trashBin.empty());
  hero->GetTalent(0, 1)->SetActive(true, false);  // must not reach a destroyed button
  EXPECT_TRUE(hero->GetTalent(0, 1)->IsActive());
}

// Every authored talent can be reached: picking whatever is open until nothing new opens
// leaves every button of the tree active.
TEST_F(Heroes_TalentTree, EveryAuthoredTalentCanBeReached) {
  for (const char* name : {"Bertha", "Bob", "Bosse", "Brasse", "Escanor", "Lysander", "Matilda"}) {
    SCOPED_TRACE(name);
    std::shared_ptr<Character> hero = Character::Instantiate(name);
    ASSERT_TRUE(hero);
    hero->SetCharacterSaveData(std::make_shared<CharacterSaveData>(name), true);
    hero->saveData->level = hero->maxLevel;
    page->Show(hero);
    int talents = 0, tiers = 0;
    for (int tier = 0; tier < TalentPage::kTiers; ++tier) {
      for (int col = 0; col < TalentPage::kColumns; ++col) talents += hero->GetTalent(tier, col) ? 1 : 0;
      tiers += page->rowAmounts[static_cast<size_t>(tier)] > 0 ? 1 : 0;
    }
    // A hero with an empty tree would otherwise pass, because the final check skips cells without
    // a talent.
    ASSERT_GT(talents, 0);
    // Each pass picks the first open talent and the next one scans again from tier 0, because a
    // pick can open others. A picked button turns active and is not found again, so at most kTiers
    // x kColumns picks happen before a pass finds nothing and the loop ends.
    for (bool picked = true; picked;) {
      picked = false;
      for (int tier = 0; tier < TalentPage::kTiers && !picked; ++tier) {
        for (int col = 0; col < TalentPage::kColumns && !picked; ++col) {
          if (StateAt(tier, col) == S::Enabled) {
            hero->GetTalent(tier, col)->SetActive(true, false);
            picked = true;
          }
        }
      }
    }
    for (int tier = 0; tier < TalentPage::kTiers; ++tier) {
      for (int col = 0; col < TalentPage::kColumns; ++col) {
        if (hero->GetTalent(tier, col)) {
          EXPECT_EQ(StateAt(tier, col), S::Acitve) << tier << "," << col;
        }
      }
    }
    if (std::string(name) == "Lysander") {
      EXPECT_EQ(tiers, 5) << "rows 5 and 6 hold no talents";
    }
    // All heroes of the loop share one page, so the old buttons are dropped, and a frame passes,
    // before the next Show.
    page->ClearTrash();
    Step();
  }
}

}  // namespace
