#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shell/save/IDataPersistance.h"

class GameModeDataBase;
class ZoneData;

namespace engine {
struct Prefab;
}

// The base camp's holder of a new player's start: it keeps the tutorial's progress and the
// analytics consent in the save, tells the loading screen whether to offer the start button,
// and builds the tutorial run that button starts. The step-by-step guide in the base comes
// with it later. One per base scene, published in `inst`.
class BaseTutorialManager final : public engine::Component, public Base::IDataPersistance, public INewGame {
 public:
  static constexpr int kNewPlayer = -2;
  static constexpr int kNotCompleted = -1;
  static constexpr int kCompleted = 10;  // as stored

  static inline engine::Ref<BaseTutorialManager> inst;

  int tutorialState = kNewPlayer;
  bool tutorialCompleted = false;
  const ZoneData* zoneData = nullptr;             // the tutorial run's zone
  const engine::Prefab* worldAmbience = nullptr;  // the map's ambience template

  // Whether the base guide is running; false while there is no guide.
  static bool InTutorial() { return false; }
  // Asked by the loading screen once the base has its record. A player past the first start
  // goes on into the base: the loading scene unloads and, without a connection, the base
  // shows its notice. A brand-new player stays on the loading screen (`showButton` true)
  // with the tutorial's ambience playing and the base music stopped.
  static void UnloadScene(bool& showButton, bool isConnected);
  // The start button: the tutorial run's record, then the run loads (this scene unloads).
  static void StartTutorial();

  // The tutorial run's record, handed to a new carrier: the current hero with plain factors,
  // enemies at half health and half damage, level 0 of `zoneData`.
  std::shared_ptr<GameModeDataBase> CreateGameData();

  void LoadData(const Base::SaveFile& file) override;
  void SaveData(Base::SaveFile& file) override;
  int LoadIndex() const override { return 5; }
  void NewGame() override {
    tutorialState = kNewPlayer;
    storedConsent_ = false;
  }

  void Awake() override;
  void OnDestroy() override;

 private:
  bool storedConsent_ = false;  // the analytics consent as loaded
};
