/*
 * Exercises the cloud copy of the save from sign-in through reading to writing, against a fake
 * database whose tree and write list the tests inspect directly. A read comes before the copies
 * that succeed here, since it tells FirebaseManager which day the stored list was last extended.
 * That day then decides the write: a new day puts an entry at the front of the list, while the
 * same day overwrites entry 0. Save versions serve as labels that show which record ended up
 * where.
 */
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "ServicesFixture.h"
#include "engine/serial/Record.h"

namespace {

using namespace services_testing;
using platform::DataSnapshot;
using platform::FakeStep;

Base::SaveFile Record(int version) {
  Base::SaveFile r;
  r.miscSaveFile.saveVersion = version;
  r.miscSaveFile.lastLogin = "2024-05-02T11:00:00.0000000Z";
  return r;
}

// The device's time zone, for one test.
class TimeZone {
 public:
  explicit TimeZone(const char* tz) {
    // The old value is copied into a string before setenv, because the pointer from getenv may not
    // survive the change.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  // A variable that was not set before is removed again rather than left empty. The second tzset
  // makes the C library drop the test's zone.
  ~TimeZone() {
    if (old_) setenv("TZ", old_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

// The paths assume the fake's default player id. The helpers are public because the prepare
// lambdas further down reach them through a Shell_CloudCopy reference, which protected access
// would not allow.
class Shell_CloudCopy : public ServicesTest {
 public:
  const platform::DatabasePath user = platform::DatabasePath().Child("users").Child("fake-player");
  const platform::DatabasePath front = user.Child("allSaves").Child("0");

  // The first read of this process, through the save system's cloud side.
  std::unique_ptr<Base::SaveFile> Read() {
    // The callback writes into these locals by reference, so the answer has to arrive within the
    // half second stepped below. A null result means that no usable copy was found.
    std::unique_ptr<Base::SaveFile> got;
    bool answered = false;
    FirebaseManager::LoadData([&](std::unique_ptr<Base::SaveFile> online, std::exception_ptr error) {
      EXPECT_FALSE(error) << "a cloud read never fails the start-up";
      got = std::move(online);
      answered = true;
    });
    StepSeconds(0.5);
    EXPECT_TRUE(answered);
    return got;
  }
  int StoredVersion(const platform::DatabasePath& path) const {
    // Looks into the fake's tree without going through the manager, so it shows what was really
    // stored. An empty path gives -1, which no record here uses as its version.
    const auto v = fakes.database->tree.Get(path);
    return v ? v->at("miscSaveFile").at("saveVersion").get<int>() : -1;
  }
  // A cloud record of `saves` versions (newest first) last extended on `day`.
  void Store(const std::vector<int>& saves, const std::string& day) {
    CloudSaveFile c;
    c.day = day;
    for (int v : saves) c.allSaves.push_back(Record(v));
    fakes.database->tree.Set(user, nlohmann::json::parse(engine::RecordText(c, false)));
  }
};

TEST_F(Shell_CloudCopy, TheFirstCopyWritesAListOfOneAndTheSameDayOnlyItsNewestEntry) {
  SignIn();
  EXPECT_FALSE(Read()) << "a player without a cloud copy yet";
  ASSERT_TRUE(FirebaseManager::cloudSaveFile());
  EXPECT_FALSE(FirebaseManager::cloudSaveFile()->day) << "no day yet: the next copy starts a list";

  Base::SaveFile first = Record(1);
  // With no day known, the whole record goes to the player's node. The change to 99 follows at
  // once, before any frame has run, so storing 1 proves that SaveGame took its own snapshot.
  FirebaseManager::SaveGame(first);
  first.miscSaveFile.saveVersion = 99;  // too late for the copy on its way
  StepSeconds(0.5);
  ASSERT_EQ(fakes.database->writes.size(), 1u);
  EXPECT_EQ(fakes.database->writes[0].first.ToString(), "users/fake-player");
  EXPECT_EQ(StoredVersion(front), 1) << "the record as it was when SaveGame returned";
  EXPECT_FALSE(fakes.database->tree.Get(user.Child("allSaves").Child("1")));

  FirebaseManager::SaveGame(Record(2));
  StepSeconds(0.5);
  ASSERT_EQ(fakes.database->writes.size(), 2u);
  EXPECT_EQ(fakes.database->writes[1].first.ToString(), "users/fake-player/allSaves/0");
  EXPECT_EQ(StoredVersion(front), 2);
  ASSERT_EQ(FirebaseManager::cloudSaveFile()->allSaves.size(), 1u);
  // The same-day copy replaces entry 0 in the database but not in memory, so the two differ from
  // here on: 2 is stored, 1 is remembered.
  EXPECT_EQ(FirebaseManager::cloudSaveFile()->allSaves[0].miscSaveFile.saveVersion, 1) << "memory keeps the first";
  EXPECT_EQ(FirebaseManager::cloudCopies, 2);
  EXPECT_TRUE(log().Contains("FINISHED CLOUD SAVE"));
}

TEST_F(Shell_CloudCopy, ANewDayPutsTheCopyFirstAndKeepsTen) {
  // The stored day is 28 hours before the fixture's clock, so the dates differ in any time zone.
  // Version 11 goes to index 0 and the others move down one, which leaves 11 - 9 = 2 at index 9
  // and drops version 1.
  Store({10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, "2024-05-01T08:00:00.0000000Z");
  SignIn();
  auto newest = Read();
  ASSERT_TRUE(newest);
  EXPECT_EQ(newest->miscSaveFile.saveVersion, 10);
  FirebaseManager::SaveGame(Record(11));
  StepSeconds(0.5);
  EXPECT_EQ(StoredVersion(front), 11);
  EXPECT_EQ(StoredVersion(user.Child("allSaves").Child("9")), 2) << "ten stay ten; the oldest goes";
  EXPECT_FALSE(fakes.database->tree.Get(user.Child("allSaves").Child("10")));
  EXPECT_EQ(FirebaseManager::cloudSaveFile()->day, SaveClock::Format(kNow));
}

TEST_F(Shell_CloudCopy, TheSameDayIsTheDevicesLocalDate) {
  // Signs in the Etc zone names run opposite to the usual notation: Etc/GMT+5 is five hours behind
  // UTC and Etc/GMT-3 three hours ahead.
  const struct {
    const char* tz;
    const char* day;
    bool same;
  } cases[] = {
      // Now is 01:00 UTC on May 2.
      {"UTC", "2024-05-02T00:30:00Z", true},
      {"UTC", "2024-05-01T22:00:00Z", false},
      {"Etc/GMT+5", "2024-05-01T22:00:00Z", true},   // 17:00 and 20:00 on May 1 there
      {"Etc/GMT-3", "2024-05-01T22:00:00Z", true},   // 01:00 and 04:00 on May 2
      {"Etc/GMT+5", "2024-05-02T06:00:00Z", false},  // May 2 01:00 there, now still May 1
      {"UTC", "yesterday", false},                   // unreadable: a new day, not an error
  };
  SaveClock::SetNow(SaveClock::Utc(2024, 5, 2, 1, 0, 0));
  for (const auto& c : cases) {
    // Scoped to one pass, so each case starts from the zone the process had before.
    TimeZone zone(c.tz);
    EXPECT_EQ(FirebaseManager::IsSameDay(std::string(c.day)), c.same) << c.tz << " " << c.day;
  }
  EXPECT_FALSE(FirebaseManager::IsSameDay(std::nullopt));

  // A stored day that does not read still takes a copy, on the new-day path.
  TimeZone zone("UTC");
  Store({1}, "yesterday");
  SignIn();
  ASSERT_TRUE(Read());
  FirebaseManager::SaveGame(Record(2));
  StepSeconds(0.5);
  EXPECT_EQ(StoredVersion(front), 2);
  EXPECT_EQ(StoredVersion(user.Child("allSaves").Child("1")), 1);
}

TEST_F(Shell_CloudCopy, NoCopyWithoutSignInOrWhenOfflineAtStart) {
  // Offline at start-up, online later: the flag was taken once.
  ApplicationStatus::isConnected = false;
  // The statuses are set by hand, so the sign-in counts as done although the device is offline.
  // The second half turns this round: online, but with a failed sign-in.
  ApplicationStatus::SetStatus(Type::Firebase, Status::Success);
  ApplicationStatus::SetStatus(Type::Authentification, Status::Success);
  FirebaseManager::SaveGame(Record(1));
  EXPECT_FALSE(Read());
  ApplicationStatus::isConnected = true;
  ApplicationStatus::SetStatus(Type::Authentification, Status::Failed);
  FirebaseManager::SaveGame(Record(2));
  EXPECT_FALSE(Read());
  StepSeconds(0.5);
  EXPECT_TRUE(fakes.database->writes.empty());
  EXPECT_EQ(fakes.database->get.calls(), 0);
}

TEST_F(Shell_CloudCopy, ABadOrMissingCloudRecordIsNoneAndALine) {
  const struct {
    const char* name;
    std::function<void(Shell_CloudCopy&)> prepare;
    const char* line;
  } cases[] = {
      {"nothing stored", [](auto&) {}, "Did not find cloud load data"},
      {"malformed", [](auto& t) { t.fakes.database->get.Then(FakeStep<DataSnapshot>::Returning(DataSnapshot{"{\"day\": [1,"})); },
       "ERror WITH GET RAW JSON VALUE"},
      {"no saves", [](auto& t) { t.Store({}, "2024-05-02T08:00:00Z"); }, "the cloud record holds no save"},
      {"request failed", [](auto& t) { t.fakes.database->get.Then(FakeStep<DataSnapshot>::Failure("permission denied")); },
       "ERror WITH GET VALUE ASYNC - Auth status: Success, permission denied"},
  };
  for (const auto& c : cases) {
    // Fresh replaces the fakes and clears the log, so the case has to be prepared after it, and
    // before SignIn and the read that meets the fault.
    Fresh();
    c.prepare(*this);
    SignIn();
    EXPECT_FALSE(Read()) << c.name;
    EXPECT_TRUE(log().Contains(c.line)) << c.name;
  }
}

TEST_F(Shell_CloudCopy, ALaterReadTakesTheNewestEntryAlone) {
  Store({3, 2}, "2024-05-02T08:00:00Z");
  SignIn();
  ASSERT_EQ(Read()->miscSaveFile.saveVersion, 3);
  // Memory still holds version 3 from the first read, so a 4 can only come from the database.
  fakes.database->tree.Set(front, nlohmann::json::parse(engine::RecordText(Record(4), false)));
  auto later = Read();
  ASSERT_TRUE(later);
  EXPECT_EQ(later->miscSaveFile.saveVersion, 4);
  fakes.database->tree.Set(user, nlohmann::json());
  EXPECT_FALSE(Read());
  EXPECT_TRUE(log().Contains("ERROR"));
}

TEST_F(Shell_CloudCopy, APlayerIdReachesTheDatabaseOnlyAsOneKey) {
  // The slash would split this id into several path steps. Sign-in itself still succeeds; the
  // refusal shows as a null read and no write. Checking the whole tree also covers a write to some
  // other path.
  fakes.cloudAuth->userId = "../admin";
  SignIn();
  EXPECT_FALSE(Read());
  FirebaseManager::SaveGame(Record(1));
  StepSeconds(0.5);
  EXPECT_TRUE(fakes.database->writes.empty());
  EXPECT_TRUE(fakes.database->tree.stored().empty());
}

}  // namespace
