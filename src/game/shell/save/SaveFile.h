#pragma once
#include <stdexcept>

#include "game/shell/save/SaveClock.h"
#include "game/shell/save/SaveParts.h"

namespace engine {
class Archive;
}  // namespace engine

namespace Base {

// Raised when the stored last-login text is not a date.
class LastLoginError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The player's whole persistent state: eight part records, each its own file on the device,
// and together the cloud copy. A fresh record is what a new game starts from.
class SaveFile {
 public:
  CharacterSave characterSaveFile;
  ItemSave itemSaveFile;
  ArchiveSave archiveSaveFile;
  BuildingSave buildingSaveFile;
  MageTowerSave mageTowerSaveFile;
  StateSave stateSaveFile;
  MiscSave miscSaveFile;
  PurchaseHistorySave purchaseHistorySave;

  // The stored last login, in UTC; throws LastLoginError ("Parse error: <text>, Id: <player>").
  SaveClock::TimePoint GetLastLogin(bool& utc) const;
  // Real seconds from the last login to now, computed once per record object. Never
  // negative: a clock set back credits no time. 0 (not kept) when the text is not a date.
  float SecondsSinceLastOnline() const;
  // Whether today's UTC date differs from the last login's; throws LastLoginError.
  bool IsNewDay() const;

  void Visit(engine::Archive& a);
  // Compares the stored members only.
  bool operator==(const SaveFile& o) const;

 private:
  std::string ParseErrorText() const;

  // Never stored.
  mutable float savedSeconds = 0;
  mutable bool hasCalculatedTime = false;
};

}  // namespace Base
