/*
 * Keeps the hero data and the two scene objects for the inherited end sequence and looks up the
 * endless view beside it.
 */
#include "game/run/endscreen/EndlessEndscreenManager.h"

#include "game/run/endscreen/EndscreenUI.h"

void EndlessEndscreenManager::Initialize(std::shared_ptr<WTG_HeroData> hero, engine::Ref<engine::GameObject> pause,
                                         engine::Ref<engine::GameObject> upgrades) {
  heroData = std::move(hero);
  pauseMenu = std::move(pause);
  upgradeManager = std::move(upgrades);
  uiEndless = GetComponent<EndscreenComponents::UIEndless>();
}
