#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "game/shell/save/DataPersistanceManager.h"
#include "game/shell/save/FileDataHandler.h"
#include "game/shell/save/SaveCommit.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/save/SaveFixture.h"

namespace {

using Base::FileDataHandler;
using Base::FileFault;
using Base::FileOp;
using Base::SaveFile;

const std::vector<std::string> kPartFiles = {"newArchive.json",  "newBuilding.json",    "newCharacter.json",
                                             "newItem.json",     "newMageTower.json",   "newMisc.json",
                                             "newShopHistory.json", "newState.json"};

// Rings in the inventory, in the heroes' slots and still in unopened chests.
int Rings(const SaveFile& s) {
  int rings = 0;
  for (const auto& ring : s.itemSaveFile.allItems) rings += ring ? 1 : 0;
  for (const auto& [name, hero] : s.characterSaveFile.characterData) {
    for (const auto& ring : hero.equipedItems) rings += ring ? 1 : 0;
  }
  for (int chests : s.itemSaveFile.chests) rings += chests;
  return rings;
}

// The next save of the full record changes every part: a ring equipped, a chest opened, gems
// spent, a quest advanced, an archive entry found, a research point spent, consent withdrawn,
// a chest bought.
SaveFile NextSave(SaveFile s) {
  auto& bob = s.characterSaveFile.characterData.at("Bob");
  bob.equipedItems[0] = s.itemSaveFile.allItems[0];
  s.itemSaveFile.allItems.erase(s.itemSaveFile.allItems.begin());
  s.itemSaveFile.chests[0] -= 1;
  s.itemSaveFile.allItems.push_back(Item{"ring_sage", 0, {0.6f, 0.4f}});
  s.buildingSaveFile.resources[4] -= 10;
  s.miscSaveFile.activeQuests[0].progress += 1;
  s.archiveSaveFile.archiveData->unlockedData.Add("Icicle", 0);
  s.mageTowerSaveFile.mageTowerData->talentPoints -= 1;
  s.mageTowerSaveFile.mageTowerData->talentLevels.Set(0, 0, 1);
  s.stateSaveFile.analyticsConsent = false;
  s.purchaseHistorySave.chests[0] += 1;
  return s;
}

class SaveCrash : public savetest::SaveTest {
 protected:
  // A folder holding the full record as its last save; `before` and `after` are the records
  // on the device before and after the next save.
  void Prepare() {
    FileDataHandler::SetFaultSeam({});
    std::filesystem::remove_all(dir());
    std::filesystem::create_directories(dir());
    SaveFileCollector::Initialize(dir().string());
    before = savetest::FullRecord();
    ASSERT_TRUE(SaveFileCollector::SaveData(before));
    next = NextSave(before);
    after = next;
    after.miscSaveFile.saveVersion += 1;
    after.miscSaveFile.updateVersion = engine::Application::version();
    ASSERT_EQ(Rings(before), Rings(after));
  }

  // A start that sees only the disk: a new collector on the folder, then an orchestrator
  // loading what it finds.
  std::unique_ptr<SaveFile> FreshStart() {
    FileDataHandler::SetFaultSeam({});
    SaveFileCollector::Initialize(dir().string());
    log().Clear();
    std::unique_ptr<SaveFile> record = SaveFileCollector::LoadLocal();
    if (!record) return record;
    auto& manager = engine::GameObject::Create("Save").AddComponent<Base::DataPersistanceManager>();
    Step();
    manager.LoadGame(std::make_unique<SaveFile>(*record));
    EXPECT_FALSE(Base::DataPersistanceManager::HasError());
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
    engine::DestroyImmediate(&manager.gameObject());
    return record;
  }

  // The operations of one save, in order.
  std::vector<std::pair<FileOp, std::string>> OperationsOfOneSave() {
    Prepare();
    std::vector<std::pair<FileOp, std::string>> ops;
    FileDataHandler::SetFaultSeam([&ops](FileOp op, const std::string& name) {
      ops.emplace_back(op, name);
      return FileFault::None;
    });
    SaveFile copy = next;
    EXPECT_TRUE(SaveFileCollector::SaveData(copy));
    FileDataHandler::SetFaultSeam({});
    return ops;
  }

  // The seam's answer at operation k (1-based) of the next save, None elsewhere.
  static void FaultAt(size_t k, FileFault fault) {
    auto count = std::make_shared<size_t>(0);
    FileDataHandler::SetFaultSeam([count, k, fault](FileOp, const std::string&) {
      return ++*count == k ? fault : FileFault::None;
    });
  }

  bool OnlyPartFilesLeft() const { return Files() == kPartFiles; }

  SaveFile before, next, after;
};

// Where the save commits: the rename of its record, made durable by the folder's sync.
size_t CommitRename(const std::vector<std::pair<FileOp, std::string>>& ops) {
  for (size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].first == FileOp::Rename && ops[i].second == Base::SaveCommit::kRecordFile) return i + 1;
  }
  return 0;
}

TEST_F(SaveCrash, ACrashAtAnyOperationOfASaveLeavesTheWholeOldOrTheWholeNewRecord) {
  const auto ops = OperationsOfOneSave();
  const size_t commit = CommitRename(ops);
  ASSERT_GT(commit, 0u);
  ASSERT_GE(ops.size(), 3u * kPartFiles.size() + 8u) << "open, write and flush per file, then the renames";
  Quiet();
  for (size_t k = 1; k <= ops.size(); ++k) {
    SCOPED_TRACE("crash at operation " + std::to_string(k) + " of " + std::to_string(ops.size()));
    Prepare();
    FaultAt(k, FileFault::Crash);
    EXPECT_THROW(SaveFileCollector::SaveData(next), Base::SimulatedCrash);
    auto loaded = FreshStart();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(*loaded == (k <= commit ? before : after)) << (k <= commit ? "the old record" : "the new record");
    EXPECT_EQ(Rings(*loaded), Rings(before)) << "rings are conserved";
    EXPECT_TRUE(OnlyPartFilesLeft()) << "no temporary or commit record left after the load";
  }
}

TEST_F(SaveCrash, AFailureAtAnyOperationKeepsTheOldRecordUntilTheSaveCommits) {
  const auto ops = OperationsOfOneSave();
  // The record's rename commits only once the folder's sync after it succeeds.
  const size_t committed = CommitRename(ops) + 1;
  Quiet();
  for (size_t k = 1; k <= ops.size(); ++k) {
    SCOPED_TRACE("failure at operation " + std::to_string(k) + " of " + std::to_string(ops.size()));
    Prepare();
    cloud.saved.clear();
    FaultAt(k, FileFault::Fail);
    const bool written = SaveFileCollector::SaveData(next);
    EXPECT_EQ(written, k > committed) << "a save is reported written once it stands";
    EXPECT_EQ(cloud.saved.size(), written ? 1u : 0u) << "the cloud copy follows a commit only";
    if (!written) {
      EXPECT_EQ(next.miscSaveFile.saveVersion, before.miscSaveFile.saveVersion) << "not raised";
    }
    EXPECT_TRUE(OnlyPartFilesLeft());
    auto loaded = FreshStart();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(*loaded == (written ? after : before));
    if (!written) {
      EXPECT_TRUE(SaveFileCollector::SaveData(next)) << "the next save succeeds";
      EXPECT_TRUE(*SaveFileCollector::LoadLocal() == after);
    }
  }
}

// Every part of a record written by save n carries n, so a record mixing two saves shows.
void Mark(SaveFile& s, int n) {
  s.characterSaveFile.progressData.winStreak = n;
  s.itemSaveFile.chests = {n, 0, 0};
  s.archiveSaveFile.prestiegeData->damagePoints = n;
  s.buildingSaveFile.coins = n;
  // Research points stop at 35; the boost's time has room for any count of saves.
  s.mageTowerSaveFile.mageTowerData->boost = ResearchBoost(static_cast<float>(n), 1.5f);
  s.stateSaveFile.tutorialState = n % 13 - 2;
  s.miscSaveFile.activeQuests.at(0).progress = n;
  s.purchaseHistorySave.chests[0] = n;
}

// The save a record comes from; none when its parts disagree.
std::optional<int> MarkOf(const SaveFile& s) {
  const int n = s.buildingSaveFile.coins;
  const bool whole = s.characterSaveFile.progressData.winStreak == n && s.itemSaveFile.chests == std::vector<int>{n, 0, 0} &&
                     s.archiveSaveFile.prestiegeData->damagePoints == n &&
                     s.mageTowerSaveFile.mageTowerData->boost &&
                     s.mageTowerSaveFile.mageTowerData->boost->timeRemaining == static_cast<float>(n) && s.stateSaveFile.tutorialState == n % 13 - 2 &&
                     s.miscSaveFile.activeQuests.at(0).progress == n && s.purchaseHistorySave.chests[0] == n;
  return whole ? std::optional<int>(n) : std::nullopt;
}

// Saves marked from `first` on, for real, until it is killed; reports each save written.
[[noreturn]] void SaveUntilKilled(int first, int report) {
  SaveFile record = savetest::FullRecord();
  for (int n = first;; ++n) {
    Mark(record, n);
    if (SaveFileCollector::SaveData(record)) {
      if (::write(report, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(2);
    }
  }
}

// A child process saves for real and is killed at a random moment, again and again.
TEST_F(SaveCrash, AKilledSavingProcessNeverTearsNorLosesASave) {
  constexpr int kKills = 200;
  Quiet();
  // Kill within about three saves' time, so kills land in every step of a save.
  SaveFile timing = savetest::FullRecord();
  Mark(timing, 0);
  ASSERT_TRUE(SaveFileCollector::SaveData(timing));
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(SaveFileCollector::SaveData(timing));
  const auto oneSave = (std::chrono::steady_clock::now() - start) / 5;
  std::mt19937 random(20240502);
  std::uniform_int_distribution<long long> delay(0, std::chrono::duration_cast<std::chrono::microseconds>(oneSave).count() * 3);

  int next = 1, saves = 0, interrupted = 0, completedAtLoad = 0, torn = 0, lost = 0, leftovers = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      SaveUntilKilled(next, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    ::usleep(static_cast<useconds_t>(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    int reported = next - 1, n = 0;
    while (::read(pipeFds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) {
      reported = n;
      ++saves;
    }
    ::close(pipeFds[0]);

    bool midSave = false;
    for (const auto& f : Files()) midSave = midSave || f.ends_with(".tmp") || f == Base::SaveCommit::kRecordFile;
    interrupted += midSave ? 1 : 0;
    completedAtLoad += Exists(Base::SaveCommit::kRecordFile) ? 1 : 0;

    SaveFileCollector::Initialize(dir().string());
    auto record = SaveFileCollector::LoadLocal();
    ASSERT_TRUE(record);
    const std::optional<int> mark = MarkOf(*record);
    torn += mark ? 0 : 1;
    lost += mark && *mark < reported ? 1 : 0;
    leftovers += OnlyPartFilesLeft() ? 0 : 1;
    next = (mark ? *mark : reported) + 1;
  }
  std::printf("%d kills: %d saves written, %d kills in the middle of a save (%d completed at the next load), "
              "%d torn records, %d lost saves, %d loads leaving temporaries\n",
              kKills, saves, interrupted, completedAtLoad, torn, lost, leftovers);
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(leftovers, 0);
  EXPECT_GT(interrupted, 0) << "some kills must land inside a save to prove anything";
}

}  // namespace
