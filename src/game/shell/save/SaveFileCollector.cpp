#include "game/shell/save/SaveFileCollector.h"

#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/save/OldSaveParts.h"
#include "game/shell/save/SaveCommit.h"
#include "game/shell/save/SaveCloud.h"

using Base::FileLoad;

namespace {
struct CollectorState {
  std::string path;
  std::unique_ptr<Base::FileDataHandler> handler;
};
CollectorState& S() {
  static CollectorState s;
  return s;
}

void ReportDamaged(const std::string& fileName, const std::string& problem, bool keepAside) {
  std::string what = "save: " + fileName + " is damaged (" + problem + ")";
  if (!keepAside) {
    engine::Debug::LogWarning(what + "; left in place, this part starts fresh");
    return;
  }
  std::string keptProblem;
  std::string kept = SaveFileCollector::handler().KeepAside(fileName, keptProblem);
  if (kept.empty()) {
    engine::Debug::LogError(what + "; it could not be kept aside (" + keptProblem + ") and the next save may replace it");
  } else {
    engine::Debug::LogWarning(what + "; kept as " + kept);
  }
}

std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

// One part: the current file, else the older file converted, else fresh. True when a file
// (current or old) supplied it.
template <typename Part, typename OldPart>
bool LoadPart(Part& out, const char* currentName, const char* oldName) {
  Base::FileDataHandler& h = SaveFileCollector::handler();
  Base::FileReport report;
  std::optional<Part> current;
  FileLoad got = h.Load(currentName, current, report);
  if (got == FileLoad::Loaded) {
    h.ReportRepairs(currentName, report.repairs, true);
    out = std::move(*current);
    return true;
  }
  if (got == FileLoad::Damaged) ReportDamaged(currentName, report.problem, true);

  out = Part{};
  std::optional<OldPart> old;
  report = {};
  got = h.Load(oldName, old, report);
  if (got == FileLoad::Damaged) ReportDamaged(oldName, report.problem, false);
  if (got != FileLoad::Loaded) return false;
  // Older files are never written, so the file itself keeps what the mends leave out.
  h.ReportRepairs(oldName, report.repairs, false);
  try {
    Part converted;
    converted.ConvertToNew(*old);
    out = std::move(converted);
    return true;
  } catch (const std::exception& e) {
    // The older file is never written, so it stays for a later release to read.
    ReportDamaged(oldName, std::string("cannot be converted: ") + e.what(), false);
    return false;
  }
}
}  // namespace

void SaveFileCollector::Initialize() { Initialize(engine::Application::persistentDataPath()); }

void SaveFileCollector::Initialize(std::string path) {
  S().path = std::move(path);
  S().handler = std::make_unique<Base::FileDataHandler>(S().path);
}

const std::string& SaveFileCollector::path() {
  if (!S().handler) Initialize();
  return S().path;
}

Base::FileDataHandler& SaveFileCollector::handler() {
  if (!S().handler) Initialize();
  return *S().handler;
}

std::unique_ptr<Base::SaveFile> SaveFileCollector::LoadLocal() {
  if (isBeta) {
    std::optional<Base::SaveFile> beta;
    handler().LoadBeta(beta);
    return beta ? std::make_unique<Base::SaveFile>(std::move(*beta)) : nullptr;
  }
  // A save cut short is finished (committed) or undone (not committed) before anything is read.
  Base::SaveCommit::Recover(handler(), {kCharacterFile, kItemFile, kArchiveFile, kBuildingFile, kMageTowerFile,
                                        kStateFile, kShopHistoryFile, kMiscFile});
  auto record = std::make_unique<Base::SaveFile>();
  int count = 0;
  count += LoadPart<CharacterSave, CharacterSaveFile>(record->characterSaveFile, kCharacterFile, kOldCharacterFile);
  count += LoadPart<ItemSave, ItemSaveFile>(record->itemSaveFile, kItemFile, kOldItemFile);
  count += LoadPart<ArchiveSave, ArchiveSaveFile>(record->archiveSaveFile, kArchiveFile, kOldArchiveFile);
  count += LoadPart<BuildingSave, BuildingSaveFile>(record->buildingSaveFile, kBuildingFile, kOldBuildingFile);
  count += LoadPart<MageTowerSave, MageTowerSaveFile>(record->mageTowerSaveFile, kMageTowerFile, kOldMageTowerFile);
  count += LoadPart<StateSave, StateSaveFile>(record->stateSaveFile, kStateFile, kOldStateFile);
  count += LoadPart<MiscSave, MiscSaveFile>(record->miscSaveFile, kMiscFile, kOldMiscFile);

  Base::FileReport report;
  std::optional<PurchaseHistorySave> history;
  FileLoad got = handler().Load(kShopHistoryFile, history, report);
  if (got == FileLoad::Damaged) ReportDamaged(kShopHistoryFile, report.problem, true);
  if (got == FileLoad::Loaded) {
    handler().ReportRepairs(kShopHistoryFile, report.repairs, true);
    record->purchaseHistorySave = std::move(*history);
  } else if (count == 0) {
    return nullptr;
  }
  return record;
}

bool SaveFileCollector::SaveData(Base::SaveFile& record) {
  std::string problem;
  if (isBeta) {
    if (handler().SaveBeta(record, problem)) return true;
    engine::Debug::LogError("save: not written (" + problem + "); the previous save is kept");
    return false;
  }

  const int previousVersion = record.miscSaveFile.saveVersion;
  const std::optional<std::string> previousUpdate = record.miscSaveFile.updateVersion;
  // A version at the top of its range stays there rather than wrapping below every other.
  if (record.miscSaveFile.saveVersion < std::numeric_limits<int>::max()) record.miscSaveFile.saveVersion += 1;
  record.miscSaveFile.updateVersion = engine::Application::version();

  const std::vector<Base::SaveCommit::File> files = {
      {kCharacterFile, engine::RecordText(record.characterSaveFile, true)},
      {kItemFile, engine::RecordText(record.itemSaveFile, true)},
      {kArchiveFile, engine::RecordText(record.archiveSaveFile, true)},
      {kBuildingFile, engine::RecordText(record.buildingSaveFile, true)},
      {kMageTowerFile, engine::RecordText(record.mageTowerSaveFile, true)},
      {kStateFile, engine::RecordText(record.stateSaveFile, true)},
      {kShopHistoryFile, engine::RecordText(record.purchaseHistorySave, true)},
      {kMiscFile, engine::RecordText(record.miscSaveFile, true)},
  };
  // All eight files or none: a failure before the commit leaves the previous save whole.
  if (Base::SaveCommit::Write(handler(), record.miscSaveFile.saveVersion, files, problem) ==
      Base::SaveCommit::Outcome::NotCommitted) {
    record.miscSaveFile.saveVersion = previousVersion;
    record.miscSaveFile.updateVersion = previousUpdate;
    engine::Debug::LogError("save: not written (" + problem + "); the previous save is kept");
    return false;
  }

  DEBUGGER::Log("SAVED LOCALLY with version: " + std::to_string(record.miscSaveFile.saveVersion) + " " +
                    record.miscSaveFile.lastLogin,
                false);
  SaveCloud::Get().SaveGame(record);
  return true;
}

void SaveFileCollector::LoadData(std::function<void(FirstLoadData, std::exception_ptr)> done) {
  auto shared = std::make_shared<FirstLoadData>();
  try {
    shared->localFile = LoadLocal();
  } catch (...) {
    done(FirstLoadData{}, std::current_exception());
    return;
  }
  if (isBeta) {
    done(std::move(*shared), nullptr);
    return;
  }
  SaveCloud::Get().LoadData([shared, done](std::unique_ptr<Base::SaveFile> online, std::exception_ptr error) {
    if (error) {
      // A failed cloud read is no cloud record: dropping the local one too would start a new
      // game whose first save overwrites the player's files.
      DEBUGGER::Log("cloud read failed (" + Describe(error) + "); going on with the local save", false);
      done(std::move(*shared), nullptr);
      return;
    }
    shared->onlineFile = std::move(online);
    done(std::move(*shared), nullptr);
  });
}
