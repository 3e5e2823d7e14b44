/*
 * Tests the pause menu, its set bonus page and the spell card, using the interface that the run
 * scene builds, and then checks the game's spell and talent assets against what the card can show.
 * The first fixture takes the live singletons, and tests press keys or call the menu's methods,
 * then read which objects are active and what their texts and sprites are. Pausing works through
 * named time scale requests that are multiplied together, so the menu's own request is looked up
 * by key. Closing slides a screen out, so a test that expects it hidden waits half a second first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/endscreen/EndscreenManager.h"
#include "game/run/pause/PauseMenu.h"
#include "game/run/pause/SetBonusInfoScreen.h"
#include "game/run/spellinfo/SpellInfoScreen.h"
#include "game/run/screens/PauseScreens.h"
#include "engine/ui/RectTransform.h"
#include "game/skills/SkillData.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/skills/FinalUpgradeSkill.h"
#include "game/skills/SetBonus.h"
#include "game/skills/SetBonusManager.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/TalentSkill.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "../EnemyRunFixture.h"

namespace {

// A run with its pause menu and spell card as the run scene builds them.
class PauseTest : public run_testing::EnemyRunTest {
 protected:
  void SetUp() override {
    EnemyRunTest::SetUp();
    // An ASSERT that fails in SetUp keeps the test body from running, so the tests can use these
    // singletons without checking them again.
    ASSERT_TRUE(PauseMenu::inst && SpellInfoScreen::inst && SetBonusManager::inst);
    menu = PauseMenu::inst.get();
  }
  // A key without an entry counts as 1, the value that changes nothing. The tests can thus ask
  // whether the menu slows time without caring whether closing it removes the request or sets it
  // to 1.
  static float Request(const char* key) {
    const auto& scales = TimeScaleManager::inst->timeScales;
    const auto it = scales.find(key);
    return it == scales.end() ? 1.0f : it->second;
  }
  bool TabShown(int i) const { return menu->tabs[static_cast<size_t>(i)]->activeSelf(); }
  // The name has to match an asset in the skill folder, as the result is dereferenced at once.
  static const SpellSkill& Spell(const std::string& name) {
    return *engine::Resources::Load<SpellSkill>(std::string(SpellSkill::kFolder) + "/" + name);
  }
  static const SetBonus& Bonus(const std::string& name) {
    return *engine::Resources::Load<SetBonus>(std::string(SetBonus::kFolder) + "/" + name);
  }

  PauseMenu* menu = nullptr;
};

// Adds nothing to PauseTest; it gives these tests a suite name of their own, which TEST_F takes
// from the fixture class.
class Run_PauseMenu : public PauseTest {};

TEST_F(Run_PauseMenu, OpeningPausesAndShowsTheSetBonusTabWhateverWasOpenBefore) {
  PauseMenu::TogglePauseMenu();
  EXPECT_TRUE(menu->IsOpen());
  EXPECT_EQ(Request(PauseMenu::kPause), 0.0f);
  EXPECT_TRUE(TabShown(0));
  menu->ShowTab(3);
  EXPECT_TRUE(TabShown(3));
  EXPECT_FALSE(TabShown(0));
  // There are two shades for tabs that are not selected: with tab 3 open, tab 4 wears the darker
  // one and tab 0 the ordinary one.
  EXPECT_EQ(menu->tabImages[3]->color, menu->selectedColor);
  EXPECT_EQ(menu->tabImages[4]->color, menu->deselectColorDarker);
  EXPECT_EQ(menu->tabImages[0]->color, menu->deselectedColor);

  PauseMenu::TogglePauseMenu();
  // Time is released as soon as the menu starts to close, before the slide has finished and the
  // object is hidden.
  EXPECT_EQ(Request(PauseMenu::kPause), 1.0f);
  StepSeconds(0.5);
  EXPECT_FALSE(menu->all->activeSelf()) << "hidden once it slid out";
  // Tab 3 was open when the menu closed. Opening again must fall back to tab 0 and leave no other
  // tab showing.
  PauseMenu::TogglePauseMenu();
  for (int i = 0; i < PauseMenu::kTabs; ++i) EXPECT_EQ(TabShown(i), i == 0) << i;
  EXPECT_EQ(menu->ActiveTab(), 0);
}

TEST_F(Run_PauseMenu, EscapeOrPToggleItOverARunningRunOnly) {
  // A full press takes two steps, one with the key down and one after its release, so that
  // pressing the same key again counts as a new press.
  const auto press = [this](engine::KeyCode key) {
    engine::Input::Driver::KeyDown(key);
    Step(1);
    engine::Input::Driver::KeyUp(key);
    Step(1);
  };
  // The fixture's first choice is left open under its own pause: the keys wait for it.
  TimeScaleManager::SetTimeScale(0.0f, "some screen");
  press(engine::KeyCode::Escape);
  EXPECT_FALSE(menu->IsOpen()) << "not over another screen";
  TimeScaleManager::SetTimeScale(1.0f, "some screen");
  // The product of all requests decides whether the run is moving. If some other request still
  // held it at 0, the next press would be ignored and the test would fail for the wrong reason.
  ASSERT_GT(TimeScaleManager::Product(), 0.0f);
  press(engine::KeyCode::Escape);
  EXPECT_TRUE(menu->IsOpen());
  press(engine::KeyCode::P);
  EXPECT_FALSE(menu->IsOpen());
  press(engine::KeyCode::P);
  EXPECT_TRUE(menu->IsOpen());
}

TEST_F(Run_PauseMenu, StatLinesColourGainsNeutralAndLossesRed) {
  struct Case {
    float m;
    const char* text;
  };
  // The text is (m - 1) × 100 as a whole percentage behind a colour tag: 1.25 gives 25% and 0.9
  // gives -10% in red. Zero and values that are not a number take the neutral colour and read 0%.
  const Case cases[] = {
      {1.25f, "<color=#443329>25%"},
      {0.9f, "<color=#901F16>-10%"},
      {1.0f, "<color=#443329>0%"},
      {2.0f, "<color=#443329>100%"},
      {1.005f, "<color=#443329>0%"},  // half a percent rounds to even
      {std::numeric_limits<float>::quiet_NaN(), "<color=#443329>0%"},
  };
  for (const Case& c : cases) EXPECT_EQ(PauseMenu::ToPercent(c.m), c.text) << c.m;

  PauseMenu::TogglePauseMenu();
  menu->ShowTab(1);
  // The page is filled from the hero's current values. Damage is a factor, so an untouched 1.0
  // reads 0%, whereas the critical line shows a base chance of 10%.
  EXPECT_EQ(menu->damage->text, "<color=#443329>0%") << "a fresh hero";
  EXPECT_EQ(menu->crit->text, "<color=#443329>10%");
}

TEST_F(Run_PauseMenu, TogglesFlipTheirSettingsAndTheSpeedChangesAtOnce) {
  PauseMenu::TogglePauseMenu();
  menu->ShowTab(3);
  // The toggles flip whatever is set, so the starting value is asserted first; from the opposite
  // start the checks below would fail although the toggle worked.
  ASSERT_TRUE(InGameSettings::playMusic);
  EXPECT_TRUE(menu->music->activeSelf());
  menu->ToggleMusic();
  EXPECT_FALSE(InGameSettings::playMusic);
  EXPECT_FALSE(menu->music->activeSelf());
  menu->ToggleDamageText();
  EXPECT_FALSE(InGameSettings::showDamageText);
  menu->PerformanceMode();
  EXPECT_TRUE(InGameSettings::performanceMode);
  EXPECT_TRUE(menu->performance->activeSelf());

  ASSERT_FALSE(InGameSettings::speed100);
  EXPECT_FLOAT_EQ(TimeManager::IN_GAME_SPEED_MOD(), 1.25f);
  // The argument picks the speed instead of flipping it: true selects plain speed, so the modifier
  // drops from 1.25 to 1 and the two markers change places.
  menu->ToggleSpeed(true);
  EXPECT_FLOAT_EQ(TimeManager::IN_GAME_SPEED_MOD(), 1.0f);
  EXPECT_TRUE(menu->speed100->activeSelf());
  EXPECT_FALSE(menu->speed125->activeSelf());
}

TEST_F(Run_PauseMenu, TheLoadoutShowsMaxAndTheFinalIconForASpellInItsFinalForm) {
  const SpellSkill& arrow = Spell("Arrow");
  ASSERT_TRUE(arrow.finalUpgrade);
  ASSERT_FALSE(UpgradeManager::GetAllAcquiredSkills().empty());
  // Marks the arrow's final form as acquired before the tab is built, as the button decides
  // between a level and "MAX" while the grid is being filled.
  UpgradeManager::AddAcquiredFinalSkill(*arrow.finalUpgrade);
  PauseMenu::TogglePauseMenu();
  menu->ShowTab(4);
  menu->ShowTab(4);  // rebuilt, not added to
  // Equality with the number of acquired skills is what exposes a rebuild that leaves old buttons
  // behind: the second ShowTab would then double the count.
  ASSERT_EQ(menu->spellGrid->childCount(), static_cast<int>(UpgradeManager::GetAllAcquiredSkills().size()));
  const auto* button = menu->spellGrid->GetChild(0)->gameObject().GetComponent<PausMenuLoadoutButton>();
  ASSERT_EQ(button->skill, &arrow);
  EXPECT_EQ(button->levelText->text, "MAX");
  EXPECT_EQ(button->icon->sprite, arrow.finalUpgrade->Data().icon);
  EXPECT_FALSE(menu->synergiesText->activeSelf()) << "no talents yet";
  EXPECT_FALSE(button->tierBorder->gameObject().activeSelf());
}

TEST_F(Run_PauseMenu, SurrenderAsksThenEndsTheRunAsALoss) {
  PauseMenu::TogglePauseMenu();
  menu->Surrender();
  EXPECT_TRUE(menu->acceptSurrenderScreen->gameObject().activeSelf());
  // Declining closes the question and must leave the run going; the same call with true ends it,
  // with won left false.
  menu->AcceptSurrender(false);
  StepSeconds(0.5);
  EXPECT_FALSE(menu->acceptSurrenderScreen->gameObject().activeSelf());
  EXPECT_FALSE(EndscreenManager::inst->isGameOver);
  menu->Surrender();
  menu->AcceptSurrender(true);
  EXPECT_TRUE(EndscreenManager::inst->isGameOver);
  EXPECT_FALSE(EndscreenManager::inst->won);
}

class Run_SetBonusInfo : public PauseTest {};

TEST_F(Run_SetBonusInfo, ProgressIsTheMeanShareOfEachTypesPoints) {
  // Both types weigh the same, whatever their points. With 10 and 3 of 16 the result is (0.625 +
  // 0.1875) / 2 = 0.40625. At 40 points the first share is held at 1, which gives 0.59375 instead
  // of a value above 1.
  const SetBonus& ranger = Bonus("Ranger");  // missile and rebound, 16 each
  ASSERT_EQ(ranger.GetAmount(), 16);
  auto& values = SetBonusManager::inst->values;
  values.clear();
  values[SpellType::Missile] = 10;
  values[SpellType::Rebound] = 3;
  EXPECT_FLOAT_EQ(SetBonusInfoScreen::GetPercent(ranger), (10.0f / 16.0f + 3.0f / 16.0f) / 2.0f);
  values[SpellType::Missile] = 40;  // a type past its need counts full, no more
  EXPECT_FLOAT_EQ(SetBonusInfoScreen::GetPercent(ranger), (1.0f + 3.0f / 16.0f) / 2.0f);
}

TEST_F(Run_SetBonusInfo, TheThreeClosestInDescendingOrderTiesInAssetOrderAndSlotsFilledInTurn) {
  SetBonusManager::inst->values.clear();
  const auto none = SetBonusInfoScreen::GetMostRelevantSetBonuses();
  // Asserted because the slots are compared one by one further down, and the page has three of
  // them.
  ASSERT_EQ(none.size(), 3u);
  const auto& all = SetBonusInfoScreen::allSetBonuses;
  std::vector<const SetBonus*> firstThree;
  // Builds the expected list the slow way: walk the assets in order, skip those of type None and
  // stop at three. With all progress equal, the ranking has to keep this order, so a sort that
  // shuffles ties would fail here.
  for (const SetBonus* b : all) {
    if (b->type != SetBonus::SetBonusType::None && firstThree.size() < 3) firstThree.push_back(b);
  }
  EXPECT_EQ(none, firstThree) << "all at 0: the first three assets";

  // Eight points of one type lift Ranger to (0 + 8/16) / 2 = 0.25, so at least one bonus stands
  // above 0 and the order is no longer all ties.
  SetBonusManager::inst->values[SpellType::Rebound] = 8;
  const auto some = SetBonusInfoScreen::GetMostRelevantSetBonuses();
  for (size_t i = 1; i < some.size(); ++i) {
    EXPECT_GE(SetBonusInfoScreen::GetPercent(*some[i - 1]), SetBonusInfoScreen::GetPercent(*some[i]));
  }
  EXPECT_GT(SetBonusInfoScreen::GetPercent(*some[0]), 0.0f);

  // The menu opens on the set bonus tab and fills it then, so the values have to be in place
  // before this call.
  PauseMenu::TogglePauseMenu();
  SetBonusInfoScreen& page = *menu->setBonusInfoScreen;
  for (size_t i = 0; i < some.size(); ++i) {
    EXPECT_EQ(page.slots[i]->titel->text, some[i]->name()) << "slot " << i << " holds bonus " << i;
  }
}

TEST_F(Run_SetBonusInfo, ASlotWithoutABonusIsHidden) {
  // Replaces the list of candidates with a single bonus, which leaves two of the three slots with
  // nothing to show.
  SetBonusInfoScreen::Initialize({&Bonus("Ranger")});
  SetBonusManager::inst->values.clear();
  PauseMenu::TogglePauseMenu();
  SetBonusInfoScreen& page = *menu->setBonusInfoScreen;
  EXPECT_TRUE(page.slots[0]->gameObject().activeSelf());
  // Ranger needs two types, hence "duo", and with the values cleared its first bar reads 0 of the
  // 16 points.
  EXPECT_EQ(page.slots[0]->setBonusType->text, "duo");
  EXPECT_EQ(page.slots[0]->barAmount[0]->text, "0/16");
  EXPECT_FALSE(page.slots[1]->gameObject().activeSelf());
  EXPECT_FALSE(page.slots[2]->gameObject().activeSelf());
}

class Run_SpellInfo : public PauseTest {};

TEST_F(Run_SpellInfo, AnOwnedSpellShowsTheSecondBorderPairAnUnownedOneTheFirst) {
  SpellInfoScreen& info = *SpellInfoScreen::inst;
  const SpellSkill& owned = Spell("Arrow");
  // Owned here means a level above 0. Both levels are asserted because the card picks its border
  // sprites by that, index 0 for unowned and 1 for owned.
  ASSERT_GT(owned.level, 0);
  const SpellSkill& unowned = Spell("Meteor");
  ASSERT_EQ(unowned.level, 0);
  SpellInfoScreen::Show(unowned);
  EXPECT_TRUE(info.IsShown());
  EXPECT_TRUE(info.spellBar->activeSelf());
  EXPECT_FALSE(info.talentBar->activeSelf());
  EXPECT_EQ(info.spellBorder->sprite, info.spellBorders[0]);
  EXPECT_EQ(info.iconBorder->sprite, info.iconBorders[0]);
  EXPECT_EQ(info.titel->text, unowned.skillName);
  EXPECT_EQ(info.typeTexts[0]->text, unowned.Data().types[0]->name());
  // The card is shown again without closing it first, so Show has to overwrite the borders left by
  // the spell before.
  SpellInfoScreen::Show(owned);
  EXPECT_EQ(info.spellBorder->sprite, info.spellBorders[1]);
  EXPECT_EQ(info.iconBorder->sprite, info.iconBorders[1]);
  info.Close();
  StepSeconds(0.5);
  EXPECT_FALSE(info.IsShown());
}

TEST_F(Run_SpellInfo, ATalentShowsOneShadowPerLineOfItsDescription) {
  SpellInfoScreen& info = *SpellInfoScreen::inst;
  // Two talents in a row check that shadows are switched off as well as on when the number of
  // lines changes between them.
  for (const char* name : {"Fire/Blaze", "Fire/Watch The World Burn"}) {
    const auto* talent = engine::Resources::Load<TalentSkill>(std::string(TalentSkill::kFolder) + "/" + name);
    ASSERT_TRUE(talent) << name;
    SpellInfoScreen::Show(*talent);
    EXPECT_TRUE(info.talentBar->activeSelf());
    EXPECT_FALSE(info.spellBar->activeSelf());
    // Tiers are stored from 0 and shown from 1.
    EXPECT_EQ(info.tierText->text, "Tier " + std::to_string(talent->tier + 1));
    // The count comes from the laid-out text, wrapped lines included, so it depends on the width
    // and font size of the card. With two lines the first two shadows show and the rest are
    // hidden.
    const int lines = info.talentDescription->lineCount();
    ASSERT_GE(lines, 1);
    for (int i = 0; i < SpellInfoScreen::kShadows; ++i) {
      EXPECT_EQ(info.shadows[static_cast<size_t>(i)]->activeSelf(), i < lines) << name << " line " << i;
    }
  }
}

}  // namespace

namespace {

// Relies on the order of the SpellType enumerators: the elements come first and end with Storm. A
// new type placed before Storm would pass as an element.
bool IsElement(SpellType t) { return t <= SpellType::Storm; }
// Relies on the families lying side by side from Missile to Rebound, both ends included.
bool IsFamily(SpellType t) { return t >= SpellType::Missile && t <= SpellType::Rebound; }

// A spell's card shows two type bars: its element, then its family.
std::string CardTypesProblem(const SkillData& data) {
  // Returns an empty string when the types fit, otherwise a reason that becomes the failure text.
  // The size is checked first because the next lines index the first two entries. Further types
  // are allowed and not looked at.
  const auto& types = data.Types();
  if (types.size() < 2) return "has " + std::to_string(types.size()) + " type(s), its card shows two";
  if (!IsElement(types[0])) return "its first type is not an element";
  if (!IsFamily(types[1])) return "its second type is not a family";
  return {};
}

// Needs the game's assets but no menu or enemies, so it builds on the plain run fixture.
class Run_SpellInfoContent : public run_testing::RunTest {};

TEST_F(Run_SpellInfoContent, EveryLevelUpSpellCarriesItsElementAndFamily) {
  // Tries the helper on one bad and one good set of types first; a helper that always returned an
  // empty string would otherwise let every asset pass.
  EXPECT_NE(CardTypesProblem(SkillData::Make({SpellType::Fire})), "") << "the check catches a one-type spell";
  EXPECT_EQ(CardTypesProblem(SkillData::Make({SpellType::Fire, SpellType::Missile})), "");
  const auto spells = engine::Resources::LoadAll<SpellSkill>(SpellSkill::kFolder);
  ASSERT_FALSE(spells.empty());
  for (const SpellSkill* spell : spells) EXPECT_EQ(CardTypesProblem(spell->Data()), "") << spell->name();
}

TEST_F(Run_SpellInfoContent, EveryTalentDescriptionFitsFourLinesOnTheCard) {
  // Recreates the card's description box with the same width and font size, as those decide where
  // lines wrap. One text object serves all talents, its string being replaced in turn.
  auto& text = engine::RectTransform::Create("Description", engine::GameObject::Create("Card").transform(), {0.5f, 0.5f},
                                             {0.5f, 0.5f}, {}, {RunScreens::kInfoDescriptionWidth, 400.0f})
                   .gameObject()
                   .AddComponent<engine::Text>();
  text.fontSize = RunScreens::kInfoDescriptionSize;
  int talents = 0;
  for (const TalentSkill* talent : engine::Resources::LoadAll<TalentSkill>(TalentSkill::kFolder, true)) {
    text.text = talent->description;
    // The card has one shadow per line, so a description with more lines than kShadows would have
    // lines without one.
    EXPECT_LE(text.lineCount(), SpellInfoScreen::kShadows) << talent->name();
    ++talents;
  }
  // Guards against a loop that passes because it found few or no talents, for example after the
  // folder was moved.
  EXPECT_GT(talents, 20);
}

}  // namespace
