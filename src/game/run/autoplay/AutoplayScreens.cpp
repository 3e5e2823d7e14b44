#include "game/run/research/InGameTempleBonus.h"
#include "game/run/autoplay/AutoplayScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/run/autoplay/Autoplay.h"
#include "game/run/autoplay/AutoplayController.h"
#include "game/run/autoplay/AutoplayPicker.h"
#include "game/run/bossdrop/BossDropScreen.h"
#include "game/run/chests/InGameChestManager.h"
#include "game/run/endscreen/EndscreenManager.h"
#include "game/run/endless/EndlessChoice.h"
#include "game/run/endless/EndlessGameModeManager.h"
#include "game/run/endscreen/EndscreenUI.h"
#include "game/run/popups/RespawnScreen.h"
#include "game/run/tutorial/InGameTutorialManager.h"
#include "game/shell/loading/LoadingScreen.h"
#include "game/skills/levelup/UpgradeManagerUI.h"

namespace Autoplay {

Parts Attach() {
  engine::GameObject& go = engine::GameObject::Create("Autoplay");
  engine::SceneManager::DontDestroyOnLoad(go);
  AutoplayController& pilot = go.AddComponent<AutoplayController>();
  return {pilot, go.AddComponent<AutoplayScreens>()};
}

}  // namespace Autoplay

namespace {

// A button presses only while it is shown and takes input, as under a finger.
void Press(const engine::Ref<engine::Button>& button) {
  if (engine::Button* b = button.get()) b->Press();
}

engine::Ref<engine::Button> ContinueButton(const EndscreenManager& end) {
  const EndscreenComponents::UI* ui = end.base_ui.get();
  const engine::RectTransform* rt = ui ? ui->animations.button.get() : nullptr;
  return engine::Ref<engine::Button>(rt ? rt->GetComponent<engine::Button>() : nullptr);
}

// The card to press once the panel has risen into place and faded in: `pick` of its offers.
template <typename Panel>
void AnswerChoice(Panel* panel, size_t (*pick)(const Panel&)) {
  if (!panel || !panel->IsOpen() || !panel->group || panel->group->alpha() < 1.0f) return;
  const size_t k = pick(*panel);
  if (k >= panel->buttons.size() || !panel->buttons[k]) return;
  Press(engine::Ref<engine::Button>(panel->buttons[k]->template GetComponent<engine::Button>()));
}

size_t PreferredAugment(const EndlessAugmentChoose& panel) {
  for (const char* name : AutoplayScreens::kAugmentPreference) {
    for (size_t k = 0; k < panel.offers.size(); ++k) {
      if (panel.offers[k]->name() == name) return k;
    }
  }
  return 0;
}

size_t Leftmost(const CurseChooser&) { return 0; }

}  // namespace

bool AutoplayScreens::AnswerInvitation(const EndscreenManager& end) {
  const auto* ui = dynamic_cast<const EndscreenComponents::UIBaseGame*>(end.base_ui.get());
  const engine::CanvasGroup* invite = ui ? ui->colosseumInvite.get() : nullptr;
  if (!invite || !invite->gameObject().activeSelf()) return false;
  if (answered_.get() == &end) return true;
  engine::Ref<engine::Button> choice;
  if (acceptsArena) {
    if (const engine::CanvasGroup* enter = ui->enterButton.get()) choice = enter->GetComponent<engine::Button>();
  } else if (const engine::Transform* decline = invite->transform().Find("Decline")) {
    choice = decline->GetComponent<engine::Button>();
  }
  // The enter button fades in after the letter: until then there is nothing to press.
  if (!choice || !choice->isActiveAndEnabled()) return true;
  Press(choice);
  answered_ = const_cast<EndscreenManager*>(&end);
  return true;
}

void AutoplayScreens::Update() {
  // A new player's start button, once the loading screen offers it.
  if (LoadingScreen* loading = LoadingScreen::inst.get(); loading && loading->showedButton && !loading->hasClicked) {
    if (engine::GameObject* start = loading->button.get()) Press(engine::Ref<engine::Button>(start->GetComponent<engine::Button>()));
  }
  // The research screen at the start of a level.
  if (InGameTempleBonus* temple = InGameTempleBonus::inst.get(); temple && temple->screen && temple->screen->activeSelf()) {
    Press(temple->startButton);
  }
  if (const EndlessGameModeManager* endless = EndlessGameModeManager::inst.get()) {
    AnswerChoice(endless->augmentChooser.get(), &PreferredAugment);
    AnswerChoice(endless->curseChooser.get(), &Leftmost);
  }
  // The tutorial's texts: a finger that comes down (the movement text waits for one once it is
  // complete), then a tap on the box, which completes a text that types or closes one that asks.
  if (InGameTutorialManager* guide = InGameTutorialManager::inst.get(); guide && guide->TextBoxShown()) {
    InGameTutorialManager::StartMove();
    if (guide->tutorialTextObject) Press(engine::Ref<engine::Button>(guide->tutorialTextObject->GetComponent<engine::Button>()));
  }
  if (UpgradeManagerUI* levelUp = UpgradeManagerUI::inst.get()) AutoplayPicker::Pick(*levelUp, skillsFirst);
  // An upgrade won on the roll is chosen on the level-up screen while the roll is hidden.
  if (BossDropScreen* drop = BossDropScreen::inst.get(); drop && drop->inBossDrop) Press(drop->tapButton);
  if (RespawnScreen* r = RespawnScreen::inst.get()) {
    Press(r->continueButton);
    if (!r->adRespawn) Press(r->respawnButton);
  }
  EndscreenManager* end = EndscreenManager::inst.get();
  if (!end || !end->isGameOver) return;
  if (AnswerInvitation(*end)) return;
  if (end->canClickButton && !end->isBackingToBase) Press(ContinueButton(*end));
  if (InGameChestManager* chests = InGameChestManager::inst.get(); chests && end->isBackingToBase) {
    if (chests->canClick || chests->allItemsAreShown) {
      Press(chests->openButton);
    } else if (chests->slotGroup && chests->slotGroup->gameObject().activeSelf() && chests->slotGroup->alpha() >= 1.0f) {
      // Once the list has faded in, as a player who reads it would.
      Press(chests->backButton);
    }
  }
}
