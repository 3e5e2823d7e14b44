/*
 * Leads the first run through a fixed chain of texts, card offers and pauses. `state` names the
 * step that comes next, not the one on screen: Trigger and LevelUp act on it and then advance it.
 * Touches, card picks, the first drag, an enemy's death and level-ups push the chain on, each
 * heeded only in the states that expect it. Texts type themselves out in a coroutine on unscaled
 * time, since the game often stands still meanwhile. GetAllReferences must come before
 * TriggerTutorial.
 */
#include "game/run/tutorial/InGameTutorialManager.h"

#include <algorithm>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/run/camera/InGameCameraManager.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/spawner/SpawnManager.h"
#include "game/run/tutorial/TutorialOffers.h"
#include "game/skills/levelup/ShowPart.h"
#include "game/skills/levelup/UpgradeButton.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "game/skills/levelup/UpgradeManagerUI.h"

namespace {

using ShowPart::Show;
using Stage = InGameTutorialManager::TutorialStage;

constexpr const char* kBounce = "HandBounce";
constexpr const char* kCircle = "HandCirkel";
constexpr int kCardLive = 1;  // the middle card of an offer
constexpr int kFirstCard = 0;

constexpr const char* kWelcome = "Welcome to Velmora!\n\n(Touch to continue)";
constexpr const char* kEnemyLines = "You're currently\nbehind enemy lines,\nand they are fast\napproaching!";
constexpr const char* kPickArrow = "Pick the <color=#1C791E>ARROW</color> Spell\nto help defend\nyourself!";
constexpr const char* kMove =
    "Do not let the enemies\nget too close, or you\nwill take damage.\n\nTouch and drag to\nmove around!";
constexpr const char* kUpgrades =
    "All spell have multiple\n<color=#38CB29>UPGRADES</color>.\n\nThis one will give your <color=#1C791E>ARROW</color> "
    "Spell more\nprojectiles.\n\nTry it out!";
constexpr const char* kFinal =
    "That's all from me!\n\nSurvive until their\nLeader shows up, then\ndefeat them to claim\nVictory!";
constexpr const char* kExperience =
    "Defeated enemies\ndrop <color=#4AD7D7>EXPERIENCE</color>,\nmake sure to pick it up\nto become stronger!";
constexpr const char* kTimeToUpgrade = "It's time to <color=#38CB29>UPGRADE</color>\nyour <color=#1C791E>ARROW</color> spell.";
constexpr const char* kHammer =
    "This <color=#C372C2>HAMMER</color> Spell\nshares the same\n<color=#7E7E7E>PHYSICAL ELEMENT</color> as\nyour "
    "<color=#1C791E>ARROW</color>.\n\nThats a good second\npick!";
constexpr const char* kYourChoice = "Now the choice is\nyours!";
constexpr const char* kSynergy =
    "Synergies affect all\nyour spells with that\n<color=#7E7E7E>ELEMENT</color>.\n\nThis will improve both\nyour "
    "<color=#1C791E>ARROW</color> and\n<color=#C372C2>HAMMER</color>!";

const engine::Color kFade(0.05f, 0.05f, 0.05f, 1.0f);

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

void NormalOffer() { UpgradeManager::NewChoices(PlayerStaticData::Level() >= UpgradeManager::kHealFromLevel); }

// One size for the whole text, the largest that fits the box (up to the text's largest), so that
// it does not shrink as its long line types in.
void FitText(engine::Text& t, const std::string& text) {
  // The whole text is set only to measure it: best fit is switched on for one query, its result is
  // fixed as the font size, and the text is emptied again for the typing.
  t.text = text;
  t.fontSize = t.resizeTextMaxSize;
  t.resizeTextForBestFit = true;
  const int size = t.resolvedFontSize();
  t.resizeTextForBestFit = false;
  t.fontSize = size;
  t.text.clear();
}

void SetPause(bool on) { TimeScaleManager::SetTimeScale(on ? 0.0f : 1.0f, InGameTutorialManager::kPause); }

}  // namespace

void InGameTutorialManager::Awake() {
  Published::Awake();
  talkingSource = GetComponent<engine::AudioSource>();
  // Offers already filled in, even just one of the four, are kept; the asset is read only when all
  // are empty.
  if (!one.empty() || !two.empty() || !three.empty() || !four.empty()) return;
  try {
    if (const auto* offers = engine::Resources::Load<TutorialOffers>(TutorialOffers::kPath)) {
      one = TutorialOffers::Cards(offers->one);
      two = TutorialOffers::Cards(offers->two);
      three = TutorialOffers::Cards(offers->three);
      four = TutorialOffers::Cards(offers->four);
    }
  } catch (const engine::AssetError& e) {
    engine::Debug::LogError(std::string("the tutorial's offers cannot be read: ") + e.what());
  }
}

void InGameTutorialManager::GetAllReferences(std::vector<engine::Ref<UpgradeButton>> buttons,
                                             engine::Ref<engine::GameObject> text,
                                             engine::Ref<engine::GameObject> effects) {
  InGameTutorialManager* m = inst.get();
  if (!m) return;
  m->upgradeButtons = std::move(buttons);
  m->damageText = text;
  m->particles = effects;
  // Trigger sets the tutorial flag on this spawn manager, so it has to be known before the first
  // step.
  m->spawnManager = SpawnManager::inst;
}

void InGameTutorialManager::TriggerTutorial() {
  if (InGameTutorialManager* m = inst.get()) m->Trigger();
}

void InGameTutorialManager::Advance() {
  // The last stage is never left, so the cast cannot run past the end of the enum.
  if (state != Stage::Final) state = static_cast<Stage>(static_cast<int>(state) + 1);
}

// Performs the step named by `state`, then moves on by one. By the time a text is on screen,
// `state` is therefore already the following stage, which is what CloseTutorial and StartMove go
// by.
void InGameTutorialManager::Trigger() {
  engine::Ref<InGameTutorialManager> self(this);
  switch (state) {
    case Stage::StartCamera:
      inTutorial = true;
      if (spawnManager) spawnManager->inTutorial = true;
      // The game stands still from here through the welcome, the first offer and the movement
      // text, until the first drag closes that text.
      SetPause(true);
      StartCoroutine(StartCameraMovement());
      break;
    case Stage::WelcomeText:
      ShowText(kWelcome, true, true, kBounce);
      break;
    case Stage::BehindEnemyLines:
      ShowText(kEnemyLines, true, false, kBounce);
      break;
    case Stage::PickHammer:
      Offer(one);
      // The pick itself leads on to the movement text; this box has no touch-to-continue, so
      // touching it cannot skip the offer.
      SetButtonActive(kCardLive, [] { TriggerTutorial(); });
      ShowText(kPickArrow, false, false, kBounce);
      break;
    case Stage::ClickToMove:
      ShowText(kMove, false, true, kCircle);
      break;
    case Stage::UpgradeHammerAmount:
      // Only the first upgrade line: the one whose projectiles the text promises.
      SetButtonActive(kFirstCard, [self] {
        if (self) self->CloseTutorial();
      });
      ShowText(kUpgrades, true, false, kBounce);
      break;
    case Stage::Final:
      ShowText(kFinal, true, false, kBounce);
      // The tutorial flags drop as soon as the last text appears, while the pause lasts until that
      // text is closed.
      inTutorial = false;
      if (spawnManager) spawnManager->inTutorial = false;
      break;
    default:
      HideTextBox();
      break;
  }
  Advance();
}

// Takes the place of the plain level-up offer. Stages that expect a level-up show their prepared
// cards and advance; any other stage, or a run without a tutorial, gets the normal offer and
// leaves `state` alone.
void InGameTutorialManager::LevelUp() {
  InGameTutorialManager* m = inst.get();
  if (!m) {
    NormalOffer();
    return;
  }
  engine::Ref<InGameTutorialManager> self(m);
  switch (m->state) {
    case Stage::PickHammerUpgrade:
      m->Offer(m->two);
      // Picking this card goes on to the stage that lights up the first upgrade line, and hiding
      // the back button keeps the player from leaving that choice.
      m->SetButtonActive(kFirstCard, [] {
        TriggerTutorial();
        UpgradeManager::HideBackButton();
      });
      m->ShowText(kTimeToUpgrade, false, false, kBounce);
      m->Advance();
      break;
    case Stage::PickArrow:
      m->Offer(m->three);
      m->SetButtonActive(kCardLive, [self] {
        if (self) self->HideTextBox();
      });
      m->ShowText(kHammer, false, false, kBounce);
      m->Advance();
      break;
    case Stage::FreePick:
      // The cards are ordinary here and no button is restricted; only the text belongs to the
      // tutorial.
      NormalOffer();
      m->ShowText(kYourChoice, true, false, kBounce);
      m->Advance();
      break;
    case Stage::PickSynergy:
      // The talent waits for its level: an earlier arrival here is an ordinary level-up.
      if (PlayerStaticData::Level() != kSynergyLevel) {
        NormalOffer();
        break;
      }
      m->Offer(m->four);
      m->SetButtonActive(kCardLive, [] { TriggerTutorial(); });
      m->ShowText(kSynergy, false, false, kBounce);
      // This pause outlasts the pick: the card triggers the final text, and closing that one lets
      // the game run again.
      SetPause(true);
      m->Advance();
      break;
    default:
      NormalOffer();
      break;
  }
}

void InGameTutorialManager::Offer(const SkillList& cards) { UpgradeManager::NewSetChoices(cards, false, false); }

void InGameTutorialManager::StartMove() {
  InGameTutorialManager* m = inst.get();
  // touchMove is set once the movement text stands complete, so a drag made while it is still
  // typing does not close it.
  if (m && m->state == Stage::PickUpExp && m->touchMove) m->CloseTutorial();
}

// Turns the first enemy death after the movement lesson into the experience lesson and returns
// true for it. Advancing leaves PickUpExp, so later deaths return false.
bool InGameTutorialManager::OnEnemyDead(engine::Transform& orb) {
  InGameTutorialManager* m = inst.get();
  if (!InStartTutorial() || m->state != Stage::PickUpExp) return false;
  InGameCameraManager::GoToTarget(orb, kOrbZoom, kFlightTime);
  // Scaled to zero, the damage text vanishes but stays active; CloseTutorial restores the scale
  // together with the camera and the particles.
  if (m->damageText) m->damageText->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  Show(m->particles, false);
  m->ShowText(kExperience, true, false, kBounce);
  m->Advance();
  return true;
}

void InGameTutorialManager::ShowText(const std::string& text, bool clickToContinue, bool showHand,
                                     const std::string& animation) {
  currentText = text;
  hasHand = showHand;
  handAnimation = animation;
  if (engine::Text* t = tutorialText.get()) FitText(*t, text);
  Show(tutorialTextObject, true);
  Show(tutorialClickToContinue, clickToContinue);
  // The hand comes with the whole text.
  ShowHand(false);
  // The old typing must end before the new one starts, or two coroutines would write into the same
  // text field.
  StopCoroutine(typing_);
  typing_ = StartCoroutine(TextSpacer(text));
}

// Types the text letter by letter. The text is taken by value because the coroutine outlives the
// call that started it.
engine::Routine InGameTutorialManager::TextSpacer(std::string text) {
  Show(finishText, true);
  std::string shown;
  shown.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      // A short tag appears whole, so that no half-written markup shows.
      const size_t close = text.find('>', i);
      if (close != std::string::npos && close - i < static_cast<size_t>(kTagReach)) {
        // In "<color=#1C791E>" the closing bracket lies 14 characters after the opening one: those
        // 14 are copied here, i jumps to the bracket, and the shared line below adds it. The whole
        // tag thus costs a single letter's wait.
        shown.append(text, i, close - i);
        i = close;
      }
    }
    shown += text[i];
    if (tutorialText) tutorialText->text = shown;
    if (i % kTalkEvery == 0 && talkingSource) talkingSource->Play();
    // Real time is needed: under the tutorial's pause the time scale is 0 and a scaled wait would
    // never end.
    co_await engine::WaitForSecondsRealtime(kLetterTime * engine::Random::Range(1.0f - kLetterSpread, 1.0f + kLetterSpread));
  }
  // Finished by itself: nothing left to stop.
  typing_ = {};
  CompleteText();
}

// Brings the text to its finished state, whether the typing ran out or a touch cut it short.
void InGameTutorialManager::CompleteText() {
  // Set only when a touch interrupts the typing. TextSpacer empties it before calling, so the
  // coroutine does not stop itself here.
  if (typing_) {
    StopCoroutine(typing_);
    typing_ = {};
  }
  Show(finishText, false);
  // Writes the full text, as an interrupted typing has shown only part of it.
  if (tutorialText) tutorialText->text = currentText;
  ShowHand(hasHand);
  if (hasHand && hand) hand->Play(handAnimation, -1, 0.0f);
  // In this stage the text on screen is the movement lesson, so from now on a drag may close it.
  if (state == Stage::PickUpExp) touchMove = true;
}

// A first touch completes a text that is still typing, and the next one closes it. Texts without
// the continue label stay until a card or a drag ends them.
void InGameTutorialManager::TouchTextBox() {
  if (!TextBoxShown()) return;
  if (Typing()) {
    CompleteText();
  } else if (tutorialClickToContinue && tutorialClickToContinue->activeSelf()) {
    CloseTutorial();
  }
}

void InGameTutorialManager::CloseTutorial() {
  ShowHand(false);
  // The cases name the stage after the text being closed: BehindEnemyLines closes the welcome,
  // PickHammer the enemy lines, PickUpExp the movement text and PickHammerUpgrade the experience
  // text.
  switch (state) {
    case Stage::BehindEnemyLines:
    case Stage::PickHammer:
      // Trigger replaces the text in the same box, so the box is not hidden between these steps
      // and the pause goes on.
      Trigger();
      break;
    case Stage::PickUpExp:
    case Stage::Final:
      HideTextBox();
      SetPause(false);
      break;
    case Stage::PickHammerUpgrade:
      // Undoes what OnEnemyDead did for the flight to the orb.
      InGameCameraManager::GoBack(kFlightTime);
      HideTextBox();
      if (damageText) damageText->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
      Show(particles, true);
      break;
    default:
      HideTextBox();
      break;
  }
}

// Leaves one card of the offer pickable and grays out the rest. An index beyond the list grays out
// all of them; empty slots are skipped.
void InGameTutorialManager::SetButtonActive(int index, std::function<void()> action) {
  for (size_t i = 0; i < upgradeButtons.size(); ++i) {
    UpgradeButton* button = upgradeButtons[i].get();
    if (!button) continue;
    // A listener of an offer closed some other way must not fire on a later card.
    button->RemoveAllListeners();
    const bool live = static_cast<int>(i) == index;
    button->GrayOut(!live, live);
    if (live) button->AddListener(action);
  }
  if (UpgradeManager* m = UpgradeManager::inst.get(); m && m->ui) m->ui->HideRerollButton();
}

void InGameTutorialManager::HideTextBox() {
  // Typing left running would reach CompleteText later and bring the hand back over a closed box.
  if (typing_) {
    StopCoroutine(typing_);
    typing_ = {};
  }
  Show(tutorialTextObject, false);
}

void InGameTutorialManager::ShowHand(bool on) {
  if (hand) hand->gameObject().SetActive(on);
}

// Opens the run with a fade from black while the camera eases from kIntroSize to its own size,
// then triggers the welcome text. Works without a camera or a fade image, keeping the same timing.
engine::Routine InGameTutorialManager::StartCameraMovement() {
  engine::Ref<engine::Camera> cam = engine::Camera::main();
  const float size = cam ? cam->orthographicSize() : kIntroSize;
  Show(blackFade, true);
  // Unscaled time, because Trigger pauses the game just before it starts this routine.
  for (float t = 0.0f; t < kIntroTime; t += engine::Time::unscaledDeltaTime()) {
    const float a = Clamp01(t / kIntroTime);
    // Smooth at both ends: a quarter of the way in, eased is 3 x 0.0625 - 2 x 0.015625 = 0.156,
    // while the fade runs evenly and stands at 0.75.
    const float eased = 3.0f * a * a - 2.0f * a * a * a;
    if (cam) cam->SetOrthographicSize((1.0f - eased) * kIntroSize + eased * size);
    if (blackFade) blackFade->color = kFade.WithAlpha(1.0f - t / kIntroTime);
    co_await engine::NextFrame();
  }
  // The loop ends without drawing a frame at its full length, so the exact size is set here.
  if (cam) cam->SetOrthographicSize(size);
  Show(blackFade, false);
  co_await engine::WaitForSecondsRealtime(kIntroRest);
  Trigger();
}
