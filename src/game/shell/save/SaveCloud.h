#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "game/shell/save/SaveFile.h"

// What the save system hands to the cloud side: the copy of every complete local save, the
// cloud record at start-up, the signed-in player's id and the crash-report log. The cloud
// services install their implementation with `Set`; until then a local stand-in accepts
// every record and keeps nothing.
class SaveCloud {
 public:
  virtual ~SaveCloud() = default;

  // After a save whose files were all written. The record lives only for the call: serialise
  // it before returning.
  virtual void SaveGame(const Base::SaveFile& record) {}
  // The newest cloud record (null when there is none or the cloud is unreachable), or an
  // error; `done` runs on the main thread, possibly before LoadData returns.
  using LoadDone = std::function<void(std::unique_ptr<Base::SaveFile> online, std::exception_ptr error)>;
  virtual void LoadData(LoadDone done) { done(nullptr, nullptr); }
  // Empty when not signed in.
  virtual std::string PlayerId() const { return {}; }
  virtual void LogCrash(const std::string& text) {}

  // Never null. `Set` does not take ownership; nullptr puts the stand-in back.
  static SaveCloud& Get();
  static void Set(SaveCloud* cloud);
};
