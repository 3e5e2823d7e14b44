/*
 * Moves the game between scenes: LoadScene replaces everything with one scene, while LoadGame and
 * LoadColosseum are routines that load additively, wait frame by frame, and then unload what is no
 * longer needed.
 */
#include "game/run/scenes/SceneLoader.h"

#include "engine/core/Ref.h"
#include "game/run/handoff/GameModeData.h"

void SceneLoader::LoadScene(Scenes scene) {
  sceneName = std::string(engine::EnumName(scene));
  engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
}

std::vector<std::string> SceneLoader::ModeScenes(const GameModeDataBase* record) {
  // Tested in this order: a tutorial record is no kind of BaseGameMode, but it shares its scene.
  if (dynamic_cast<const TutorialGameMode*>(record)) return {std::string(kBaseGame), std::string(kGameTutorial)};
  if (dynamic_cast<const BaseGameMode*>(record)) return {std::string(kBaseGame)};
  if (dynamic_cast<const EndlessGameMode*>(record)) return {std::string(kEndless)};
  return {};
}

// A null operation counts as done, and so does an empty list, so a record without mode scenes goes
// straight on to "Game".
bool SceneLoader::AllScenesAreLoaded(const std::vector<std::shared_ptr<engine::AsyncOperation>>& operations) {
  for (const auto& op : operations) {
    if (op && !op->isDone()) return false;
  }
  return true;
}

engine::Routine SceneLoader::LoadGame(std::shared_ptr<GameModeDataBase> gameModeData) {
  // Taken before the first load; otherwise the new mode scenes would be in the list and be
  // unloaded with the old ones.
  std::vector<engine::Ref<engine::Scene>> before;
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) before.emplace_back(engine::SceneManager::GetSceneAt(i));
  std::vector<std::shared_ptr<engine::AsyncOperation>> operations;
  for (const std::string& name : ModeScenes(gameModeData.get())) {
    operations.push_back(engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive));
  }
  while (!AllScenesAreLoaded(operations)) co_await engine::NextFrame();
  // No co_await may follow: the routine runs on a component of a scene unloaded here, and would
  // not be resumed after that.
  for (const auto& scene : before) engine::SceneManager::UnloadSceneAsync(scene);
  engine::SceneManager::LoadSceneAsync(kGame, engine::LoadSceneMode::Additive);
}

engine::Routine SceneLoader::LoadColosseum() {
  auto operation = engine::SceneManager::LoadSceneAsync(kColosseum, engine::LoadSceneMode::Additive);
  while (!operation->isDone()) co_await engine::NextFrame();
  // The old ground goes only once the arena is there, so the player is not left without either.
  engine::SceneManager::UnloadSceneAsync(kBaseGame);
}
