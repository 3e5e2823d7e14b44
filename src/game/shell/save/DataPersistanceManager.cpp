/*
 * Owns the base scene's save record and passes it between the save files and the scene's
 * participants. LoadGame takes a record in, applies the hand-offs of other scenes and gives it to
 * the participants; SaveGame collects from them into the same record and writes it. A second copy,
 * lastGood_, is refreshed after a successful load or collection and is what goes out once an error
 * has been logged. It exists whenever a loaded record does, which SaveGame's error branch relies
 * on.
 */
#include "game/shell/save/DataPersistanceManager.h"

#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/loading/ApplicationStatus.h"
#include "game/shell/save/SaveFileCollector.h"

namespace Base {

namespace {
// Every component of `scene`, active or not, that implements T, in scene-search order.
template <typename T>
std::vector<engine::Ref<T>> FindInScene(engine::Scene* scene) {
  std::vector<engine::Ref<T>> found;
  if (!scene) return found;
  for (engine::GameObject* root : scene->GetRootGameObjects()) {
    for (T* t : root->GetComponentsInChildren<T>(true)) {
      // T is an interface, so the engine object that the reference needs as its owner is found by
      // a cross cast.
      if (auto* owner = dynamic_cast<engine::Object*>(t)) found.emplace_back(t, *owner);
    }
  }
  return found;
}
}  // namespace

DataPersistanceManager::HandOffs& DataPersistanceManager::handOffs() {
  static HandOffs h;
  return h;
}

bool DataPersistanceManager::HasError() {
  DataPersistanceManager* self = instance.get();
  return self && self->hasError_;
}

void DataPersistanceManager::Awake() {
  if (instance) DEBUGGER::Log("Error Simpleton", true);
  instance = this;
  // Held from Awake to OnDestroy, unlike the log subscription, so a disabled orchestrator still
  // saves on quit and on focus loss.
  quitToken_ = engine::Application::quitting().Subscribe([this] { SaveGame(); });
  focusToken_ = engine::Application::focusChanged().Subscribe([this](bool focused) { OnFocus(focused); });
}

void DataPersistanceManager::Start() {
  CollectParticipants();
  // On the first visit the flag is still false, and the loading screen calls LoadGame with the
  // record it settled on.
  if (ApplicationStatus::FirstLoadIn) {
    DEBUGGER::Log("Loaded from local save", false);
    LoadGame(SaveFileCollector::LoadLocal());
  }
}

void DataPersistanceManager::OnEnable() {
  logToken_ = engine::Debug::logMessageReceived().Subscribe(
      [this](const std::string&, const std::string&, engine::LogType type) { OnLog(type); });
}

void DataPersistanceManager::OnDisable() {
  engine::Debug::logMessageReceived().Unsubscribe(logToken_);
  logToken_ = 0;
}

void DataPersistanceManager::OnDestroy() {
  SaveGame();
  engine::Application::quitting().Unsubscribe(quitToken_);
  engine::Application::focusChanged().Unsubscribe(focusToken_);
  if (instance.get() == this) instance.reset();
}

void DataPersistanceManager::CollectParticipants() {
  if (collected_) return;
  collected_ = true;
  engine::Scene* scene = gameObject().scene();
  // Buckets sort by LoadIndex and keep scene order within an index: A, B, C with 3, 0, 3 become B,
  // A, C.
  std::array<std::vector<engine::Ref<IDataPersistance>>, kLoadBuckets> buckets;
  for (const auto& p : FindInScene<IDataPersistance>(scene)) {
    const int index = p->LoadIndex();
    if (index < 0 || index >= kLoadBuckets) {
      throw std::out_of_range("save participant '" + dynamic_cast<engine::Object&>(*p).name() + "' has LoadIndex " +
                              std::to_string(index) + ", outside 0..9");
    }
    buckets[static_cast<size_t>(index)].push_back(p);
  }
  for (auto& bucket : buckets) persistanceObjects_.insert(persistanceObjects_.end(), bucket.begin(), bucket.end());
  newGameObjects_ = FindInScene<INewGame>(scene);
  inactiveObjects_ = FindInScene<IOnInactive>(scene);
}

void DataPersistanceManager::LoadGame(std::unique_ptr<SaveFile> record) {
  CollectParticipants();
  saveFile_ = std::move(record);
  if (!saveFile_) {
    NewGame();
    return;
  }
  // The mark was set by an error-state save. It is cleared before lastGood_ is copied, so neither
  // record carries it into later ordinary saves.
  if (saveFile_->stateSaveFile.corruptSaveFile) {
    saveFile_->stateSaveFile.corruptSaveFile = false;
    hasError_ = false;
  }
  // Set before the hand-offs: OnLog ignores errors until then, and a failing hand-off has to begin
  // the error state.
  hasInitialized_ = true;
  lastGood_ = std::make_unique<SaveFile>(*saveFile_);
  try {
    ApplyHandOffs();
  } catch (const std::exception& e) {
    // Logged, so the error state begins and saves keep the record as it was loaded; the
    // participants keep what they had.
    engine::Debug::LogException(e);
    return;
  }
  *lastGood_ = *saveFile_;
  const SaveFile& loaded = *saveFile_;
  CallParticipants([&loaded](IDataPersistance& p) { p.LoadData(loaded); });
}

void DataPersistanceManager::ApplyHandOffs() {
  HandOffs& h = handOffs();
  // The steps edit the same record in turn, so a later one sees what the earlier ones changed; the
  // tutorial step runs even without a carrier.
  if (h.prestige) h.prestige(*saveFile_);
  if (h.runResult) {
    if (auto result = h.runResult()) LoadGameToBaseData(*saveFile_, *result, h.runResultServices);
  }
  if (h.mageTower) {
    if (auto tower = h.mageTower()) LoadMageTowerData(*saveFile_, *tower);
  }
  SetTutorialData(*saveFile_);
}

void DataPersistanceManager::NewGame() {
  saveFile_ = std::make_unique<SaveFile>();
  lastGood_ = std::make_unique<SaveFile>(*saveFile_);
  hasInitialized_ = true;
  for (const auto& g : newGameObjects_) {
    if (g) g->NewGame();
  }
}

bool DataPersistanceManager::CallParticipants(const std::function<void(IDataPersistance&)>& call) {
  try {
    for (const auto& p : persistanceObjects_) {
      if (p) call(*p);
    }
    return true;
  } catch (const std::exception& e) {
    // The rest of the pass is skipped; the log entry begins the error state.
    engine::Debug::LogException(e);
    return false;
  }
}

const SaveFile* DataPersistanceManager::SaveGame() {
  // Quitting or losing focus before a record is loaded writes nothing, so the files on the device
  // stay as they are.
  if (!saveFile_) return nullptr;
  if (hasError_) {
    // Only the last record known to be whole goes out, marked so the next load knows.
    lastGood_->stateSaveFile.corruptSaveFile = true;
    SaveFileCollector::SaveData(*lastGood_);
    return nullptr;
  }
  // Participants write straight into the live record. If one throws, it may be half updated, but
  // lastGood_ is untouched and the logged exception sends later saves there.
  SaveFile& record = *saveFile_;
  // A half-collected record is never written.
  if (!CallParticipants([&record](IDataPersistance& p) { p.SaveData(record); })) return nullptr;
  const bool written = SaveFileCollector::SaveData(record);
  // Whole even when the device refused it: it is what an error-state save falls back to.
  *lastGood_ = record;
  return written ? &record : nullptr;
}

void DataPersistanceManager::OnLog(engine::LogType type) {
  if (!hasInitialized_ || hasError_) return;
  if (type != engine::LogType::Error && type != engine::LogType::Exception) return;
  hasError_ = true;
  if (engine::GameObject* button = errorButton.get()) button->SetActive(true);
}

void DataPersistanceManager::OnFocus(bool focused) {
  if (!focused) {
    SaveGame();
    return;
  }
  if (!ApplicationStatus::FirstLoadIn || !hasInitialized_) return;
  std::unique_ptr<SaveFile> reread = SaveFileCollector::LoadLocal();
  if (!reread) {
    engine::Debug::LogWarning("save: no save files after returning to the foreground; keeping the record in memory");
    return;
  }
  // Frees the old record, so pointers taken earlier from saveFile() or SaveGame() are no longer
  // valid.
  saveFile_ = std::move(reread);
  // In the error state the reread record does not replace the fallback.
  if (!hasError_) lastGood_ = std::make_unique<SaveFile>(*saveFile_);
  for (const auto& o : inactiveObjects_) {
    if (!o) continue;
    // Caught per object, so one failure does not keep the rest from the new record.
    try {
      o->UpdateLoadedData(*saveFile_);
    } catch (const std::exception& e) {
      engine::Debug::LogException(e);
    }
  }
}

}  // namespace Base
