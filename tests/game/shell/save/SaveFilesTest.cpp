/*
 * Exercises SaveFileCollector on real files: which file each part is loaded from, what becomes of
 * damaged or leftover files, and what a save writes, reports and hands to the cloud. A successful
 * normal save changes the version in the record it is given, so tests go on using that record and
 * compare it with what LoadLocal reads back. The fault seam of FileDataHandler either watches the
 * writes or makes one of them fail. The seam, the beta flag and the resource root are static, so a
 * change to one lasts beyond the call that made it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/shell/save/FileDataHandler.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/save/SaveFixture.h"
#include "game/shell/save/WorldDataHandler.h"
#include "game/shell/settings/InGameSettings.h"

namespace {

using savetest::FullRecord;

class Save_Files : public savetest::SaveTest {
 protected:
  // Kept in alphabetical order, because it is compared directly with the list that Files()
  // returns. The order in which a save writes the files is a different one.
  const std::vector<std::string> kCurrentFiles = {"newArchive.json",  "newBuilding.json", "newCharacter.json",
                                                  "newItem.json",     "newMageTower.json", "newMisc.json",
                                                  "newShopHistory.json", "newState.json"};

  // Saves `record` and returns the files' texts, by name.
  std::map<std::string, std::string> Snapshot() const {
    // Takes whatever stands in the folder at the moment, temporaries included, so comparing two
    // snapshots also reveals a stray or missing file.
    std::map<std::string, std::string> out;
    for (const auto& f : Files()) out[f] = ReadFile(f);
    return out;
  }
};

TEST_F(Save_Files, NoFileMeansNoSave) { EXPECT_EQ(SaveFileCollector::LoadLocal(), nullptr); }

TEST_F(Save_Files, OneSurvivingFileGivesARecordWithFreshParts) {
  // An older file is enough to make a record: its part is converted and the others start fresh.
  WriteFile("state.json", R"({"tutorialState": 10, "analyticsConsent": true})");
  auto fromState = SaveFileCollector::LoadLocal();
  ASSERT_TRUE(fromState);
  EXPECT_EQ(fromState->stateSaveFile.tutorialState, 10);
  EXPECT_TRUE(fromState->stateSaveFile.analyticsConsent);
  EXPECT_EQ(fromState->characterSaveFile, CharacterSave());
  EXPECT_EQ(fromState->miscSaveFile, MiscSave());

  // The load left state.json in place, so it has to go before the shop history can be the only
  // file.
  std::filesystem::remove(PathOf("state.json"));
  WriteFile("newShopHistory.json", R"({"isNew": true, "chests": [1, 2, 3]})");
  auto fromShop = SaveFileCollector::LoadLocal();
  ASSERT_TRUE(fromShop);
  EXPECT_EQ(fromShop->purchaseHistorySave.chests, (std::array<int, 3>{1, 2, 3}));
  EXPECT_EQ(fromShop->stateSaveFile, StateSave());
}

TEST_F(Save_Files, TheFallbackChainIsCurrentThenOldThenFresh) {
  // Both generations of the misc part are present with different members set. The later check that
  // hardMode is false shows that the old file is not merged into the current one.
  WriteFile("newMisc.json", R"({"saveVersion": 8})");
  WriteFile("misc.json", R"({"hardMode": true})");
  WriteFile("state.json", R"({"tutorialState": 3})");
  auto record = SaveFileCollector::LoadLocal();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->miscSaveFile.saveVersion, 8) << "the current file wins";
  EXPECT_FALSE(record->miscSaveFile.hardMode);
  EXPECT_EQ(record->stateSaveFile.tutorialState, 3) << "else the old file, converted";
  EXPECT_EQ(record->itemSaveFile, ItemSave()) << "else a fresh part";

  // Cut off after the comma, so it does not parse. The old misc.json then supplies the part, and
  // as it holds no version, saveVersion drops from 8 to 0.
  WriteFile("newMisc.json", R"({"saveVersion": 8,)");
  Quiet();
  record = SaveFileCollector::LoadLocal();
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->miscSaveFile.hardMode) << "a broken current file falls back to the old one";
  EXPECT_EQ(record->miscSaveFile.saveVersion, 0);
}

TEST_F(Save_Files, AFileThatDoesNotParseIsKeptAsideAndSurvivesTheNextSave) {
  // One closing brace is missing, so the text fails to parse although everything before the end is
  // well formed.
  const std::string broken = R"({"currentCharacter": "Bob", "characterData": {"Bob": {"level": 7}})";
  WriteFile("newCharacter.json", broken);
  // A second, readable file is needed: with nothing readable LoadLocal would return null instead
  // of a record with a fresh hero part.
  WriteFile("newState.json", R"({"tutorialState": 10})");
  Quiet();
  auto record = SaveFileCollector::LoadLocal();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->characterSaveFile, CharacterSave());
  EXPECT_TRUE(log().Contains("newCharacter.json is damaged ([json.exception.parse_error", engine::LogType::Warning));
  const auto kept = FilesStartingWith("newCharacter.corrupt-");
  ASSERT_EQ(kept, std::vector<std::string>{"newCharacter.corrupt-20240502T001000Z.json"});
  EXPECT_TRUE(log().Contains("kept as newCharacter.corrupt-20240502T001000Z.json"));

  ASSERT_TRUE(SaveFileCollector::SaveData(*record));
  // Had the damaged file kept its own name, this save would have replaced it and the player's old
  // text would be gone.
  EXPECT_EQ(ReadFile(kept[0]), broken) << "the next save writes a new file beside it";
  EXPECT_TRUE(Exists("newCharacter.json"));

  // A second damaged copy on the same second gets its own name.
  WriteFile("newCharacter.json", "{");
  SaveFileCollector::LoadLocal();
  EXPECT_EQ(FilesStartingWith("newCharacter.corrupt-").size(), 2u);
}

TEST_F(Save_Files, EveryDamagedPartFileIsKeptAside) {
  Quiet();
  for (const auto& name : kCurrentFiles) WriteFile(name, "[1, 2");
  EXPECT_EQ(SaveFileCollector::LoadLocal(), nullptr) << "nothing readable: a new game";
  // The kept copies also begin with "new". Together with the next line, which finds none of the
  // original names, the count means one copy for each file.
  EXPECT_EQ(FilesStartingWith("new").size(), kCurrentFiles.size());
  for (const auto& name : kCurrentFiles) EXPECT_FALSE(Exists(name)) << name;
  EXPECT_EQ(log().Count(engine::LogType::Warning), static_cast<int>(kCurrentFiles.size()));
}

TEST_F(Save_Files, NullAndLeftoverTemporaryFilesCountAsNoFile) {
  WriteFile("newState.json", "null");
  // No commit record names this temporary, so its contents must not count as a save, however
  // readable they are.
  WriteFile("newMisc.json.tmp", R"({"saveVersion": 99})");
  EXPECT_EQ(SaveFileCollector::LoadLocal(), nullptr);
  EXPECT_TRUE(Exists("newState.json")) << "a null file is absent, not damaged";
}

TEST_F(Save_Files, SavingRaisesTheVersionAndWritesEightFilesMiscLast) {
  Base::SaveFile record = FullRecord();
  std::vector<std::string> order;
  // The seam only watches here: it answers None each time, so the save runs as usual.
  Base::FileDataHandler::SetFaultSeam([&order](Base::FileOp op, const std::string& name) {
    // Files are written under a temporary name, and cutting 4 characters removes the ".tmp". The
    // prefix test leaves out the commit record, which is written in the same save but is no part
    // file.
    if (op == Base::FileOp::Write && name.rfind("new", 0) == 0) order.push_back(name.substr(0, name.size() - 4));
    return Base::FileFault::None;
  });
  ASSERT_TRUE(SaveFileCollector::SaveData(record));
  // The full record starts at 17, and the save raises the version in the caller's own record, not
  // just in the file.
  EXPECT_EQ(record.miscSaveFile.saveVersion, 18);
  EXPECT_EQ(record.miscSaveFile.updateVersion, engine::Application::version());
  EXPECT_EQ(order, (std::vector<std::string>{"newCharacter.json", "newItem.json", "newArchive.json", "newBuilding.json",
                                             "newMageTower.json", "newState.json", "newShopHistory.json",
                                             "newMisc.json"}));
  // An exact match: neither a temporary nor the commit record may remain after a finished save.
  EXPECT_EQ(Files(), kCurrentFiles);
  ASSERT_EQ(cloud.saved.size(), 1u);
  // The cloud gets the record with its version already raised, so both copies carry the same
  // number.
  EXPECT_EQ(cloud.saved[0].miscSaveFile.saveVersion, 18);

  auto back = SaveFileCollector::LoadLocal();
  ASSERT_TRUE(back);
  EXPECT_TRUE(*back == record) << "a written record reads back whole";
  ASSERT_TRUE(SaveFileCollector::SaveData(*back));
  EXPECT_EQ(back->miscSaveFile.saveVersion, 19) << "exactly one per save";
  EXPECT_NE(ReadFile("newMisc.json").find("\n  \"saveVersion\": 19,"), std::string::npos) << "indented";
}

TEST_F(Save_Files, AVersionAtTheTopOfItsRangeStaysThere) {
  Base::SaveFile record = FullRecord();
  // Adding one here would overflow a signed int, so the save must keep the value instead of
  // raising it.
  record.miscSaveFile.saveVersion = std::numeric_limits<int>::max();
  ASSERT_TRUE(SaveFileCollector::SaveData(record));
  EXPECT_EQ(record.miscSaveFile.saveVersion, std::numeric_limits<int>::max());
  Quiet();
  auto back = SaveFileCollector::LoadLocal();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->miscSaveFile.saveVersion, std::numeric_limits<int>::max());
  EXPECT_EQ(log().Count(engine::LogType::Warning), 0) << "read back without a mend";
}

TEST_F(Save_Files, AnInterruptedWriteLosesNothing) {
  Base::SaveFile record = FullRecord();
  ASSERT_TRUE(SaveFileCollector::SaveData(record));
  const auto before = Snapshot();
  const int version = record.miscSaveFile.saveVersion;
  cloud.saved.clear();

  // The first file written, one from the middle and the last one. By the time newMisc.json fails,
  // the other seven temporaries have been written and must be cleaned up too.
  for (const std::string failing : {"newCharacter.json", "newBuilding.json", "newMisc.json"}) {
    SCOPED_TRACE(failing);
    Base::FileDataHandler::SetFaultSeam([&failing](Base::FileOp op, const std::string& name) {
      return op == Base::FileOp::Write && name == failing + ".tmp" ? Base::FileFault::Fail : Base::FileFault::None;
    });
    // Makes the new text differ from the files on disk; otherwise a save that went through by
    // mistake would be harder to notice.
    record.buildingSaveFile.coins += 1000;
    // A save sets updateVersion to the application's version. This value shows that a failed save
    // leaves the caller's own one in the record.
    record.miscSaveFile.updateVersion = "mine";
    Quiet();
    EXPECT_FALSE(SaveFileCollector::SaveData(record));
    EXPECT_EQ(Snapshot(), before) << "every file of the previous save is whole, no temporary file is left";
    EXPECT_EQ(record.miscSaveFile.saveVersion, version) << "the version is not raised";
    EXPECT_EQ(record.miscSaveFile.updateVersion, "mine");
    EXPECT_TRUE(cloud.saved.empty()) << "no cloud copy of a save that did not happen";
    EXPECT_TRUE(log().Contains("save: not written (cannot write " + PathOf(failing + ".tmp").string() +
                                   ": Input/output error)",
                               engine::LogType::Error));
  }

  // The last seam refers to the loop's own string, which no longer exists, so it must be cleared
  // before another file operation calls it.
  Base::FileDataHandler::SetFaultSeam({});
  auto back = SaveFileCollector::LoadLocal();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->miscSaveFile.saveVersion, version);
  // The record in memory has gained 3000 coins over the three failed saves, while the disk still
  // holds the first amount.
  EXPECT_EQ(back->buildingSaveFile.coins, FullRecord().buildingSaveFile.coins);
}

TEST_F(Save_Files, ACrashMidWriteLeavesTheOldFileWhole) {
  Base::SaveFile record = FullRecord();
  ASSERT_TRUE(SaveFileCollector::SaveData(record));
  const std::string misc = ReadFile("newMisc.json");
  // What a crash leaves behind: the temporary file cut short.
  WriteFile("newMisc.json.tmp", misc.substr(0, misc.size() / 2));
  auto back = SaveFileCollector::LoadLocal();
  ASSERT_TRUE(back);
  EXPECT_TRUE(*back == record);
  ASSERT_TRUE(SaveFileCollector::SaveData(*back)) << "the next save replaces the leftover";
  EXPECT_FALSE(Exists("newMisc.json.tmp"));
}

TEST_F(Save_Files, AFolderThatCannotBeWrittenIsAReportedFailure) {
  WriteFile("blocker", "a file where the save folder should be");
  // The save folder's path now leads to a regular file, so no file can be created beneath it.
  SaveFileCollector::Initialize(PathOf("blocker").string());
  Base::SaveFile record;
  Quiet();
  EXPECT_FALSE(SaveFileCollector::SaveData(record));
  EXPECT_EQ(record.miscSaveFile.saveVersion, 0);
  EXPECT_TRUE(cloud.saved.empty());
  EXPECT_EQ(log().Count(engine::LogType::Error), 1);
}

TEST_F(Save_Files, BetaBuildsKeepOneWholeRecordFile) {
  // The flag switches both saving and loading to the single beta.json.
  SaveFileCollector::isBeta = true;
  Base::SaveFile record = FullRecord();
  ASSERT_TRUE(SaveFileCollector::SaveData(record));
  EXPECT_EQ(Files(), std::vector<std::string>{"beta.json"});
  // Unlike a normal save, a beta save leaves the version at 17 and makes no cloud copy.
  EXPECT_EQ(record.miscSaveFile.saveVersion, 17);
  EXPECT_TRUE(cloud.saved.empty());
  auto back = SaveFileCollector::LoadLocal();
  ASSERT_TRUE(back);
  EXPECT_TRUE(*back == record);
}

TEST_F(Save_Files, BetaBuildsStartFromTheTemplate) {
  SaveFileCollector::isBeta = true;
  // Nothing exists under this root yet, so the first load finds neither beta.json nor a template
  // and has to throw.
  engine::Resources::SetRoot((dir() / "assets").string());
  EXPECT_THROW(
      {
        try {
          SaveFileCollector::LoadLocal();
        } catch (const std::runtime_error& e) {
          // EXPECT_THROW checks only the type. The inner catch looks at the message and throws the
          // exception on, so that the outer check still sees it.
          EXPECT_STREQ(e.what(), "text");
          throw;
        }
      },
      std::runtime_error);
  std::filesystem::create_directories(dir() / "assets" / "BetaTemplate");
  WriteFile("assets/BetaTemplate/Start.json", R"({"buildingSaveFile": {"coins": 500}})");
  auto record = SaveFileCollector::LoadLocal();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->buildingSaveFile.coins, 500);
  // The root is static and would otherwise go on pointing into this test's folder.
  engine::Resources::SetRoot("");
}

TEST_F(Save_Files, LoadDataHandsOverTheLocalAndTheCloudRecord) {
  Base::SaveFile record = FullRecord();
  ASSERT_TRUE(SaveFileCollector::SaveData(record));
  bool called = false;
  SaveFileCollector::LoadData([&](SaveFileCollector::FirstLoadData data, std::exception_ptr error) {
    // Set before the checks, because a failing ASSERT returns from the lambda early. The flag is
    // read right after LoadData returns, so the callback must have run by then.
    called = true;
    EXPECT_FALSE(error);
    ASSERT_TRUE(data.localFile);
    EXPECT_EQ(data.localFile->miscSaveFile.saveVersion, 18);
    EXPECT_FALSE(data.onlineFile) << "the recording cloud has no record";
  });
  EXPECT_TRUE(called);
}

TEST_F(Save_Files, TheWorldMapResetsTheWinStreakInTheStoredRecord) {
  Base::SaveFile record = FullRecord();
  ASSERT_TRUE(SaveFileCollector::SaveData(record));
  auto& handler = engine::GameObject::Create("world").AddComponent<WorldDataHandler>();
  InGameSettings::hardMode = false;
  // No valid streak, so the 3 expected below can only have come from the handler.
  int streak = -1;
  handler.SaveWinStreakAndHardMode(streak);
  // The streak is handed out through the argument as it was stored, and only the record on disk is
  // reset to 0.
  EXPECT_EQ(streak, 3);
  auto back = SaveFileCollector::LoadLocal();
  EXPECT_EQ(back->characterSaveFile.progressData.winStreak, 0);
  EXPECT_FALSE(back->miscSaveFile.hardMode);
  // The handler writes through a regular save, which raises the version from 18 to 19.
  EXPECT_EQ(back->miscSaveFile.saveVersion, 19);

  handler.SetTutorialToComplete();
  EXPECT_EQ(SaveFileCollector::LoadLocal()->stateSaveFile.tutorialState, 10);
}

// A folder saved by an earlier build (every member away from its fresh value) is what a
// player's device holds: it must load whole and save back to the same text.
TEST_F(Save_Files, AFolderSavedByAnEarlierBuildLoadsAndSavesTheSameText) {
  const std::filesystem::path stored = std::filesystem::path(EMBER_TEST_FIXTURES) / "saved-by-0.1.0";
  for (const auto& f : kCurrentFiles) std::filesystem::copy_file(stored / f, PathOf(f));
  auto record = SaveFileCollector::LoadLocal();
  ASSERT_TRUE(record);
  Base::SaveFile expected = FullRecord();
  // The stored files came from one save of the full record, which raised 17 to 18 and noted the
  // version of the build that wrote them.
  expected.miscSaveFile.saveVersion = 18;
  expected.miscSaveFile.updateVersion = "0.1.0";
  EXPECT_TRUE(*record == expected);
  EXPECT_TRUE(FilesStartingWith("new").size() == kCurrentFiles.size()) << "nothing kept aside";

  ASSERT_TRUE(SaveFileCollector::SaveData(*record));
  for (const auto& f : kCurrentFiles) {
    SCOPED_TRACE(f);
    std::string before = savetest::FileText(stored / f);
    std::string after = ReadFile(f);
    if (f == "newMisc.json") {
      // Only saveVersion is replaced before the texts are compared. A save also writes the
      // application's version as updateVersion, so the comparison holds only while that is still
      // 0.1.0.
      const std::string from = "\"saveVersion\": 18", to = "\"saveVersion\": 19";
      // Without a match, replace would be given npos as its position and throw std::out_of_range
      // instead of failing with a clear message.
      ASSERT_NE(before.find(from), std::string::npos);
      before.replace(before.find(from), from.size(), to);
    }
    EXPECT_EQ(after, before);
  }
}

}  // namespace
