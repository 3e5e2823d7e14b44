#include "game/shell/save/SaveFile.h"

#include "engine/serial/Archive.h"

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

void SaveFile::Visit(engine::Archive& a) {
  a.Member("characterSaveFile", characterSaveFile)
      .Member("itemSaveFile", itemSaveFile)
      .Member("archiveSaveFile", archiveSaveFile)
      .Member("buildingSaveFile", buildingSaveFile)
      .Member("mageTowerSaveFile", mageTowerSaveFile)
      .Member("stateSaveFile", stateSaveFile)
      .Member("miscSaveFile", miscSaveFile)
      .Member("purchaseHistorySave", purchaseHistorySave);
  if (a.reading()) hasCalculatedTime = false;
}

bool SaveFile::operator==(const SaveFile& o) const {
  return characterSaveFile == o.characterSaveFile && itemSaveFile == o.itemSaveFile &&
         archiveSaveFile == o.archiveSaveFile && buildingSaveFile == o.buildingSaveFile &&
         mageTowerSaveFile == o.mageTowerSaveFile && stateSaveFile == o.stateSaveFile &&
         miscSaveFile == o.miscSaveFile && purchaseHistorySave == o.purchaseHistorySave;
}

}  // namespace Base
