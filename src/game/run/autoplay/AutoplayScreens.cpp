#include "game/run/autoplay/AutoplayScreens.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/run/bossdrop/BossDropScreen.h"
#include "game/run/chests/InGameChestManager.h"
#include "game/run/endscreen/EndscreenManager.h"
#include "game/run/popups/RespawnScreen.h"

AutoplayScreens& AutoplayScreens::Attach() {
  engine::GameObject& go = engine::GameObject::Create("Autoplay screens");
  engine::SceneManager::DontDestroyOnLoad(go);
  return go.AddComponent<AutoplayScreens>();
}

void AutoplayScreens::Update() {
  // A tap a frame: hurries the reels, then takes each card (an upgrade's lines are the
  // level-up picker's, while the roll's screen is closed).
  if (BossDropScreen* drop = BossDropScreen::inst.get(); drop && drop->inBossDrop) {
    if (drop->bossDropScreen && drop->bossDropScreen->activeSelf()) drop->ClickAnyWhere();
  }
  if (RespawnScreen* r = RespawnScreen::inst.get()) {
    if (r->adRespawnContinue && r->adRespawnContinue->activeSelf()) {
      r->Respawn();
    } else if (r->all && r->all->activeSelf() && !r->adRespawn) {
      r->UseRespawn();
    }
  }
  EndscreenManager* end = EndscreenManager::inst.get();
  if (!end || !end->isGameOver) return;
  if (end->canClickButton && !end->isBackingToBase) end->ContinueToChest();
  if (InGameChestManager* chests = InGameChestManager::inst.get(); chests && end->isBackingToBase) {
    if (chests->canClick || chests->allItemsAreShown) {
      chests->ClickToOpen();
    } else if (chests->slotGroup && chests->slotGroup->gameObject().activeSelf()) {
      chests->BackToBase();
    }
  }
}
