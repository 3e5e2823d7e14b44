/*
 * Tests the base screen's controller: what it hands over to a run, its footer and notices, and the
 * reward shown when the castle is upgraded. The fixture builds on the camp world from BaseTest and
 * adds a fresh BoostManager and a way to set the castle's level. The managers are reached through
 * static functions and shared state, so tests must create the ones they need before calling the
 * screen, and TearDown clears the boosts and the remote version settings again.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "game/base/BaseFixture.h"
#include "game/base/BaseTimeManager.h"
#include "game/base/CastleUpgradeAnimator.h"
#include "game/base/UIManager.h"
#include "game/base/B_SaveData.h"
#include "game/base/building/T_Building.h"
#include "game/base/kinds/T_Castle.h"
#include "game/heroes/Boost.h"
#include "game/heroes/BoostManager.h"
#include "game/heroes/HeroDataManager.h"
#include "game/run/handoff/GameModeData.h"
#include "game/run/scenes/SceneLoader.h"
#include "game/shell/save/SaveClock.h"
#include "game/shell/save/SaveFile.h"
#include "game/shell/services/FirebaseManager.h"
#include "game/base/grid/GridData.h"
#include "game/heroes/Character.h"
#include "game/heroes/CharacterTalent.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/ui/ShellLayout.h"

namespace {

using Base::B_SaveData;
using Base::CastleUpgradeAnimator;
using Base::T_Castle;
using Base::UIManager;
using BT = BoostManager::BoostType;

class Base_Controller : public basetest::BaseTest {
 protected:
  void SetUp() override {
    BaseTest::SetUp();
    // Comes after the base SetUp, and TearDown undoes it before the base's own TearDown, so set-up
    // and clean-up nest.
    BoostManager::Create();
    even.modifier = {1, 1, 1, 1, 1};
  }
  void TearDown() override {
    BoostManager::inst.reset();
    FirebaseManager::Reset();
    BaseTest::TearDown();
  }
  // A finished castle at `level` (the standing one changes level).
  void Castle(int level) {
    // A castle that already stands only gets its level rewritten, so tests can call this
    // repeatedly, going up or down. The first call loads a finished one from a save record, as
    // tile 40 is still empty.
    if (Base::T_Building* standing = Tile(40).building.get()) {
      standing->saveData.level = level;
      return;
    }
    B_SaveData r("Castle", 40, 0);
    r.level = level;
    r.constructionPhase = B_SaveData::Done;
    // The tile keeps a pointer to `even`, a member of the fixture, so it stays valid until after
    // TearDown. The ground is set before the building is loaded onto it.
    Tile(40).data = &even;
    Tile(40).SetLoadedBuilding(r, Kind("Castle"), 0);
  }
  // A bare component without the canvas and settings that UIManager::Build takes; a test fills in
  // the fields it needs.
  static UIManager& Screen() { return engine::GameObject::Create("Base Screen").AddComponent<UIManager>(); }

  // Ground with every modifier at 1, so that it neither favours nor hinders a building.
  GridData even;
};

TEST_F(Base_Controller, TheRunStartsWithTheCastlesAndTheBoostsMultipliers) {
  struct Case {
    int castle;
    bool power;
    float hpAndDamage, heroPoints;
  };
  // The castle's share matches 1.2 and 1.1 to the power of its level: level 2 gives 1.44 and 1.21.
  // The power boost multiplies health and damage by 1.25, so 1.44 becomes 1.8, and leaves hero
  // points alone.
  const Case cases[] = {{0, false, 1.0f, 1.0f}, {2, false, 1.44f, 1.21f}, {2, true, 1.8f, 1.21f}, {0, true, 1.25f, 1.0f}};
  for (const Case& c : cases) {
    // Starts each case without the boost that an earlier one added.
    BoostManager::Create();
    Castle(c.castle);
    if (c.power) BoostManager::AddBoost(BT::Power, Boost(BT::Power, 1, 0));
    const UIManager::RunMods m = UIManager::RunMultipliers();
    EXPECT_FLOAT_EQ(m.hp, c.hpAndDamage) << "castle " << c.castle << " power " << c.power;
    EXPECT_FLOAT_EQ(m.damage, c.hpAndDamage) << "castle " << c.castle << " power " << c.power;
    EXPECT_FLOAT_EQ(m.heroPoints, c.heroPoints) << "castle " << c.castle << " power " << c.power;
    EXPECT_FLOAT_EQ(m.xp, 1.0f) << "no archive stands";
  }
}

TEST_F(Base_Controller, TheMapButtonBuildsTheHeroPartOnceAndASecondTapDoesNothing) {
  const std::string map(engine::EnumName(SceneLoader::Scenes::LevelSelect));
  // GoToMap loads this scene by name, so an empty one stands in when the map is not registered
  // yet.
  if (!engine::SceneManager::IsRegistered(map)) engine::SceneManager::RegisterScene(map, [](engine::Scene&) {});
  engine::GameObject::Create("Heroes").AddComponent<Base::HeroDataManager>();
  Castle(2);
  BoostManager::AddBoost(BT::Power, Boost(BT::Power, 1, 0));
  UIManager& ui = Screen();
  // A recognisable value, to show further down that the prestige points travel with the hero part.
  ui.prestiegeData.damagePoints = 3;
  SceneLoader::sceneName.clear();

  ui.GoToMap();
  ASSERT_TRUE(ui.goingToMap);
  ASSERT_TRUE(ui.heroData);
  // Kept to compare after the second tap: the same object must still be there, not an equal new
  // one.
  const auto first = ui.heroData;
  EXPECT_EQ(first->hero, Base::HeroDataManager::CurrentCharacter());
  EXPECT_FLOAT_EQ(first->damageMod, 1.8f);
  EXPECT_FLOAT_EQ(first->hpMod, 1.8f);
  EXPECT_FLOAT_EQ(first->heroPointMod, 1.21f);
  EXPECT_FLOAT_EQ(first->xpMod, 1.0f);
  ASSERT_TRUE(first->prestiegeData);
  EXPECT_EQ(first->prestiegeData->damagePoints, 3);
  EXPECT_EQ(SceneLoader::sceneName, map);

  // Cleared so that any name found after the second tap could only come from a second load.
  SceneLoader::sceneName.clear();
  ui.GoToMap();
  EXPECT_EQ(ui.heroData, first) << "the second tap builds nothing";
  EXPECT_TRUE(SceneLoader::sceneName.empty()) << "and loads nothing";
}

// The footer on the base screen: what exists opens, the rest waits disabled.
TEST_F(Base_Controller, TheFooterOpensWhatExistsAndKeepsTheRestDisabled) {
  using Base::BaseFooter::Slot;
  engine::GameObject::Create("Heroes").AddComponent<Base::HeroDataManager>();
  Settings& settings = Settings::Build(ShellLayout::BuildCanvas("Settings Canvas", 30));
  UIManager& ui = UIManager::Build(ShellLayout::BuildCanvas("Base Canvas", 0), settings);
  // Read from the registry instead of fixed, because the map button's test may have registered the
  // scene in the same process.
  const bool mapExists = engine::SceneManager::IsRegistered(engine::EnumName(SceneLoader::Scenes::LevelSelect));
  const std::pair<Slot, bool> expected[] = {{Slot::Map, mapExists},    {Slot::Heroes, true},    {Slot::Shop, false},
                                            {Slot::Quests, false},     {Slot::Settings, true},  {Slot::Archive, false},
                                            {Slot::Research, false}};
  for (const auto& [slot, open] : expected) {
    ASSERT_TRUE(ui.footer.buttons[slot]) << slot;
    EXPECT_EQ(ui.footer.buttons[slot]->interactable(), open) << "footer slot " << slot;
  }
  // Goes through the button itself, so the link from the footer to the settings page is tested
  // too.
  ui.footer.buttons[Slot::Settings]->Press();
  ASSERT_TRUE(settings.all);
  EXPECT_TRUE(settings.all->activeSelf()) << "the settings page opened";
  ASSERT_TRUE(ui.footer.root);
  EXPECT_TRUE(ui.footer.buttons[Slot::Map]->transform().IsChildOf(&ui.footer.root->transform()))
      << "every button slides away with the footer";
}

// The heroes button's mark shows while an unlocked hero has points to spend.
TEST_F(Base_Controller, TheHeroMarkShowsWhileAnUnlockedHeroHasPointsToSpend) {
  engine::GameObject::Create("Heroes").AddComponent<Base::HeroDataManager>();
  Settings& settings = Settings::Build(ShellLayout::BuildCanvas("Settings Canvas", 30));
  UIManager& ui = UIManager::Build(ShellLayout::BuildCanvas("Base Canvas", 0), settings);
  std::shared_ptr<Character> bob = Base::HeroDataManager::CurrentCharacter();
  ASSERT_TRUE(bob && bob->saveData);
  ASSERT_TRUE(ui.heroPageExclamationMark);
  struct Case {
    int level, picks;
    bool shown;
  };
  // Level L gives L - 1 points.
  for (const Case c : {Case{1, 0, false}, Case{3, 0, true}, Case{3, 1, true}, Case{3, 2, false}}) {
    bob->saveData->level = c.level;
    // The same hero serves every case, so talents picked for the last one must be cleared first.
    for (int col = 0; col < Character::kTalentCols; ++col) {
      for (int row = 0; row < Character::kTalentRows; ++row) {
        if (CharacterTalent* t = bob->GetTalent(row, col)) t->SetActiveSilently(false);
      }
    }
    // Picks the first talents in row order until the count is reached. GetTalent gives null for a
    // cell without a talent, which is passed over and not counted.
    int picked = 0;
    for (int row = 0; row < Character::kTalentRows && picked < c.picks; ++row) {
      for (int col = 0; col < Character::kTalentCols && picked < c.picks; ++col) {
        if (CharacterTalent* t = bob->GetTalent(row, col)) {
          t->SetActiveSilently(true);
          ++picked;
        }
      }
    }
    // The level was written directly and the talents set silently, so the mark is refreshed by
    // hand before it is read.
    UIManager::UpdateHeroPageExclamationMark();
    EXPECT_EQ(ui.heroPageExclamationMark->activeSelf(), c.shown) << "level " << c.level << ", " << c.picks << " picked";
  }
}

TEST_F(Base_Controller, WithoutAHeroTheMapStaysClosedAndCanBeTriedAgain) {
  UIManager& ui = Screen();
  ui.GoToMap();
  // The flag has to stay false here: once it is set, a further GoToMap does nothing, and the
  // player could not try again.
  EXPECT_FALSE(ui.goingToMap);
  EXPECT_FALSE(ui.heroData);
}

TEST_F(Base_Controller, TheSaveIsStampedWithTheClocksTimeInTheRoundTripForm) {
  Base::SaveFile file;
  engine::GameObject::Create("Time").AddComponent<Base::BaseTimeManager>().SaveData(file);
  EXPECT_EQ(file.miscSaveFile.lastLogin, SaveClock::Format(kNow));
  // The whole text must match: seven digits of fractional seconds and a closing Z for UTC.
  EXPECT_TRUE(std::regex_match(file.miscSaveFile.lastLogin, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{7}Z)")))
      << file.miscSaveFile.lastLogin;
}

TEST_F(Base_Controller, AnOutdatedVersionShowsTheUpdateNoticeOnLoad) {
  struct Case {
    bool check;
    double remote;
    bool shown;
  };
  // The game's own version lies between 0.1 and 99, so only 99 counts as newer, and it is ignored
  // when the check is off.
  const Case cases[] = {{true, 99.0, true}, {true, 0.1, false}, {false, 99.0, false}};
  for (const Case& c : cases) {
    UIManager& ui = Screen();
    engine::GameObject& page = engine::GameObject::Create("New Update");
    // Starts hidden, so a visible page can only be the work of LoadData.
    page.SetActive(false);
    ui.newUpdateAvailable = &page;
    FirebaseManager::checkGameVersion = c.check;
    FirebaseManager::gameVersion = c.remote;
    ui.LoadData(Base::SaveFile{});
    EXPECT_EQ(page.activeSelf(), c.shown) << "check " << c.check << " remote " << c.remote;
  }
}

// Adds the castle reward screen to the controller fixture. It has to be built before a test calls
// the static CastleUpgradeAnimator::Show, whose effects are then read through `screen` and the
// BoostManager.
class Base_CastleReward : public Base_Controller {
 protected:
  void SetUp() override {
    Base_Controller::SetUp();
    screen = &CastleUpgradeAnimator::Build(engine::GameObject::Create("Canvas").AddComponent<engine::RectTransform>().transform());
  }
  CastleUpgradeAnimator* screen = nullptr;
};

TEST_F(Base_CastleReward, EachCompletionAddsAFullDayOfPower) {
  CastleUpgradeAnimator::Show();
  const Boost* boost = BoostManager::GetCurrentActiveBoost(BT::Power);
  ASSERT_NE(boost, nullptr);
  EXPECT_FLOAT_EQ(boost->amount, 1.25f);
  // 86400 seconds are 24 hours.
  EXPECT_FLOAT_EQ(boost->timeLeft, 86400.0f);
  CastleUpgradeAnimator::Show();
  // Looked up again, since the second Show may have changed the list behind the first pointer.
  boost = BoostManager::GetCurrentActiveBoost(BT::Power);
  ASSERT_NE(boost, nullptr);
  EXPECT_FLOAT_EQ(boost->timeLeft, 2 * 86400.0f) << "the second extends the running one";
  EXPECT_EQ(BoostManager::inst->activeBoosts[BT::Power].size(), 1u);
}

TEST_F(Base_CastleReward, TheScreenShowsTheNewLevelsBonusesAndItsNewKinds) {
  struct Case {
    int level;
    bool panel;
    std::vector<std::string> icons;  // shown icon sprites, by slot
  };
  // Going from one icon at level 4 to two at level 2 also shows that a slot hidden earlier comes
  // back. Level 13 brings no new building, so the whole panel stays away.
  const Case cases[] = {
      {4, true, {Kind("Iron Mine").icon}},
      {2, true, {Kind("Quarry").icon, Kind("School").icon}},
      {13, false, {}},
  };
  for (const Case& c : cases) {
    Castle(c.level);
    CastleUpgradeAnimator::Show();
    ASSERT_TRUE(screen->all->activeSelf());
    EXPECT_EQ(screen->buildingsPanel->activeSelf(), c.panel) << c.level;
    if (c.panel) {
      for (size_t i = 0; i < 2; ++i) {
        engine::Image& icon = *screen->levelUpBuildings[i];
        EXPECT_EQ(icon.gameObject().activeSelf(), i < c.icons.size()) << c.level << " slot " << i;
        if (i < c.icons.size()) {
          EXPECT_EQ(icon.sprite, c.icons[i]) << c.level << " slot " << i;
        }
      }
    }
    // Nine tiles to start with and four for each castle level: 25 at level 4, 17 at level 2 and 61
    // at level 13.
    EXPECT_EQ(screen->gridAmount->text, std::to_string(9 + 4 * c.level));
    screen->Close();
  }
  Castle(2);
  CastleUpgradeAnimator::Show();
  // The same factors as in a run, 1.44 and 1.21, shown as the gain over 1.
  EXPECT_EQ(screen->healthDamage->text, "+44%");
  EXPECT_EQ(screen->heroPoint->text, "+21%");
}

TEST_F(Base_CastleReward, TheRowsRiseOneAfterAnotherThenTheScreenCanBeClosed) {
  Castle(4);
  CastleUpgradeAnimator::Show();
  const size_t rows = screen->rts.size();
  ASSERT_GE(rows, 3u);
  EXPECT_FALSE(screen->clickToClose->activeSelf());
  for (size_t i = 0; i < rows; ++i) {
    EXPECT_FLOAT_EQ(screen->groups[i]->alpha(), 0.0f);
    // Each row waits 400 below its resting height, kept in `yPoss`, and is fully transparent.
    EXPECT_FLOAT_EQ(screen->rts[i]->anchoredPosition().y, screen->yPoss[i] - 400.0f);
  }
  // Independent of the game's time scale: a paused game still shows the rows.
  engine::Time::SetTimeScale(0);
  StepSeconds(0.3);
  EXPECT_GT(screen->groups[0]->alpha(), 0.5f) << "the first row is well under way";
  EXPECT_FLOAT_EQ(screen->groups[2]->alpha(), 0.0f) << "the third starts at 0.4 s";
  // Rows start 0.2 s apart. With three rows this brings the total to 1.1 s, and the last, begun at
  // 0.4 s, has had 0.7 s to finish.
  StepSeconds(0.2 * static_cast<double>(rows) + 0.2);
  // Only EXPECT checks stand between the pause and this line; an ASSERT there could return early
  // and leave time stopped.
  engine::Time::SetTimeScale(1);
  for (size_t i = 0; i < rows; ++i) {
    EXPECT_FLOAT_EQ(screen->groups[i]->alpha(), 1.0f) << i;
    EXPECT_FLOAT_EQ(screen->rts[i]->anchoredPosition().y, screen->yPoss[i]) << i;
  }
  EXPECT_TRUE(screen->clickToClose->activeSelf());
  screen->Close();
  EXPECT_FALSE(screen->all->activeSelf());
}

}  // namespace
