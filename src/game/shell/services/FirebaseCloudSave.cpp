// The cloud copy of the save record and its read at start-up.
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "engine/util/EnumNames.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/loading/ApplicationStatus.h"
#include "game/shell/save/SaveClock.h"
#include "engine/serial/Json.h"
#include "engine/serial/Record.h"
#include "game/shell/save/FileDataHandler.h"
#include "game/shell/services/FirebaseManager.h"
#include "platform/Services.h"

namespace {

using Status = ApplicationStatus::Status;
using Type = ApplicationStatus::Type;

void Log(const std::string& text) { DEBUGGER::Log(text, false); }

// The calendar date of a moment in the device's time zone.
std::pair<int, int> LocalDate(SaveClock::TimePoint utc) {
  // Flooring first fixes the rounding: to_time_t may round or truncate fractions depending on the
  // library.
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(utc));
  std::tm local{};
  localtime_r(&t, &local);
  // Year and day of year together identify a date, so the same day in two different years does not
  // match. 1 January 2024 gives {124, 0}, as tm_year counts from 1900 and tm_yday from 0.
  return {local.tm_year, local.tm_yday};
}

// Outside input, read by the save reader: a value that does not fit is mended alone (a line
// each); text that is not a record at all is none.
template <typename T>
bool ReadCloudRecord(const std::string& text, T& record) {
  try {
    const engine::Json json = engine::ParseJson(text, Base::FileDataHandler::Limits());
    const engine::ReadResult read = engine::ReadRecord(json, record, engine::Archive::Policy::Repair, "cloud record");
    for (const engine::Repair& repair : read.repairs) Log("cloud record mended: " + engine::Describe(repair));
    return true;
  } catch (const std::exception& e) {
    Log(std::string("ERror WITH GET RAW JSON VALUE - ") + e.what());
    // Callers pass a fresh local record and drop it on false, so anything filled in before the
    // exception is not used.
    return false;
  }
}

std::string AuthStatus() { return std::string(engine::EnumName(ApplicationStatus::GetStatus(Type::Authentification))); }

// The cloud side of the save system.
class FirebaseCloud final : public SaveCloud {
 public:
  void SaveGame(const Base::SaveFile& record) override { FirebaseManager::SaveGame(record); }
  void LoadData(LoadDone done) override { FirebaseManager::LoadData(std::move(done)); }
  std::string PlayerId() const override { return FirebaseManager::UserID(); }
  void LogCrash(const std::string& text) override {
    if (auto& crash = platform::Services::Get().crashLog) crash->Log(text);
  }
};

}  // namespace

SaveCloud& FirebaseManager::Cloud() {
  // Built at the first call and kept until the process exits, so the returned reference stays
  // valid for callers that hold it.
  static FirebaseCloud cloud;
  return cloud;
}

bool FirebaseManager::CloudReady() {
  return ApplicationStatus::GetStatus(Type::Authentification) == Status::Success &&
         ApplicationStatus::GetStatus(Type::Firebase) == Status::Success && ApplicationStatus::isConnected;
}

platform::DatabasePath FirebaseManager::UserPath() { return platform::DatabasePath().Child("users").Child(userId); }

// A missing or unreadable day counts as a different day, which sends SaveGame down its full-write
// branch. Dates are compared in device time: at UTC+2, 22:30 UTC on 1 March and 10:00 UTC on 2
// March are both 2 March.
bool FirebaseManager::IsSameDay(const std::optional<std::string>& day) {
  if (!day) return false;
  const std::optional<SaveClock::TimePoint> then = SaveClock::Parse(*day);
  return then && LocalDate(*then) == LocalDate(SaveClock::UtcNow());
}

// The first save of a local day adds the record to the list and uploads the whole user record;
// later saves that day replace entry 0 alone, the entry LoadData reads back. LoadData must have
// filled cloudSaveFile_ first, otherwise the save ends in a log line and nothing is sent.
void FirebaseManager::SaveGame(const Base::SaveFile& record) {
  if (!CloudReady()) return;
  Log("SAVED ONLINE with version: " + std::to_string(record.miscSaveFile.saveVersion) + " " +
      record.miscSaveFile.lastLogin);
  auto written = [](const platform::Result<>& r) {
    // Lowered on success and failure alike, while cloudCopies counts successful writes only.
    --copiesInFlight;
    if (r.ok()) ++cloudCopies;
    Log(r.ok() ? std::string("FINISHED CLOUD SAVE") : "cloud save failed: " + r.error.message);
  };
  try {
    auto& db = platform::Services::Get().database;
    if (!db) throw std::runtime_error("no realtime database on this device");
    if (!cloudSaveFile_) throw std::runtime_error("no cloud record in memory");
    if (IsSameDay(cloudSaveFile_->day)) {
      // The day's entry is overwritten; the list as held in memory stays as it is.
      Log("STARTED CLOUD SAVE");
      // Raised before the request, so a callback that runs inside the call cannot take the count
      // below zero.
      ++copiesInFlight;
      db->SetRawJsonValue(UserPath().Child("allSaves").Child("0"), engine::RecordText(record, false), written);
    } else {
      cloudSaveFile_->AddToList(record);
      // Set before the record is turned into text, so the uploaded copy carries the new day too.
      cloudSaveFile_->day = SaveClock::Format(SaveClock::UtcNow());
      ++copiesInFlight;
      db->SetRawJsonValue(UserPath(), engine::RecordText(*cloudSaveFile_, false), written);
    }
  } catch (const std::exception& e) {
    Log(std::string("cloud save: ") + e.what());
  }
}

// The first successful read fetches the whole user record and keeps it for SaveGame; later ones
// fetch only entry 0. When there is nothing usable, done receives two nulls, so the caller gets an
// answer in those cases as well.
void FirebaseManager::LoadData(SaveCloud::LoadDone done) {
  auto& db = platform::Services::Get().database;
  if (!CloudReady() || !db) {
    done(nullptr, nullptr);
    return;
  }
  // The front entry in memory misses the day's overwrites, so it can be older than the server's
  // and is not used as the answer here.
  if (cloudSaveFile_) {
    // A later read in this process: the newest record alone.
    db->GetValue(UserPath().Child("allSaves").Child("0"), [done](const platform::Result<platform::DataSnapshot>& r) {
      if (!r.ok()) {
        Log("ERror WITH GET VALUE ASYNC - Auth status: " + AuthStatus() + ", " + r.error.message);
        return done(nullptr, nullptr);
      }
      if (!r.value.rawJson) {
        Log("ERROR");
        return done(nullptr, nullptr);
      }
      auto record = std::make_unique<Base::SaveFile>();
      if (!ReadCloudRecord(*r.value.rawJson, *record)) return done(nullptr, nullptr);
      done(std::move(record), nullptr);
    });
    return;
  }
  db->GetValue(UserPath(), [done](const platform::Result<platform::DataSnapshot>& r) {
    if (!r.ok()) {
      Log("ERror WITH GET VALUE ASYNC - Auth status: " + AuthStatus() + ", " + r.error.message);
      return done(nullptr, nullptr);
    }
    if (!r.value.rawJson) {
      Log("Did not find cloud load data");
      // An empty record in memory lets SaveGame pass its check and create this player's first
      // cloud copy.
      cloudSaveFile_ = CloudSaveFile{};
      return done(nullptr, nullptr);
    }
    // Unreadable, it stays out of memory, so no copy of this process overwrites what the
    // server holds.
    CloudSaveFile read;
    if (!ReadCloudRecord(*r.value.rawJson, read)) return done(nullptr, nullptr);
    // Kept before the empty-list check, so a readable record without saves still allows later
    // uploads.
    cloudSaveFile_ = std::move(read);
    if (cloudSaveFile_->allSaves.empty()) {
      Log("the cloud record holds no save");
      return done(nullptr, nullptr);
    }
    // The caller gets its own copy; changing it leaves the list in memory untouched.
    done(std::make_unique<Base::SaveFile>(cloudSaveFile_->allSaves.front()), nullptr);
  });
}
