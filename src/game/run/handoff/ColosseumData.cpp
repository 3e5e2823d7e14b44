/*
 * Carries a won level's records and screens across a scene load through the static `inst`: Init
 * publishes the carrier, and GetData hands its contents over once and destroys it.
 */
#include "game/run/handoff/ColosseumData.h"

#include "engine/scene/SceneManager.h"
#include "game/run/colosseum/ColosseumGameMode.h"

void ColosseumData::Init(std::shared_ptr<WTG_HeroData> hero, std::shared_ptr<WTG_LevelData> level,
                         engine::Ref<engine::GameObject> pauseMenu, engine::Ref<engine::GameObject> upgrades) {
  inst = this;
  heroData = std::move(hero);
  levelData = std::move(level);
  pausMenu = pauseMenu;
  upgradeManager = upgrades;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

bool ColosseumData::GetData(ColosseumGameMode& gameMode) {
  ColosseumData* carrier = inst.get();
  if (!carrier) return false;
  gameMode.Initialize(carrier->heroData, carrier->levelData, carrier->pausMenu, carrier->upgradeManager);
  inst.reset();
  engine::Destroy(carrier->gameObject());
  return true;
}

void ColosseumData::OnDestroy() {
  // A carrier destroyed late must not clear a newer one that has since taken `inst`.
  if (inst.get() == this) inst.reset();
}
