#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "game/shell/save/FileDataHandler.h"
#include "game/shell/save/SaveFile.h"

// The save files on the device: assembles a record from them (older files converted, damaged
// ones kept aside) and writes a record as one save. Everything runs on the main thread.
class SaveFileCollector {
 public:
  // Beta builds keep one whole-record file and skip the version bump and the cloud copy.
  static inline bool isBeta = false;

  static constexpr const char* kCharacterFile = "newCharacter.json";
  static constexpr const char* kItemFile = "newItem.json";
  static constexpr const char* kArchiveFile = "newArchive.json";
  static constexpr const char* kBuildingFile = "newBuilding.json";
  static constexpr const char* kMageTowerFile = "newMageTower.json";
  static constexpr const char* kStateFile = "newState.json";
  static constexpr const char* kMiscFile = "newMisc.json";
  static constexpr const char* kShopHistoryFile = "newShopHistory.json";
  static constexpr const char* kOldCharacterFile = "character.json";
  static constexpr const char* kOldItemFile = "item.json";
  static constexpr const char* kOldArchiveFile = "archive.json";
  static constexpr const char* kOldBuildingFile = "building.json";
  static constexpr const char* kOldMageTowerFile = "mageTower.json";
  static constexpr const char* kOldStateFile = "state.json";
  static constexpr const char* kOldMiscFile = "misc.json";

  // Points the collector at the device's persistent data folder (or `path`). Other calls
  // initialise it on first use.
  static void Initialize();
  static void Initialize(std::string path);
  static const std::string& path();
  static Base::FileDataHandler& handler();

  // A new record from the save files; null when the device holds no save at all. A save cut
  // short is first completed when it had committed, else its temporaries are removed. A value
  // that does not fit its member is mended (each mend a warning) and the file as it was copied
  // aside once. A part whose current file does not parse is kept aside under a new name
  // (logged as a warning) and comes from the older file or fresh; an older file that cannot be
  // read or converted stays where it is and the part is fresh.
  static std::unique_ptr<Base::SaveFile> LoadLocal();

  // Raises the save version and writes every part file as one save (SaveCommit: all eight or
  // none), then hands the record to the cloud. When the save cannot commit it is refused
  // whole: logged as an error, nothing replaced, the version (and `updateVersion`) left as it
  // was, no cloud copy. Returns whether the save was written (committed).
  static bool SaveData(Base::SaveFile& record);

  struct FirstLoadData {
    std::unique_ptr<Base::SaveFile> localFile;   // null without a local save
    std::unique_ptr<Base::SaveFile> onlineFile;  // null without a (reachable) cloud record
  };
  // The local and the cloud record; `done` runs once. A cloud read that fails counts as no
  // cloud record (a debug line); the error handed on is the local read's.
  static void LoadData(std::function<void(FirstLoadData data, std::exception_ptr error)> done);
};
