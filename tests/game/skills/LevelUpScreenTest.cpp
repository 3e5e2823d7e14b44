/*
 * Drives the level-up screen as a player would and checks what its cards, buttons and icons show.
 * A test hands UpgradeManager a fixed list of skills, waits for the cards to slide in, presses a
 * card or key and then looks at the widgets or the acquired skills. The cards are reused from one
 * offer to the next, so several tests look for traces of the previous offer. The last test goes
 * one level lower and reads the draw commands of a recorded frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <variant>

#include "backend/headless/HeadlessBackend.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/assets/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/skills/levelup/LevelUpScreen.h"
#include "game/skills/FinalUpgradeSkill.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/TalentSkill.h"
#include "game/skills/levelup/UIParticleEmitter.h"
#include "game/skills/levelup/UpgradeButton.h"
#include "LevelUpFixture.h"

namespace {

class Skills_LevelUpScreen : public levelup_testing::LevelUpTest {
 protected:
  UpgradeButton& Card(int i) { return *ui->buttons[static_cast<size_t>(i)]; }
  // Real seconds for the slide-in to end (the run is paused meanwhile).
  void SlideIn() { StepSeconds(UpgradeManagerUI::kSlideTime + 0.1f); }
  SkillList Neutrals() const {
    // Loaded anew on each call, yet compared by pointer in the tests, which relies on Resources
    // handing out the same object for the same path.
    return {Talent("Neutral", "Sniper"), Talent("Neutral", "Armour"), Talent("Neutral", "Overkill")};
  }
};

TEST_F(Skills_LevelUpScreen, TheFirstOfferShowsNoLevelUpTextAndCardsWaitForTheSlide) {
  UpgradeManager::NewSetChoices(Neutrals(), false, false);
  EXPECT_FALSE(ui->levelUpText->activeSelf());
  EXPECT_FALSE(ui->particles->gameObject().activeSelf());
  EXPECT_FALSE(ui->rerollButton->gameObject().activeSelf());
  EXPECT_FALSE(ui->TakesInput()) << "sliding in";
  // A press this early must not pick, or a click meant for the game would take a card the player
  // has not seen.
  ui->PressCard(0);
  EXPECT_TRUE(UpgradeManager::IsActive()) << "a click during the slide is ignored";
  SlideIn();
  EXPECT_NEAR(ui->group->anchoredPosition().y, ui->startY, 1e-3f);
  ASSERT_TRUE(ui->TakesInput());
  engine::Input::Driver::KeyDown(engine::KeyCode::Alpha2);
  // The key has to be down while a frame runs, as the screen reads it there; releasing it before
  // the step would lose the press.
  Step(1);
  engine::Input::Driver::KeyUp(engine::KeyCode::Alpha2);
  EXPECT_FALSE(UpgradeManager::IsActive()) << "key 2 took the second card";
  EXPECT_EQ(UpgradeManager::GetAllAcquiredSkills(), SkillList{Neutrals()[1]});
}

TEST_F(Skills_LevelUpScreen, AnOwnedSpellsCardOpensItsLinesAndGoBackRestoresTheOffer) {
  const SpellSkill* arrow = Arrow();
  arrow->PickSkill(true);
  arrow->PickUpgrade(0);
  arrow->PickUpgrade(0);
  experience->level = 12;
  const SkillList offer{Neutrals()[0], arrow, Neutrals()[1]};
  UpgradeManager::NewSetChoices(offer, true, false);
  EXPECT_TRUE(ui->levelUpText->activeSelf());
  // The pick itself and two upgrades make 3. The 7 is that pick plus three steps on each of the
  // two lines.
  EXPECT_EQ(Card(1).level->text, "3/7");
  EXPECT_TRUE(Card(1).upgradeArrow->activeSelf());
  SlideIn();
  // For an owned spell the first press does not pick anything; it swaps the offer for the spell's
  // upgrade lines on the same cards.
  ui->PressCard(1);
  ASSERT_TRUE(Card(1).isUpgrade);
  EXPECT_TRUE(ui->upgradeGoBackButton->activeSelf());
  EXPECT_FALSE(ui->healButton->gameObject().activeSelf());
  EXPECT_FALSE(ui->buttons[2]->gameObject().activeSelf()) << "two lines, two cards";
  EXPECT_EQ(Card(0).upgradeLevel->text, "2/3");

  ui->GoBack();
  EXPECT_EQ(ui->chosenSkills, offer);
  EXPECT_TRUE(ui->healButton->gameObject().activeSelf());
  // Compared with the stored flag, since going back has to restore the button as it was and not
  // simply show it.
  EXPECT_EQ(ui->rerollButton->gameObject().activeSelf(), ui->showRerollButton);
  EXPECT_EQ(Card(1).currentSkill, arrow);
  EXPECT_FALSE(Card(1).isUpgrade);
}

TEST_F(Skills_LevelUpScreen, AMaxedLineIsGrayAndTakesNoClick) {
  const SpellSkill* arrow = Arrow();
  arrow->PickSkill(true);
  // Three steps fill the first line, while the second stays at zero and can still be taken.
  for (int i = 0; i < 3; ++i) arrow->PickUpgrade(0);
  UpgradeManager::ShowUpgradeChoices(*arrow, false);
  SlideIn();
  EXPECT_TRUE(Card(0).upgradeGray->activeSelf());
  EXPECT_FALSE(Card(0).canInteract);
  ui->PressCard(0);
  // Both checks are needed: the click must neither raise the level past 3 nor close the screen.
  EXPECT_EQ(arrow->upgrades[0].currentLevel, 3);
  EXPECT_TRUE(UpgradeManager::IsActive());
  ui->PressCard(1);
  EXPECT_EQ(arrow->upgrades[1].currentLevel, 1);
  EXPECT_FALSE(UpgradeManager::IsActive());
}

TEST_F(Skills_LevelUpScreen, AnAddedListenerRunsOnceAfterThePick) {
  int runs = 0;
  UpgradeManager::NewSetChoices(Neutrals(), false, false);
  // Added after the offer is set up, beside the card's own pick action, which must stay in place.
  Card(0).AddListener([&] { ++runs; });
  SlideIn();
  ui->PressCard(0);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(UpgradeManager::GetAllAcquiredSkills().size(), 1u) << "the pick stays bound";
  // The same card object serves this offer, so a listener left over from the first would raise
  // `runs` to 2.
  UpgradeManager::NewSetChoices({Talent("Neutral", "Dice Roll")}, false, false);
  SlideIn();
  ui->PressCard(0);
  EXPECT_EQ(runs, 1) << "gone after its one run";
  EXPECT_EQ(UpgradeManager::GetAllAcquiredSkills().size(), 2u);
}

TEST_F(Skills_LevelUpScreen, TalentCardsShowTierTypeAndOneShadowPerLine) {
  UpgradeManager::NewSetChoices({Talent("Fire", "Flashfire")}, false, false);
  UpgradeButton& card = Card(0);
  EXPECT_TRUE(card.talentBar->gameObject().activeSelf());
  EXPECT_EQ(card.tierText->text, "Tier 2");
  EXPECT_EQ(card.typeText->text, "Fire");
  EXPECT_TRUE(card.particleEffect->playing);
  EXPECT_FALSE(ui->buttons[1]->gameObject().activeSelf()) << "one skill, one card";
  card.talentDescription->text = "one\ntwo";
  card.SetTalentData(*Talent("Fire", "Flashfire"));
  int shown = 0;
  for (const auto& s : card.shadows) shown += s->activeSelf() ? 1 : 0;
  // Compared with the text's own line count after SetTalentData, so the check holds whatever the
  // description says and however it wraps.
  EXPECT_EQ(shown, card.talentDescription->lineCount());
}

// Every name fits its card on one line: a spell's between the upgrade mark and the info badge
// in its top corners, a talent's across its card.
TEST_F(Skills_LevelUpScreen, EveryTitleFitsItsCardClearOfTheCornerBadges) {
  std::vector<const BaseSkill*> skills;
  for (const SpellSkill* spell : engine::Resources::LoadAll<SpellSkill>("Skills/Spells")) skills.push_back(spell);
  for (const TalentSkill* talent : engine::Resources::LoadAll<TalentSkill>("Skills/Talents", true)) skills.push_back(talent);
  // Guards against a wrong folder name: with no skills loaded, the loop below would pass without
  // testing anything.
  ASSERT_GT(skills.size(), 20u);
  UpgradeButton& card = Card(0);
  // Half the width free for a title, measured from the card's middle to the nearer badge, less 15.
  // With badges at -90 and 90 it would be 75, allowing a box up to 150 wide.
  const float badges = std::min(std::fabs(card.iButton->transform().localPosition().x),
                                std::fabs(card.upgradeArrow->transform().localPosition().x)) - 15.0f;
  for (const BaseSkill* skill : skills) {
    SCOPED_TRACE(skill->skillName);
    UpgradeManager::NewSetChoices({skill}, false, false);
    // The card has two title texts, and the talent bar tells which one is in use.
    const engine::Text& title = card.talentBar->gameObject().activeSelf() ? *card.talenTitel : *card.titel;
    ASSERT_EQ(title.text, skill->skillName);
    EXPECT_LE(title.layout().width, title.rectTransform().rect().width + 0.01f) << "at size " << title.fontSize;
    EXPECT_EQ(title.layout().lines.size(), 1u);
    // A talent's title runs across its card, so the badge limit applies to spells alone.
    if (&title == card.titel.get()) {
      EXPECT_LE(title.rectTransform().rect().width / 2.0f, badges) << "the title box reaches under a badge";
    }
    UpgradeManager::CloseUpgradeManager();
  }
}

// However many cards an offer has, they stand side by side round the middle.
TEST_F(Skills_LevelUpScreen, AShortOfferStandsCentred) {
  const SkillList all = Neutrals();
  for (size_t n = 1; n <= all.size(); ++n) {
    SCOPED_TRACE(n);
    UpgradeManager::NewSetChoices(SkillList(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n)), false, false);
    float sum = 0.0f;
    // The mean position is zero when the row is centred: with gap g, two cards stand at -g/2 and
    // g/2, three at -g, 0 and g.
    for (size_t i = 0; i < n; ++i) sum += Card(static_cast<int>(i)).GetComponent<engine::RectTransform>()->anchoredPosition().x;
    EXPECT_NEAR(sum / static_cast<float>(n), 0.0f, 1e-3f);
    if (n > 1) {
      EXPECT_NEAR(Card(1).GetComponent<engine::RectTransform>()->anchoredPosition().x -
                      Card(0).GetComponent<engine::RectTransform>()->anchoredPosition().x,
                  LevelUpScreen::kCardGap, 1e-3f);
    }
    UpgradeManager::CloseUpgradeManager();
  }
}

TEST_F(Skills_LevelUpScreen, TheFinalUpgradeMarksItsIconMax) {
  const SpellSkill* arrow = Arrow();
  arrow->PickSkill(true);
  EXPECT_TRUE(ui->icons[0]->gameObject().activeSelf());
  EXPECT_FALSE(ui->icons[1]->gameObject().activeSelf());
  // Alternates between the two lines, three steps each, so both are full before the final upgrade
  // is picked.
  for (int i = 0; i < 6; ++i) arrow->PickUpgrade(i % 2);
  arrow->finalUpgrade->PickSkill(true);
  EXPECT_EQ(ui->icons[0]->GetComponentInChildren<engine::Text>(true)->text, "MAX");
  EXPECT_EQ(ui->icons[0]->sprite, arrow->finalUpgrade->icon);
}

TEST_F(Skills_LevelUpScreen, AFrameOfAnOfferDrawsThreeCards) {
  backend::headless::Options options;
  options.recordFrames = true;
  // Created before the offer so that the frames of the slide-in go through it and the last one is
  // there to read.
  backend::headless::Backend backend(options);
  UpgradeManager::NewSetChoices(Neutrals(), false, false);
  SlideIn();
  std::set<std::string> titles;
  int cardFaces = 0;
  const engine::RenderFrame& frame = backend.lastFrame();
  for (const engine::DrawCommand& c : frame.commands) {
    if (const auto* t = std::get_if<engine::TextRun>(&c)) titles.insert(t->text);
    // A card face (its picture, or a plain block without one) is 300 of the 540 interface units
    // high; the shade behind is the whole screen.
    float height = -1.0f;
    // Commands of other kinds keep the height of -1 and so cannot match a card.
    if (const auto* s = std::get_if<engine::Shape>(&c)) height = s->size.y;
    if (const auto* q = std::get_if<engine::SpriteQuad>(&c)) height = q->size.y;
    // Scaled to the frame: at a height of 1080 a card face is 600 high, and anything within one
    // unit of that counts.
    if (std::abs(height - frame.height * 300.0f / 540.0f) < 1.0f) ++cardFaces;
  }
  for (const BaseSkill* card : Neutrals()) EXPECT_TRUE(titles.count(card->skillName)) << card->skillName;
  EXPECT_EQ(cardFaces, 3);
}

}  // namespace
