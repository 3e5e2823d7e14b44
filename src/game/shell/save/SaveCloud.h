#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "game/shell/save/SaveFile.h"

// What the save system hands to the cloud side: the copy of every complete local save, the
// cloud record at start-up, the signed-in player's id and the crash-report log. The cloud
// services (FirebaseManager) answer it, unless a test installs another with `Set`.
class SaveCloud {
 public:
  virtual ~SaveCloud() = default;

  // After a save whose files were all written. The record lives only for the call: serialise
  // it before returning.
  virtual void SaveGame(const Base::SaveFile& record) = 0;
  // The newest cloud record (null when there is none or the cloud is unreachable), or an
  // error; `done` runs on the main thread, possibly before LoadData returns.
  using LoadDone = std::function<void(std::unique_ptr<Base::SaveFile> online, std::exception_ptr error)>;
  virtual void LoadData(LoadDone done) = 0;
  // Empty when not signed in.
  virtual std::string PlayerId() const = 0;
  virtual void LogCrash(const std::string& text) = 0;

  // Never null. `Set` does not take ownership; nullptr puts the cloud services back.
  static SaveCloud& Get();
  static void Set(SaveCloud* cloud);
};
