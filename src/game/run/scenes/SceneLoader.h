#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/util/EnumNames.h"

class GameModeDataBase;

// Scene changes by name. Outside a run there is one scene at a time; a run is the shared
// run scene "Game" plus its mode scene(s), loaded additively.
class SceneLoader {
 public:
  // The single scenes outside a run; the value's name is the scene's name. "Loading" is the
  // first scene of the game, which loads "Base" beside itself.
  enum class Scenes { Game = 0, LevelSelect = 1, Base = 2, Archives = 3, MageTower = 4, Loading = 5 };

  static constexpr std::string_view kGame = "Game";
  static constexpr std::string_view kBaseGame = "BaseGame";
  static constexpr std::string_view kGameTutorial = "GameTutorial";
  static constexpr std::string_view kEndless = "Endless";
  static constexpr std::string_view kColosseum = "Colosseum";

  // The name of the last scene asked for through LoadScene.
  static inline std::string sceneName;

  // Loads the scene in single mode (every loaded scene goes). Throws std::invalid_argument
  // for a scene that is not registered.
  static void LoadScene(Scenes scene);
  // The routine that loads a run for the record: the mode scenes first (additive), and once
  // all are loaded, every scene loaded before is unloaded and "Game" is loaded additively.
  // Run it on a component of a scene that it unloads; it finishes before that scene goes.
  static engine::Routine LoadGame(std::shared_ptr<GameModeDataBase> gameModeData);
  // True when every operation is done (and for none).
  static bool AllScenesAreLoaded(const std::vector<std::shared_ptr<engine::AsyncOperation>>& operations);
  // Swaps the arena in for "BaseGame"; "Game" stays, and with it the player and the clock.
  static engine::Routine LoadColosseum();

  // The mode scenes of a record, in load order: tutorial "BaseGame", "GameTutorial"; normal
  // level "BaseGame"; endless "Endless"; none for anything else.
  static std::vector<std::string> ModeScenes(const GameModeDataBase* record);
};

EMBER_ENUM_NAMES(SceneLoader::Scenes, {SceneLoader::Scenes::Game, "Game"},
                 {SceneLoader::Scenes::LevelSelect, "LevelSelect"}, {SceneLoader::Scenes::Base, "Base"},
                 {SceneLoader::Scenes::Archives, "Archives"}, {SceneLoader::Scenes::MageTower, "MageTower"},
                 {SceneLoader::Scenes::Loading, "Loading"})
