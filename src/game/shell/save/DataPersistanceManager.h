#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/log/Debug.h"
#include "game/shell/save/HandOffSteps.h"
#include "game/shell/save/IDataPersistance.h"
#include "game/shell/save/SaveFile.h"

namespace Base {

// The save orchestrator of the base camp scene. It owns the record of the visit: hands it to
// every participant (`IDataPersistance`, in `LoadIndex` order) when the base loads, after
// putting in what other scenes handed back, and collects and writes it when the scene ends,
// when the application quits and when it loses focus. Once an error or exception is logged
// after a record is loaded, it enters its error state for the rest of the visit: saves then
// write the last good record (as of the last successful load or save) marked corrupt,
// without asking the participants.
class DataPersistanceManager : public engine::Component {
 public:
  static constexpr int kLoadBuckets = 10;

  // Carriers of other scenes, read once per load. An empty function means "no carrier".
  struct HandOffs {
    // Applies a prestige to the record; false when there was none.
    std::function<bool(SaveFile& record)> prestige;
    std::function<std::optional<RunResult>()> runResult;
    std::function<std::optional<MageTowerHandOff>()> mageTower;
    RunResultServices runResultServices;
  };
  static HandOffs& handOffs();

  static inline engine::Ref<DataPersistanceManager> instance;
  // The error state of the published orchestrator (false without one).
  static bool HasError();

  // Shown when the error state begins.
  engine::Ref<engine::GameObject> errorButton;

  // Loads `saveFile` into the scene; null starts a new game.
  void LoadGame(std::unique_ptr<SaveFile> saveFile);
  // Collects and writes the record; the record written, or null when nothing was collected
  // and written (no record yet, the error state, a participant that failed, a refused
  // write). The pointer lives until the next load.
  const SaveFile* SaveGame();

  const SaveFile* saveFile() const { return saveFile_.get(); }
  bool hasError() const { return hasError_; }
  bool hasInitialized() const { return hasInitialized_; }
  // In load order; collected once, when the scene starts (or at the first load, if sooner).
  const std::vector<engine::Ref<IDataPersistance>>& participants() const { return persistanceObjects_; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void CollectParticipants();
  void NewGame();
  void ApplyHandOffs();
  // False when a participant threw (logged).
  bool CallParticipants(const std::function<void(IDataPersistance&)>& call);
  void OnLog(engine::LogType type);
  void OnFocus(bool focused);

  std::unique_ptr<SaveFile> saveFile_;
  // The record as of the last successful load or save: what the error state writes.
  std::unique_ptr<SaveFile> lastGood_;
  std::vector<engine::Ref<IDataPersistance>> persistanceObjects_;
  std::vector<engine::Ref<INewGame>> newGameObjects_;
  std::vector<engine::Ref<IOnInactive>> inactiveObjects_;
  bool collected_ = false;
  bool hasError_ = false;
  bool hasInitialized_ = false;
  engine::EventToken logToken_ = 0;
  engine::EventToken focusToken_ = 0;
  engine::EventToken quitToken_ = 0;
};

}  // namespace Base
