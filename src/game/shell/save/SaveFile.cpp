#include "game/shell/save/SaveFile.h"

#include <algorithm>

#include "game/shell/save/SaveCloud.h"

namespace Base {

std::string SaveFile::ParseErrorText() const {
  return "Parse error: " + miscSaveFile.lastLogin + ", Id: " + SaveCloud::Get().PlayerId();
}

SaveClock::TimePoint SaveFile::GetLastLogin(bool& utc) const {
  auto parsed = SaveClock::Parse(miscSaveFile.lastLogin);
  if (!parsed) throw LastLoginError(ParseErrorText());
  utc = true;
  return *parsed;
}

float SaveFile::SecondsSinceLastOnline() const {
  if (hasCalculatedTime) return savedSeconds;
  auto parsed = SaveClock::Parse(miscSaveFile.lastLogin);
  if (!parsed) {
    SaveCloud::Get().LogCrash(ParseErrorText());
    return 0;
  }
  const double seconds = std::chrono::duration<double>(SaveClock::UtcNow() - *parsed).count();
  savedSeconds = static_cast<float>(std::max(0.0, seconds));
  hasCalculatedTime = true;
  return savedSeconds;
}

bool SaveFile::IsNewDay() const {
  bool utc = false;
  const auto last = std::chrono::floor<std::chrono::days>(GetLastLogin(utc));
  const auto today = std::chrono::floor<std::chrono::days>(SaveClock::UtcNow());
  return last != today;
}

void SaveFile::Read(savejson::Reader& r) {
  r.Read("characterSaveFile", characterSaveFile)
      .Read("itemSaveFile", itemSaveFile)
      .Read("archiveSaveFile", archiveSaveFile)
      .Read("buildingSaveFile", buildingSaveFile)
      .Read("mageTowerSaveFile", mageTowerSaveFile)
      .Read("stateSaveFile", stateSaveFile)
      .Read("miscSaveFile", miscSaveFile)
      .Read("purchaseHistorySave", purchaseHistorySave);
  hasCalculatedTime = false;
}

void SaveFile::Write(savejson::Writer& w) const {
  w.Write("characterSaveFile", characterSaveFile)
      .Write("itemSaveFile", itemSaveFile)
      .Write("archiveSaveFile", archiveSaveFile)
      .Write("buildingSaveFile", buildingSaveFile)
      .Write("mageTowerSaveFile", mageTowerSaveFile)
      .Write("stateSaveFile", stateSaveFile)
      .Write("miscSaveFile", miscSaveFile)
      .Write("purchaseHistorySave", purchaseHistorySave);
}

bool SaveFile::operator==(const SaveFile& o) const {
  return characterSaveFile == o.characterSaveFile && itemSaveFile == o.itemSaveFile &&
         archiveSaveFile == o.archiveSaveFile && buildingSaveFile == o.buildingSaveFile &&
         mageTowerSaveFile == o.mageTowerSaveFile && stateSaveFile == o.stateSaveFile &&
         miscSaveFile == o.miscSaveFile && purchaseHistorySave == o.purchaseHistorySave;
}

}  // namespace Base
