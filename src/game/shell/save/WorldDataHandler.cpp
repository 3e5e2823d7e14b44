/*
 * Edits the save stored on the device: each edit loads the whole record, changes its few members
 * and hands the record back to the collector, keeping nothing between calls. Without a stored
 * record it logs a warning and writes nothing.
 */
#include "game/shell/save/WorldDataHandler.h"

#include "engine/log/Debug.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/settings/InGameSettings.h"

namespace {
constexpr int kTutorialCompleted = 10;

std::unique_ptr<Base::SaveFile> StoredRecord(const char* purpose) {
  std::unique_ptr<Base::SaveFile> record = SaveFileCollector::LoadLocal();
  if (!record) engine::Debug::LogWarning(std::string("world map: no save on the device to ") + purpose);
  return record;
}
}  // namespace

void WorldDataHandler::Awake() { inst = this; }

void WorldDataHandler::OnDestroy() {
  // A handler destroyed after another has taken over inst must leave that newer reference alone.
  if (inst.get() == this) inst.reset();
}

void WorldDataHandler::SaveWinStreakAndHardMode(int& currentWinstreak) {
  // Set before the load, so the early return leaves the caller a defined streak.
  currentWinstreak = 0;
  auto record = StoredRecord("reset the win streak in");
  if (!record) return;
  WorldProgressData& progress = record->characterSaveFile.progressData;
  currentWinstreak = progress.winStreak;
  progress.winStreak = 0;
  record->miscSaveFile.hardMode = InGameSettings::hardMode;
  SaveFileCollector::SaveData(*record);
}

void WorldDataHandler::SetTutorialToComplete() {
  auto record = StoredRecord("mark the tutorial complete in");
  if (!record) return;
  record->stateSaveFile.tutorialState = kTutorialCompleted;
  SaveFileCollector::SaveData(*record);
}
