/*
 * Exercises the local database from its key rules up to whole reads and writes. A call checks the
 * path and the signed-in player, applies the change to a JSON tree, and writes the tree to a
 * temporary file that is then renamed over the real one. Lists are stored as objects keyed by
 * position and turned back into arrays on reading, and empty values vanish. Opening a second
 * database on the same file stands for a restart, which is how the tests see what truly reached
 * the disk.
 */
#include <gtest/gtest.h>

#include "PlatformTest.h"
#include "platform/core/Text.h"
#include "platform/database/JsonTree.h"
#include "platform/database/LocalDatabase.h"
#include "platform/fakes/FakeCloud.h"

namespace platform::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Builds the path users/id. The id is one key and is not split at slashes, so a bad id is refused
// and cannot lead elsewhere.
DatabasePath Users(const std::string& id) { return DatabasePath().Child("users").Child(id); }

class Platform_Database : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // Signs in before any database is opened, since reads and writes are refused while nobody is
    // signed in.
    auth.SetSignedIn("p1");
  }
  fs::path file() const { return dir() / "database.json"; }
  // Each call loads the same file again. The hooks let a test step in between writing the
  // temporary file and the rename.
  std::unique_ptr<LocalDatabase> Open(AtomicWriteHooks hooks = {}) {
    LocalDatabaseOptions o;
    o.file = file();
    o.writeHooks = std::move(hooks);
    return std::make_unique<LocalDatabase>(o, auth);
  }
  Result<> Set(RealtimeDatabase& db, const DatabasePath& path, const std::string& text) {
    std::optional<Result<>> r;
    // A refusal also arrives through the callback as a failed result, so the helpers treat both
    // outcomes alike.
    db.SetRawJsonValue(path, text, Into(r));
    StepUntil(r);
    return *r;
  }
  Result<DataSnapshot> Get(RealtimeDatabase& db, const DatabasePath& path) {
    std::optional<Result<DataSnapshot>> r;
    db.GetValue(path, Into(r));
    StepUntil(r);
    return *r;
  }

  // Shared by the databases a test opens; a change of sign-in takes effect on one that is already
  // open.
  FakeCloudAuth auth;
};

TEST_F(Platform_Database, KeyRules) {
  // The key with a zero byte is built with its length, as a plain literal would end at that byte.
  // The limit is 768 characters of plain ASCII: 768 pass and 769 fail. Text in UTF-8 is allowed,
  // but a broken sequence such as 0xC3 followed by a bracket is not.
  struct Case {
    std::string key;
    bool ok;
  } cases[] = {
      {"users", true},     {"0", true},         {"Holy Knight", true}, {"r\xC3\xA4ksm\xC3\xB6rg\xC3\xA5s", true},
      {"", false},         {"a/b", false},      {"..", false},         {"v1.2", false},
      {"#tag", false},     {"$uid", false},     {"[0]", false},        {"x]", false},
      {"line\nbreak", false}, {std::string("nul\0l", 5), false}, {"del\x7f", false}, {"\xC3(", false},
      {std::string(769, 'k'), false}, {std::string(768, 'k'), true},
  };
  for (const auto& c : cases) {
    // Some keys hold control or broken bytes, so they are made printable and shortened before they
    // go into the trace.
    SCOPED_TRACE(Printable(c.key, 40));
    EXPECT_EQ(KeyProblem(c.key).empty(), c.ok) << KeyProblem(c.key);
  }
  EXPECT_EQ(KeyProblem(""), "a database key may not be empty");
  EXPECT_EQ(KeyProblem("a/b"), "database key 'a/b' may not hold '/'");
  // The offending byte is escaped in the message too, which keeps the message on one line.
  EXPECT_EQ(KeyProblem("a\nb"), "database key 'a\\x0Ab' may not hold control characters");
}

TEST_F(Platform_Database, RefusedKeyInPathOrValueWritesNothing) {
  auto db = Open();
  ASSERT_TRUE(Set(*db, Users("p1"), R"({"day":"1"})").ok());
  // Taken after a good write, so the comparison at the end covers a real tree and not a missing
  // file.
  const std::string before = ReadFile(file());
  struct Case {
    DatabasePath path;
    std::string value;
    std::string problem;
  } cases[] = {
      {Users("p1").Child("../p2"), "1", "may not hold '/'"},
      {Users("p1").Child(""), "1", "may not be empty"},
      {Users("p1"), R"({"a.b":1})", "database key 'a.b' may not hold '.'"},
      {Users("p1"), R"({"list":[{"$x":1}]})", "may not hold '$'"},
      {Users("p1"), "{not json", "not valid JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.ToString() + " = " + c.value);
    // Keys inside the value, even within a list, follow the same rules as keys in the path. The
    // whole write is refused, not just the bad member.
    Result<> r = Set(*db, c.path, c.value);
    EXPECT_EQ(r.status, CallStatus::Failed);
    EXPECT_NE(r.error.message.find(c.problem), std::string::npos) << r.error.message;
  }
  EXPECT_EQ(ReadFile(file()), before);
  // Reads check the path as well.
  EXPECT_EQ(Get(*db, Users("p1").Child("a/b")).status, CallStatus::Failed);
}

TEST_F(Platform_Database, ValueNestedDeeperThanTheLimitIsRefused) {
  auto db = Open();
  auto nested = [](int levels) {
    std::string s;
    for (int i = 0; i < levels; ++i) s += R"({"k":)";
    s += "1";
    for (int i = 0; i < levels; ++i) s += "}";
    return s;
  };
  // The depth counts from the root: 2 + 30 = 32 is just allowed, and 2 + 31 = 33 is refused.
  EXPECT_TRUE(Set(*db, Users("p1"), nested(30)).ok()) << "2 path keys + 30 levels";
  Result<> deep = Set(*db, Users("p1"), nested(31));
  EXPECT_EQ(deep.status, CallStatus::Failed);
  EXPECT_NE(deep.error.message.find("deeper than 32"), std::string::npos);
  // At this depth a parser or tree walk that calls itself per level could overflow the stack, so
  // the limit has to act before any such walk.
  const std::string hostile = std::string(200000, '[') + std::string(200000, ']');
  EXPECT_EQ(Set(*db, Users("p1"), hostile).status, CallStatus::Failed) << "refused without exhausting the stack";
}

TEST_F(Platform_Database, ArraysComeBackAsArraysAndNullRemovesAndPrunes) {
  JsonTree tree;
  tree.Set(Users("p1"), json::parse(R"({"day":"d","allSaves":[{"v":2},{"v":1}]})"));
  // Position keys let a path such as allSaves/0 reach one list entry and change it alone.
  EXPECT_EQ(tree.stored()["users"]["p1"]["allSaves"]["0"]["v"], 2) << "a list is kept keyed by position";
  EXPECT_EQ(tree.Get(Users("p1").Child("allSaves").Child("0"))->dump(), R"({"v":2})");
  // Members come back sorted by key, so allSaves stands before day although it was set after it.
  EXPECT_EQ(tree.Get(Users("p1"))->dump(), R"({"allSaves":[{"v":2},{"v":1}],"day":"d"})");

  // A null value means removal. Key 0 is still there without a gap, so the rest reads as a list of
  // one.
  tree.Set(Users("p1").Child("allSaves").Child("1"), json());
  EXPECT_EQ(tree.Get(Users("p1").Child("allSaves"))->dump(), R"([{"v":2}])");
  // An empty object counts as no value, so this removes the last entry and with it allSaves. Once
  // day is gone too, p1 and then users are dropped.
  tree.Set(Users("p1").Child("allSaves").Child("0"), json::object());
  tree.Set(Users("p1").Child("day"), json());
  EXPECT_FALSE(tree.Get(Users("p1")));
  EXPECT_EQ(tree.stored(), json::object()) << "emptied parents are dropped";

  // Keys 0 and 2 leave out 1, so turning them into a list would shift or invent an entry. The
  // empty list e is not stored at all.
  tree.Set(Users("p1"), json::parse(R"({"m":{"0":"a","2":"c"},"e":[]})"));
  EXPECT_EQ(tree.Get(Users("p1"))->dump(), R"({"m":{"0":"a","2":"c"}})") << "a gap keeps an object";
}

TEST_F(Platform_Database, WritesSurviveARestartAndMissingValuesReadAsNone) {
  {
    auto db = Open();
    EXPECT_FALSE(Get(*db, Users("p1")).value.exists());
    ASSERT_TRUE(Set(*db, Users("p1"), R"({"day":"x","allSaves":[{"saveVersion":12}]})").ok());
    // Writing to the child replaces that one entry; day, its neighbour higher up, must still be
    // there after the restart.
    ASSERT_TRUE(Set(*db, Users("p1").Child("allSaves").Child("0"), R"({"saveVersion":13})").ok());
  }
  auto reopened = Open();
  Result<DataSnapshot> r = Get(*reopened, Users("p1"));
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.value.rawJson, R"({"allSaves":[{"saveVersion":13}],"day":"x"})");
}

TEST_F(Platform_Database, CrashBetweenWriteAndRenameLeavesTheOldTree) {
  {
    auto db = Open();
    ASSERT_TRUE(Set(*db, Users("p1"), R"({"v":"old"})").ok());
  }
  {
    struct SimulatedCrash {};
    bool crashed = false;
    // The hook runs when the temporary file is complete but not yet renamed. Throwing here stops
    // the write at the point where a crash would leave both files on disk.
    auto db = Open({[&](const fs::path& tmp) {
      crashed = true;
      EXPECT_NE(ReadFile(tmp).find("new"), std::string::npos) << "the new tree is complete in the temporary file";
      throw std::runtime_error("simulated crash");
    }});
    std::optional<Result<>> r;
    db->SetRawJsonValue(Users("p1"), R"({"v":"new"})", Into(r));
    // Steps a fixed time instead of waiting for the answer, which this test does not judge.
    StepSeconds(0.5);
    ASSERT_TRUE(crashed);
    EXPECT_TRUE(fs::exists(TemporaryFileFor(file())));
  }
  // The real file is replaced by the rename alone, so until then it holds the old tree in full.
  EXPECT_NE(ReadFile(file()).find("old"), std::string::npos);
  auto restarted = Open();
  EXPECT_EQ(Get(*restarted, Users("p1")).value.rawJson, R"({"v":"old"})");
  // Opening cleans up the left-over file and does not load it, even though its content was
  // complete.
  EXPECT_FALSE(fs::exists(TemporaryFileFor(file()))) << "the interrupted write's left-over is removed";
}

TEST_F(Platform_Database, PlayerReachesOnlyTheirOwnId) {
  auto db = Open();
  // Access needs a path that begins with users and the player's own id. Parents are refused too,
  // because writing users or the root would replace other players' data, and p1 directly under the
  // root is not the player's place.
  struct Case {
    DatabasePath path;
    bool allowed;
  } cases[] = {
      {Users("p1"), true},
      {Users("p1").Child("allSaves").Child("0"), true},
      {Users("p2"), false},
      {Users("p2").Child("allSaves"), false},
      {DatabasePath().Child("users"), false},
      {DatabasePath(), false},
      {DatabasePath().Child("p1"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.ToString());
    EXPECT_EQ(Set(*db, c.path, "1").ok(), c.allowed);
    EXPECT_EQ(Get(*db, c.path).ok(), c.allowed);
  }
  // Looks into the tree directly, since a read through the database would be refused and could not
  // show whether the write had slipped through.
  EXPECT_FALSE(db->tree().Get(Users("p2")));

  // The same open database must now refuse the path it allowed before.
  auth.SetSignedIn(std::nullopt);
  Result<> anonymous = Set(*db, Users("p1"), "2");
  EXPECT_EQ(anonymous.status, CallStatus::Failed);
  EXPECT_EQ(anonymous.error.message, "nobody is signed in");
}

TEST_F(Platform_Database, DamagedFileIsSetAsideAndTheTreeStartsEmpty) {
  WriteFile(file(), R"({"users": {"p1": )");
  auto db = Open();
  // Opening alone finds the damage. The file is renamed and not overwritten, and the database goes
  // on with an empty tree that takes writes again.
  EXPECT_TRUE(log().Contains("is damaged", engine::LogType::Warning));
  EXPECT_EQ(log().Count(engine::LogType::Error), 0) << "a damaged service file is not a game error";
  EXPECT_EQ(ReadFile(dir() / "database.damaged-1.json"), R"({"users": {"p1": )") << "nothing is lost";
  EXPECT_FALSE(Get(*db, Users("p1")).value.exists());
  EXPECT_TRUE(Set(*db, Users("p1"), "1").ok());
}

TEST_F(Platform_Database, FailedWriteIsReportedAndNotHalfApplied) {
  // A folder where the file should be: the rename cannot replace it.
  fs::create_directories(file());
  auto db = Open();
  Result<> r = Set(*db, Users("p1"), R"({"v":1})");
  EXPECT_EQ(r.status, CallStatus::Failed);
  EXPECT_NE(r.error.message.find("local database write failed"), std::string::npos) << r.error.message;
  // After a failed write the tree in memory must match the disk, or the game would read a value
  // that is gone at the next start.
  EXPECT_FALSE(Get(*db, Users("p1")).value.exists());
}

TEST_F(Platform_Database, ADatabaseWhoseReadsFailStillTakesWrites) {
  LocalDatabaseOptions o;
  o.file = file();
  o.readsFail = true;
  LocalDatabase db(o, auth);
  EXPECT_TRUE(Set(db, Users("p1"), R"({"v":1})").ok());
  Result<DataSnapshot> r = Get(db, Users("p1"));
  EXPECT_EQ(r.status, CallStatus::Failed);
  EXPECT_EQ(r.error.message, "local database: the read failed");
  // A second database without the read failure is opened on the same file, because the first
  // cannot show what it wrote.
  EXPECT_TRUE(Get(*Open(), Users("p1")).value.exists()) << "the write reached the file";
}

}  // namespace
}  // namespace platform::testing
