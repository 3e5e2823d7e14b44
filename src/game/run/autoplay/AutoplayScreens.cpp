#include "game/run/autoplay/AutoplayScreens.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/run/chests/InGameChestManager.h"
#include "game/run/endscreen/EndscreenManager.h"
#include "game/run/popups/RespawnScreen.h"

AutoplayScreens& AutoplayScreens::Attach() {
  engine::GameObject& go = engine::GameObject::Create("Autoplay screens");
  engine::SceneManager::DontDestroyOnLoad(go);
  return go.AddComponent<AutoplayScreens>();
}

void AutoplayScreens::Update() {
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
