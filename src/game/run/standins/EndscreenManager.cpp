/*
 * Ends a run once: the first result is recorded, time stops and the music is told. Later calls
 * return early, so a loss reported after a win changes nothing.
 */
#include "game/run/standins/EndscreenManager.h"

#include "engine/render/Camera.h"
#include "game/run/audio/InGameMusicManager.h"
#include "game/run/clock/TimeScaleManager.h"

void EndscreenManager::OnGameEnd(bool hasWon) {
  EndscreenManager* m = inst.get();
  if (!m || m->isGameOver) return;
  m->isGameOver = true;
  m->won = hasWon;
  TimeScaleManager::SetTimeScale(0.0f, "EndScreen");
  InGameMusicManager::OnGameEnd(hasWon);
}

void EndscreenBaseGame::Initialize(std::shared_ptr<WTG_HeroData> hero, std::shared_ptr<WTG_LevelData> level,
                                   engine::Ref<engine::GameObject> pause, engine::Ref<engine::GameObject> upgrades) {
  heroData = std::move(hero);
  levelData = std::move(level);
  pauseMenu = pause;
  upgradeManager = upgrades;
  // Without a main camera startSize keeps its earlier value, 0 at first.
  if (engine::Camera* cam = engine::Camera::main()) startSize = cam->orthographicSize();
}
