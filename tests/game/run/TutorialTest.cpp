/*
 * These tests play a new player's guided first run step by step and check its texts, pauses,
 * camera, hand and offers. The first fixture loads the tutorial run and drives it with touches,
 * picks and level-ups; its helpers ToFirstOffer and ToSecondLevel replay the course so that a test
 * can start in the middle. Order matters throughout: a text must have typed out before a touch
 * closes it, and an offer must have slid in before a card is pressed. The guide and the level-up
 * screen share the time scale, so a pause of either one holds the run. The second fixture leaves
 * the run out and measures only how the text box types.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/run/autoplay/AutoplayPicker.h"
#include "game/run/camera/InGameCameraManager.h"
#include "game/run/spawner/SpawnManager.h"
#include "game/run/tutorial/InGameTutorialManager.h"
#include "game/run/tutorial/TutorialOffers.h"
#include "game/run/tutorial/TutorialScreen.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/levelup/UpgradeButton.h"
#include "game/skills/levelup/UpgradeManagerSkillChooser.h"
#include "game/skills/levelup/UpgradeManagerUI.h"
#include "RunFixture.h"

namespace {

using Stage = InGameTutorialManager::TutorialStage;
using engine::Input;

// Indexed by card number, so kKeys[0] is the key for card 0.
constexpr std::array<engine::KeyCode, 3> kKeys{engine::KeyCode::Alpha1, engine::KeyCode::Alpha2, engine::KeyCode::Alpha3};

// A new player's first run, loaded the way the base camp's tutorial loads it.
class Run_Tutorial : public run_testing::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    std::string error;
    auto record = DefaultRun::CreateTutorialRecord({}, error);
    ASSERT_TRUE(record) << error;
    // The guide and the level-up screen are looked up only after this load, because the pointers
    // kept below must belong to the loaded run.
    LoadFromLauncher(record);
    ASSERT_TRUE(InGameTutorialManager::inst);
    guide = InGameTutorialManager::inst.get();
    ui = UpgradeManagerUI::inst.get();
    ASSERT_TRUE(ui);
  }

  // The guide's own entry among the time scales, not the resulting engine time scale, which other
  // pauses also affect. at() throws if the guide has no entry.
  float Pause() const { return TimeScaleManager::inst->timeScales.at(InGameTutorialManager::kPause); }
  std::string Shown() const { return guide->tutorialText ? guide->tutorialText->text : std::string(); }
  bool HandShown() const { return guide->hand && guide->hand->gameObject().activeSelf(); }
  std::string HandState() const { return guide->hand->GetCurrentAnimatorStateInfo(0).name; }
  UpgradeButton& Card(int i) const { return *ui->buttons[static_cast<size_t>(i)]; }
  // A card counts as live only if it is both visible and accepts input, so a grayed card and a
  // hidden one both give false.
  bool Live(int i) const { return Card(i).gameObject().activeSelf() && Card(i).canInteract; }
  const BaseSkill* CardSkill(int i) const { return Card(i).currentSkill; }
  static const BaseSkill* Skill(const std::string& path) { return engine::Resources::Load<BaseSkill>(path); }

  // Presses the box's button and runs one frame for the guide to react. While the text is typing
  // this completes it; afterwards it moves on, if the text can be closed by touch.
  void TouchBox() {
    guide->tutorialTextObject->GetComponent<engine::Button>()->Press();
    Step(1);
  }
  // Until the text on screen has typed out.
  void ReadText() {
    // The cap of 600 frames makes a text that never finishes fail the checks that follow instead
    // of hanging the test.
    for (int i = 0; i < 600 && guide->Typing(); ++i) Step(1);
  }
  void Drag() {
    // Down and up are at the same point: the guide's movement step ends on the touch itself, so no
    // distance is needed. The frames between let both the press and the release be seen.
    Input::Driver::TouchDown(9, {900, 500});
    Step(2);
    Input::Driver::TouchUp(9, {900, 500});
    Step(2);
  }
  // Until the offer on screen takes input (it slides in first).
  void AwaitCards() {
    // A failed ASSERT here leaves only this helper, not the test that called it, so the caller's
    // next checks still run.
    for (int i = 0; i < 120 && !ui->TakesInput(); ++i) Step(1);
    ASSERT_TRUE(ui->TakesInput());
  }
  void Pick(int card) {
    AwaitCards();
    ui->PressCard(card);
    Step(1);
  }
  void LevelUp() {
    PlayerStaticData::Player()->GetComponent<PlayerExperience>()->LevelUp();
    Step(1);
  }
  // Picks as the autoplay does until the level-up screen has closed (an owned spell's card
  // opens its upgrade lines first).
  void TakeWhatIsOffered() {
    // Normally one or two rounds are enough, a card and then possibly its upgrade line. The limit
    // of five stops a screen that refuses to close, and the ASSERT below reports it.
    for (int i = 0; i < 5 && UpgradeManager::IsActive(); ++i) {
      AwaitCards();
      AutoplayPicker::Pick(*ui);
      Step(1);
    }
    ASSERT_FALSE(UpgradeManager::IsActive());
  }
  // The offer's cards: which are live, which show the finger.
  std::vector<bool> LiveCards() const { return {Live(0), Live(1), Live(2)}; }
  std::vector<bool> Fingers() const {
    std::vector<bool> out;
    for (int i = 0; i < 3; ++i) out.push_back(Card(i).tutorialFinger->activeSelf());
    return out;
  }
  bool RerollShown() const { return ui->rerollButton->gameObject().activeSelf(); }

  // From the start to the first offer on screen.
  void ToFirstOffer() {
    // The extra 0.1 seconds steps past the end of the intro and its rest, so that the welcome text
    // is already up.
    StepSeconds(InGameTutorialManager::kIntroTime + InGameTutorialManager::kIntroRest + 0.1);
    // Two texts come before the offer. Each is read to its end first, since a touch during typing
    // would only complete the text and the course would lag one touch behind.
    ReadText();
    TouchBox();
    ReadText();
    TouchBox();
    AwaitCards();
  }
  // From the first offer on to the second level's offer.
  void ToSecondLevel() {
    ToFirstOffer();
    // Card 1 is the Arrow, the only live card of the first offer.
    Pick(1);
    // The movement text must be complete before the drag, because an earlier touch does not
    // release the run.
    ReadText();
    Drag();
    engine::GameObject& orb = engine::GameObject::Create("Orb");
    orb.transform().SetPosition({3.0f, -2.0f, 0.0f});
    // Stands in for the first enemy's death: the guide flies the camera to this orb, shows its
    // text there, and flies back after the touch. Both flights must be over before the level-up.
    InGameTutorialManager::OnEnemyDead(orb.transform());
    StepSeconds(InGameTutorialManager::kFlightTime + 0.1);
    ReadText();
    TouchBox();
    StepSeconds(InGameTutorialManager::kFlightTime + 0.1);
    // Brings the player from level 1 to level 2, which opens the Arrow's upgrade offer.
    LevelUp();
  }

  InGameTutorialManager* guide = nullptr;
  UpgradeManagerUI* ui = nullptr;
};

TEST_F(Run_Tutorial, TheIntroFadesTheCameraInAndTheTextsLeadToTheFirstOfferWithOnlyTheArrowLive) {
  // Read before any time passes, since the intro shrinks the view from here to the normal camera
  // size.
  const float size = engine::Camera::main()->orthographicSize();
  EXPECT_GT(size, 30.0f) << "the intro starts wide";
  EXPECT_TRUE(guide->blackFade->gameObject().activeSelf());
  StepSeconds(InGameTutorialManager::kIntroTime + 0.05);
  EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize(), RunScenes::kCameraSize);
  EXPECT_FALSE(guide->blackFade->gameObject().activeSelf());
  EXPECT_FALSE(guide->TextBoxShown()) << "a moment's rest first";
  StepSeconds(InGameTutorialManager::kIntroRest + 0.05);

  ASSERT_TRUE(guide->TextBoxShown());
  EXPECT_TRUE(guide->Typing());
  EXPECT_FALSE(HandShown()) << "the hand comes with the whole text";
  TouchBox();
  EXPECT_EQ(Shown(), "Welcome to Velmora!\n\n(Touch to continue)") << "a touch completes the text";
  EXPECT_TRUE(HandShown());
  EXPECT_EQ(HandState(), "HandBounce");
  TouchBox();
  EXPECT_EQ(guide->state, Stage::PickHammer);
  EXPECT_FALSE(HandShown());
  ReadText();
  EXPECT_EQ(Shown(), "You're currently\nbehind enemy lines,\nand they are fast\napproaching!");
  // The guide's own pause is already on during this text, before the offer opens.
  EXPECT_EQ(Pause(), 0.0f);
  TouchBox();

  ASSERT_TRUE(UpgradeManager::IsActive());
  EXPECT_EQ(CardSkill(0), Skill("Skills/Spells/Blazing Volley"));
  EXPECT_EQ(CardSkill(1), Skill("Skills/Spells/Arrow"));
  EXPECT_EQ(CardSkill(2), Skill("Skills/Spells/Icicle"));
  EXPECT_EQ(LiveCards(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Fingers(), (std::vector<bool>{false, true, false}));
  ReadText();
  EXPECT_EQ(Shown(), "Pick the <color=#1C791E>ARROW</color> Spell\nto help defend\nyourself!");
  // The text is complete by now, so this touch would close an ordinary text; here only picking the
  // card may.
  TouchBox();
  EXPECT_TRUE(guide->TextBoxShown()) << "no touch hint: the card is what it waits for";
}

TEST_F(Run_Tutorial, TheMovementTextHoldsTheRunUntilTheFirstTouchAfterItAndTheFirstOrbIsShown) {
  ToFirstOffer();
  Pick(1);
  EXPECT_EQ(UpgradeManager::GetAllAquiredSpells().size(), 1u);
  EXPECT_FALSE(UpgradeManager::IsActive());
  EXPECT_EQ(guide->state, Stage::PickUpExp);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the guide's pause outlasts the offer's";
  // Sent right after the text appears, while it is still typing, so it must have no effect on the
  // pause.
  Drag();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "a drag before the text is complete does not end it";
  ReadText();
  EXPECT_TRUE(HandShown());
  EXPECT_EQ(HandState(), "HandCirkel");
  Drag();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(guide->TextBoxShown());

  engine::GameObject& orb = engine::GameObject::Create("Orb");
  orb.transform().SetPosition({3.0f, -2.0f, 0.0f});
  // The return value tells whether the guide took the orb. The second call with the same orb must
  // be refused, or the camera flight would start again.
  EXPECT_TRUE(InGameTutorialManager::OnEnemyDead(orb.transform()));
  EXPECT_FALSE(InGameTutorialManager::OnEnemyDead(orb.transform())) << "only the first orb";
  StepSeconds(InGameTutorialManager::kFlightTime + 0.1);
  const engine::Camera& cam = *engine::Camera::main();
  EXPECT_FLOAT_EQ(cam.orthographicSize(), InGameTutorialManager::kOrbZoom);
  EXPECT_NEAR(cam.transform().position().x, 3.0f, 1e-3f);
  EXPECT_NEAR(cam.transform().position().y, -2.0f, 1e-3f);
  // Damage numbers are scaled to zero and particles switched off during the close-up. Both must be
  // back once the camera has returned.
  EXPECT_EQ(guide->damageText->transform().localScale().x, 0.0f);
  EXPECT_FALSE(guide->particles->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  ReadText();
  TouchBox();
  StepSeconds(InGameTutorialManager::kFlightTime + 0.1);
  EXPECT_FLOAT_EQ(cam.orthographicSize(), RunScenes::kCameraSize);
  EXPECT_EQ(guide->damageText->transform().localScale().x, 1.0f);
  EXPECT_TRUE(guide->particles->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(Run_Tutorial, TheUpgradeOfferLetsOnlyTheArrowAndItsFirstLineBeTakenWithoutRerollOrWayBack) {
  ToSecondLevel();
  ASSERT_TRUE(UpgradeManager::IsActive());
  EXPECT_EQ(CardSkill(0), Skill("Skills/Spells/Arrow"));
  EXPECT_EQ(LiveCards(), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(RerollShown()) << "a reroll would draw the fixed cards away";
  // The Arrow is already owned, so this pick does not take anything yet: it swaps the cards for
  // the spell's upgrade lines and the screen stays open.
  Pick(0);
  ASSERT_TRUE(UpgradeManager::IsActive());
  EXPECT_TRUE(Card(0).isUpgrade);
  EXPECT_EQ(LiveCards(), (std::vector<bool>{true, false, false})) << "only line 0";
  EXPECT_EQ(Fingers(), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(ui->upgradeGoBackButton->activeSelf());
  ReadText();
  EXPECT_NE(Shown().find("projectiles"), std::string::npos);
  Pick(0);
  const auto* arrow = dynamic_cast<const SpellSkill*>(Skill("Skills/Spells/Arrow"));
  // One line taken leaves the spell at level 2 but the line itself at 1, so the two counters must
  // not be compared directly.
  EXPECT_EQ(arrow->level, 2);
  EXPECT_EQ(arrow->upgrades[0].currentLevel, 1);
  EXPECT_FALSE(guide->TextBoxShown()) << "the line's pick closes the text";
  EXPECT_FALSE(UpgradeManager::IsActive());
}

TEST_F(Run_Tutorial, FreeOffersAtFourAndFiveThenTheTalentAtSixUnderAPauseAndTheRunGoesOn) {
  ToSecondLevel();
  Pick(0);
  Pick(0);
  LevelUp();
  EXPECT_EQ(CardSkill(1), Skill("Skills/Spells/Hammer"));
  EXPECT_EQ(LiveCards(), (std::vector<bool>{false, true, false}));
  Pick(1);
  EXPECT_FALSE(guide->TextBoxShown());
  for (int level : {4, 5}) {
    LevelUp();
    ASSERT_EQ(PlayerStaticData::Level(), level);
    AwaitCards();
    for (int i = 0; i < 3; ++i) {
      // A free offer may show fewer than three cards, so only the visible ones must take input.
      if (Card(i).gameObject().activeSelf()) {
        EXPECT_TRUE(Card(i).canInteract) << level << " card " << i;
      }
    }
    // The text about the free choice belongs to level 4 alone; level 5 opens its offer without
    // this step.
    if (level == 4) {
      ReadText();
      EXPECT_EQ(Shown(), "Now the choice is\nyours!");
      TouchBox();
      EXPECT_FALSE(guide->TextBoxShown());
    }
    // The guide already waits for the talent of level 6 here, and the free offers at 4 and 5 must
    // not move it on.
    EXPECT_EQ(guide->state, Stage::PickSynergy);
    TakeWhatIsOffered();
  }
  // Level 6: the fixed offer returns, with the talent on card 1 as the only live card.
  LevelUp();
  EXPECT_EQ(CardSkill(1), Skill("Skills/Talents/Physical/Sharpen"));
  EXPECT_EQ(LiveCards(), (std::vector<bool>{false, true, false}));
  Pick(1);
  EXPECT_FALSE(UpgradeManager::IsActive());
  EXPECT_EQ(guide->state, Stage::Final);
  // The guided part ends with the pick, before the final text is read. Offers and spawning are
  // therefore back to normal while the guide's last pause still holds the run.
  EXPECT_FALSE(InGameTutorialManager::InStartTutorial());
  EXPECT_FALSE(SpawnManager::inst->inTutorial);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the final text holds the run";
  ReadText();
  TouchBox();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(guide->TextBoxShown());

  LevelUp();
  EXPECT_TRUE(UpgradeManager::IsActive()) << "a normal offer";
  EXPECT_EQ(guide->state, Stage::Final);
}

TEST_F(Run_Tutorial, AGrayedCardIsNeverTakenByClickKeyAutoplayOrReroll) {
  // The upgrade offer of level 2: the Arrow live on card 0, Meteor and Chakram grayed.
  // The autoplay comes last: it takes the live card, which opens the Arrow's upgrade lines.
  const std::vector<std::pair<const char*, std::function<void(int)>>> inputs = {
      {"click", [this](int card) { Card(card).VisibleBar()->Press(); }},
      {"key", [](int card) { Input::Driver::KeyDown(kKeys[static_cast<size_t>(card)]); }},
      {"reroll", [this](int) { ui->rerollButton->Press(); }},
      {"autoplay", [this](int) { AutoplayPicker::Pick(*ui, {"Meteor", "Chakram"}); }},
  };
  ToSecondLevel();
  // Input sent while the cards slide in would be ignored anyway and would prove nothing about the
  // graying.
  AwaitCards();
  for (const auto& [name, press] : inputs) {
    for (int card : {1, 2}) {
      press(card);
      Step(2);
      // Runs for each kind of input, though only "key" pressed one down. Without the release a key
      // would stay held into the following rounds.
      Input::Driver::KeyUp(kKeys[static_cast<size_t>(card)]);
      Step(1);
      if (std::string(name) == "autoplay") {
        // The autoplay takes the one card it may: the gated offer's live one.
        EXPECT_TRUE(Card(0).isUpgrade) << name;
        // The pick has replaced the offer with the Arrow's lines, so a second round would no
        // longer test the grayed cards.
        break;
      }
      // The same skills on cards 1 and 2 show that the reroll drew nothing new, and the unchanged
      // live pattern shows that no pick went through.
      EXPECT_EQ(CardSkill(1), Skill("Skills/Spells/Meteor")) << name << " " << card;
      EXPECT_EQ(CardSkill(2), Skill("Skills/Spells/Chakram")) << name << " " << card;
      EXPECT_EQ(LiveCards(), (std::vector<bool>{true, false, false})) << name << " " << card;
    }
  }
  // The one spell is the Arrow from the first offer; opening its lines adds none.
  EXPECT_EQ(UpgradeManager::GetAllAquiredSpells().size(), 1u) << "neither Meteor nor Chakram was taken";
}

TEST_F(Run_Tutorial, ALevelUpBeforeItsStepIsANormalOffer) {
  // A level-up while the guide still waits for the first orb, and one at PickSynergy below its
  // level: both ordinary offers that leave the course where it is.
  StepSeconds(InGameTutorialManager::kIntroTime + InGameTutorialManager::kIntroRest + 0.1);
  for (Stage stage : {Stage::PickUpExp, Stage::PickSynergy}) {
    // The stage is set by hand rather than played through, so each pass tests just the check of
    // stage against level.
    guide->state = stage;
    // Clears away the offer of the previous pass, so that the second pass judges a newly opened
    // one.
    UpgradeManager::CloseUpgradeManager();
    Step(1);
    // Both passes start at level 2, so the level-up leads to 3, which is below the level 6 that
    // PickSynergy waits for.
    PlayerStaticData::Player()->GetComponent<PlayerExperience>()->level = 2;
    LevelUp();
    AwaitCards();
    EXPECT_EQ(LiveCards(), (std::vector<bool>{true, true, true})) << static_cast<int>(stage);
    EXPECT_EQ(guide->state, stage);
  }
}

TEST_F(Run_Tutorial, TalentSlotsWaitForTheEndOfTheGuidedPart) {
  bool weighted = false, neutral = false;
  // A fixed seed makes the draws below the same in every run of the test.
  engine::Random::InitState(7);
  int talents = 0;
  // A single refusal could be chance, so the draw is repeated 200 times and not one may succeed
  // during the guided part.
  for (int i = 0; i < 200; ++i) talents += UpgradeManagerSkillChooser::CanGetTalent(weighted, false, neutral) ? 1 : 0;
  EXPECT_EQ(talents, 0);
  // Only this flag changes between the two loops. The count is still 0 here, so anything above 0
  // at the end comes from the second loop.
  guide->inTutorial = false;
  for (int i = 0; i < 200; ++i) talents += UpgradeManagerSkillChooser::CanGetTalent(weighted, false, neutral) ? 1 : 0;
  EXPECT_GT(talents, 0);
}

// The text box's typing, on a guide with its screen alone.
class Run_TutorialText : public run_testing::RunTest {
 protected:
  // No tutorial run is loaded: the guide is added to an empty object and Build gives it the text
  // box, so no intro or offer disturbs the timing.
  void SetUp() override {
    RunTest::SetUp();
    guide = &engine::GameObject::Create("Guide").AddComponent<InGameTutorialManager>();
    TutorialScreen::Build(*guide);
  }
  // Real seconds until the text has typed out, and the texts shown on the way.
  double TypeOut(const std::string& text, std::vector<std::string>& seen) {
    guide->ShowText(text, true, false, "HandBounce");
    double t = 0.0;
    // ShowText puts the first piece on screen at once, so it is recorded before any time passes.
    seen = {guide->tutorialText->text};
    while (guide->Typing() && t < 10.0) {
      // Steps of one millisecond are far shorter than the roughly 20 a character takes, so each
      // change of the text is caught separately. The 10 second limit above ends a text that never
      // completes.
      Step(1, 0.001);
      t += 0.001;
      if (guide->tutorialText->text != seen.back()) seen.push_back(guide->tutorialText->text);
    }
    return t;
  }
  InGameTutorialManager* guide = nullptr;
};

TEST_F(Run_TutorialText, EachCharacterTakesAFiftiethOfASecondGiveOrTakeATenth) {
  std::vector<std::string> seen;
  const std::string text(100, 'a');
  const double t = TypeOut(text, seen);
  // One recorded text per character: none was skipped and none came together with its neighbour.
  EXPECT_EQ(seen.size(), text.size());
  // 100 characters at 0.02 seconds make 2.0 seconds, so the accepted range is 1.8 to 2.21. The
  // extra 0.01 at the top allows for the time lost to whole frames.
  EXPECT_GE(t, 100 * 0.02 * 0.9);
  EXPECT_LE(t, 100 * 0.02 * 1.1 + 0.01);
  EXPECT_FALSE(guide->finishText->activeSelf());
  EXPECT_EQ(guide->tutorialText->text, text);
}

TEST_F(Run_TutorialText, TagsUpToFifteenCharactersAppearWhole) {
  struct Case {
    std::string text;
    std::vector<std::string> steps;
  };
  // Each case lists every text seen on the way. The tag "<color=#1C791E>" has exactly fifteen
  // characters and appears in one step; one more letter passes the limit, and the last case then
  // needs sixteen steps.
  const Case cases[] = {
      {"a<color=#1C791E>b</color>", {"a", "a<color=#1C791E>", "a<color=#1C791E>b", "a<color=#1C791E>b</color>"}},
      {"<b>x", {"<b>", "<b>x"}},
      // Sixteen characters: typed one by one.
      {"<color=#1C791EF>", {"<", "<c", "<co", "<col", "<colo", "<color", "<color=", "<color=#", "<color=#1",
                            "<color=#1C", "<color=#1C7", "<color=#1C79", "<color=#1C791", "<color=#1C791E",
                            "<color=#1C791EF", "<color=#1C791EF>"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> seen;
    TypeOut(c.text, seen);
    EXPECT_EQ(seen, c.steps) << c.text;
  }
}

TEST_F(Run_TutorialText, ItTalksEveryThirdCharacterAndATouchCompletesIt) {
  int talks = 0;
  guide->ShowText(std::string(10, 'a'), true, true, "HandBounce");
  for (int i = 0; i < 1000 && guide->Typing(); ++i) {
    // Checked before the frame advances, so the sound started by ShowText for character 0 is
    // counted. Stopping it afterwards keeps one sound from being counted again in later frames.
    if (guide->talkingSource->isPlaying()) ++talks, guide->talkingSource->Stop();
    Step(1, 0.001);
  }
  EXPECT_EQ(talks, 4) << "at 0, 3, 6 and 9";

  guide->ShowText("A long text to read", true, true, "HandBounce");
  // One millisecond is too short for the 19 characters, so the touch below surely meets an
  // unfinished text.
  Step(1, 0.001);
  ASSERT_TRUE(guide->Typing());
  // Called directly instead of through the button, so no frame passes and the completed text can
  // only come from the touch.
  guide->TouchTextBox();
  EXPECT_FALSE(guide->Typing());
  EXPECT_EQ(guide->tutorialText->text, "A long text to read");
  EXPECT_TRUE(guide->hand->gameObject().activeSelf());
  EXPECT_TRUE(guide->TextBoxShown()) << "the first touch only completes it";
}

}  // namespace
