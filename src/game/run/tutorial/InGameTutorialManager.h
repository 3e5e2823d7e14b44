#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/EnumNames.h"
#include "game/run/helpers/Published.h"
#include "game/skills/levelup/SkillList.h"

class SpawnManager;
class UpgradeButton;

// The guide of a new player's first run, the manager of the scene "GameTutorial". It pauses
// the run at fixed moments, types short texts into its text box with a talking sound, points
// a hand, and replaces the first level-ups with fixed offers of which one card can be taken,
// until the hero owns a spell, an upgrade, a second spell and an element talent; then the run
// goes on as any other. Its texts type in real seconds, as they show over paused screens.
//
// `state` names the step that the next TriggerTutorial performs. Some names say what the
// step before asks for (PickHammer offers the Arrow): they are kept as the stages are known.
// Without a guide every static answers as a run without the tutorial scene.
class InGameTutorialManager final : public Published<InGameTutorialManager> {
 public:
  enum class TutorialStage {
    StartCamera,
    WelcomeText,
    BehindEnemyLines,
    PickHammer,
    ClickToMove,
    PickUpExp,
    PickHammerUpgrade,
    UpgradeHammerAmount,
    PickArrow,
    FreePick,
    PickSynergy,
    Final,
  };

  static constexpr const char* kPause = "Tutorial";
  static constexpr float kLetterTime = 0.02f;  // real seconds per character, times [0.9, 1.1]
  static constexpr float kLetterSpread = 0.1f;
  static constexpr int kTagReach = 15;  // a tag this long or shorter appears at once
  static constexpr int kTalkEvery = 3;  // characters
  static constexpr float kIntroTime = 2.0f;  // real seconds
  static constexpr float kIntroSize = 40.0f;  // the camera's size as the intro starts
  static constexpr float kIntroRest = 0.5f;  // real seconds between the intro and the welcome
  static constexpr float kOrbZoom = 8.0f;
  static constexpr float kFlightTime = 1.0f;  // real seconds, to the orb and back
  static constexpr int kSynergyLevel = 6;

  // Scene references (the tutorial screen's layout).
  engine::Ref<engine::Text> tutorialText;
  engine::Ref<engine::GameObject> tutorialTextObject;       // the text box
  engine::Ref<engine::GameObject> tutorialClickToContinue;  // the touch-to-continue hint
  engine::Ref<engine::GameObject> finishText;               // shown while a text types
  engine::Ref<engine::Image> blackFade;
  engine::Ref<engine::Animator> hand;
  engine::Ref<engine::AudioSource> talkingSource;  // on this object, fetched at creation

  // The fixed offers, three cards each (filled from TutorialOffers at creation when empty).
  SkillList one, two, three, four;

  // Handed over at run start.
  engine::Ref<engine::GameObject> damageText;  // the damage numbers' layer
  engine::Ref<engine::GameObject> particles;   // an effect layer
  std::vector<engine::Ref<UpgradeButton>> upgradeButtons;
  engine::Ref<SpawnManager> spawnManager;

  TutorialStage state = TutorialStage::StartCamera;
  std::string currentText;
  std::string handAnimation;
  bool hasHand = false;
  bool inTutorial = false;
  bool touchMove = false;

  // The guide exists and its guided part runs: no talent slots in the draw, level-ups go to
  // LevelUp.
  static bool InStartTutorial() { return inst && inst->inTutorial; }
  // The tutorial scene is loaded.
  static bool InTutorialScene() { return static_cast<bool>(inst); }
  // From the run start-up, which then calls TriggerTutorial once.
  static void GetAllReferences(std::vector<engine::Ref<UpgradeButton>> buttons, engine::Ref<engine::GameObject> text,
                               engine::Ref<engine::GameObject> effects);
  // Performs the step named by `state`, then moves `state` on (never past Final).
  static void TriggerTutorial();
  // The player's finger came down: after the movement text, it ends the pause.
  static void StartMove();
  // A killed enemy dropped `orb`; true when the guide took it to explain experience.
  static bool OnEnemyDead(engine::Transform& orb);
  // The player levelled up during the guided part.
  static void LevelUp();

  void ShowText(const std::string& text, bool clickToContinue, bool showHand, const std::string& animation);
  // Stops the typing and shows the whole text, then the hand.
  void CompleteText();
  void CloseTutorial();
  // Card `index` takes `action` as a one-shot listener and shows the finger; the other two
  // are grayed out, and the offer has no reroll (it would draw the gated cards away).
  void SetButtonActive(int index, std::function<void()> action);
  // A touch on the text box: completes a text that types, else closes one that shows the
  // touch hint.
  void TouchTextBox();
  bool Typing() const { return typing_.running(); }
  bool TextBoxShown() const { return tutorialTextObject && tutorialTextObject->activeSelf(); }

  void Awake() override;

 private:
  void Trigger();
  void Advance();
  void Offer(const SkillList& cards);
  void HideTextBox();
  void ShowHand(bool on);
  engine::Routine StartCameraMovement();
  engine::Routine TextSpacer(std::string text);

  engine::Coroutine typing_;
};

EMBER_ENUM_NAMES(InGameTutorialManager::TutorialStage, {InGameTutorialManager::TutorialStage::StartCamera, "StartCamera"},
                 {InGameTutorialManager::TutorialStage::WelcomeText, "WelcomeText"},
                 {InGameTutorialManager::TutorialStage::BehindEnemyLines, "BehindEnemyLines"},
                 {InGameTutorialManager::TutorialStage::PickHammer, "PickHammer"},
                 {InGameTutorialManager::TutorialStage::ClickToMove, "ClickToMove"},
                 {InGameTutorialManager::TutorialStage::PickUpExp, "PickUpExp"},
                 {InGameTutorialManager::TutorialStage::PickHammerUpgrade, "PickHammerUpgrade"},
                 {InGameTutorialManager::TutorialStage::UpgradeHammerAmount, "UpgradeHammerAmount"},
                 {InGameTutorialManager::TutorialStage::PickArrow, "PickArrow"},
                 {InGameTutorialManager::TutorialStage::FreePick, "FreePick"},
                 {InGameTutorialManager::TutorialStage::PickSynergy, "PickSynergy"},
                 {InGameTutorialManager::TutorialStage::Final, "Final"})
