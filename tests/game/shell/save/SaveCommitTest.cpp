#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/shell/save/SaveCommit.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/save/SaveFixture.h"

namespace {

using savetest::FullRecord;

class Save_Commit : public savetest::SaveTest {};

// A commit record comes from the disk like any save file: one that is damaged, or names a
// file that is not one of the save's, commits nothing. The files as they stand load.
TEST_F(Save_Commit, ACommitRecordThatIsDamagedOrNamesAForeignFileCommitsNothing) {
  struct Case {
    const char* record;
    const char* problem;
  };
  const Case cases[] = {
      {R"({"generation": 19, "files": [)", "saveCommit.json is damaged ("},
      {R"({"generation": 19, "files": [{"name": "../newMisc.json", "size": 2, "crc32": "00000000"}]})",
       "names '../newMisc.json', which is no save file"},
      {R"({"generation": 19, "files": [{"name": "newMisc.json", "size": 2}]})", "files[0].crc32: is required"},
  };
  Quiet();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    std::filesystem::remove_all(dir());
    std::filesystem::create_directories(dir());
    Base::SaveFile saved = FullRecord();
    ASSERT_TRUE(SaveFileCollector::SaveData(saved));
    WriteFile("newMisc.json.tmp", R"({"saveVersion": 99})");
    WriteFile(Base::SaveCommit::kRecordFile, c.record);
    log().Clear();
    auto record = SaveFileCollector::LoadLocal();
    ASSERT_TRUE(record);
    EXPECT_TRUE(*record == saved);
    EXPECT_TRUE(log().Contains(c.problem, engine::LogType::Warning)) << c.problem;
    EXPECT_EQ(FilesStartingWith("saveCommit.corrupt-").size(), 1u) << "kept aside";
    EXPECT_FALSE(Exists("newMisc.json.tmp")) << "no commit names it";
    EXPECT_FALSE(std::filesystem::exists(dir().parent_path() / "newMisc.json"));
  }
}

// A committed save whose file was changed since (by hand, or by the device) completes what it
// can and loads the rest as it stands, with a word.
TEST_F(Save_Commit, AFileThatNoLongerHoldsItsCommittedTextLoadsAsItStands) {
  Base::SaveFile saved = FullRecord();
  ASSERT_TRUE(SaveFileCollector::SaveData(saved));
  saved.buildingSaveFile.coins = 7;
  saved.stateSaveFile.analyticsConsent = false;
  // Stop the next save right after its commit: the record names eight temporaries.
  Base::FileDataHandler::SetFaultSeam([](Base::FileOp op, const std::string& name) {
    return op == Base::FileOp::Sync && std::filesystem::exists(std::filesystem::path(name) / Base::SaveCommit::kRecordFile)
               ? Base::FileFault::Crash
               : Base::FileFault::None;
  });
  EXPECT_THROW(SaveFileCollector::SaveData(saved), Base::SimulatedCrash);
  Base::FileDataHandler::SetFaultSeam({});
  WriteFile("newState.json.tmp", R"({"tutorialState": 3})");
  Quiet();
  auto record = SaveFileCollector::LoadLocal();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->buildingSaveFile.coins, 7) << "the committed save is put in place";
  EXPECT_TRUE(record->stateSaveFile.analyticsConsent) << "the state part as it stood";
  EXPECT_TRUE(log().Contains("completed save 19, interrupted after its commit (7 files put in place)",
                             engine::LogType::Warning));
  EXPECT_TRUE(log().Contains("newState.json does not hold what save 19 wrote; it loads as it stands",
                             engine::LogType::Warning));
  EXPECT_FALSE(Exists(Base::SaveCommit::kRecordFile));
  EXPECT_FALSE(Exists("newState.json.tmp"));
  EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

}  // namespace
