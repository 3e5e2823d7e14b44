/*
 * Tests how DataPersistanceManager passes one save record through the components of a scene and on
 * to disk. It collects the participants in its Start, hands them the record on load and asks them
 * to fill it on save, after which the files are written. Helper components log each call into the
 * fixture's `calls`, so tests can compare the exact order, while OnDisk() reads the files back to
 * show what was really stored. Participants therefore have to be added before Manager() is called.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/loading/ApplicationStatus.h"
#include "game/shell/save/DataPersistanceManager.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/save/SaveFixture.h"

namespace {

using Base::DataPersistanceManager;
using Base::SaveFile;

// Participants write their name into `calls` and, when saving, their coin count into the record.
class Participant : public engine::Component, public Base::IDataPersistance {
 public:
  void LoadData(const SaveFile& file) override {
    // Logged before the possible throw, so a failing participant still appears in `calls`.
    // SaveData does the same.
    calls->push_back("load " + name());
    if (failLoad) throw std::runtime_error("load failed in " + name());
    seenCoins = file.buildingSaveFile.coins;
  }
  void SaveData(SaveFile& file) override {
    calls->push_back("save " + name());
    if (failSave) throw std::runtime_error("save failed in " + name());
    // Overwrites the record even when a test never set `coins`: a record loaded with 5 is then
    // saved with 0.
    file.buildingSaveFile.coins = coins;
  }
  int LoadIndex() const override { return index; }

  // Points to the fixture's vector. Add() sets it, but a component created directly must be given
  // it before its first call.
  std::vector<std::string>* calls = nullptr;
  int index = 1;
  int coins = 0;
  // -1 means no load has reached this participant, which a real count of 0 could not tell.
  int seenCoins = -1;
  bool failLoad = false;
  bool failSave = false;
};

// Takes part in both ways, so a test can see that a new game calls NewGame and not LoadData.
class NewGameParticipant : public Participant, public INewGame {
 public:
  void NewGame() override { calls->push_back("new " + name()); }
};

// Not a save participant: it only hears of the record when the application returns from the
// background. Logging the version shows which record it was given.
class CatchUp : public engine::Component, public IOnInactive {
 public:
  void UpdateLoadedData(const SaveFile& file) override {
    calls->push_back("catch up " + name() + " " + std::to_string(file.miscSaveFile.saveVersion));
    if (fail) throw std::runtime_error("catch-up failed");
  }
  std::vector<std::string>* calls = nullptr;
  bool fail = false;
};

class Save_Orchestrator : public savetest::SaveTest {
 protected:
  // The engine owns the component; the reference holds only until its object is destroyed. Index
  // and flags can still be changed until Manager() steps a frame.
  template <typename P = Participant>
  P& Add(const std::string& name, int index, engine::Transform* parent = nullptr) {
    P& p = engine::GameObject::Create(name, parent).AddComponent<P>();
    p.calls = &calls;
    p.index = index;
    return p;
  }
  DataPersistanceManager& Manager() {
    auto& m = engine::GameObject::Create("Save").AddComponent<DataPersistanceManager>();
    Step();  // Start: the participants are collected
    return m;
  }
  std::unique_ptr<SaveFile> Record(int coins = 5) {
    auto r = std::make_unique<SaveFile>();
    r->buildingSaveFile.coins = coins;
    // SetTutorialData takes state 10 as past the tutorial, so its repair does not replace the
    // resources these tests compare.
    r->stateSaveFile.tutorialState = 10;
    return r;
  }
  // Reads the files anew on each call and gives null when there is no save, so the result is
  // independent of the manager's record in memory.
  std::unique_ptr<SaveFile> OnDisk() { return SaveFileCollector::LoadLocal(); }

  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// Lower indexes go first in both directions. "d" and "b" share index 1 and keep the order in which
// they are found, with "d", a child of "a", ahead of "b".
TEST_F(Save_Orchestrator, ParticipantsLoadAndSaveInLoadIndexOrder) {
  Participant& a = Add("a", 5);
  Add("d", 1, &a.transform());
  Add("b", 1);
  Add("c", 0).gameObject().SetActive(false);  // inactive ones take part too
  Add("e", 9);
  DataPersistanceManager& m = Manager();
  m.LoadGame(Record());
  EXPECT_EQ(calls, (Calls{"load c", "load d", "load b", "load a", "load e"}));
  calls.clear();
  const SaveFile* written = m.SaveGame();
  ASSERT_TRUE(written);
  EXPECT_EQ(calls, (Calls{"save c", "save d", "save b", "save a", "save e"}));
  EXPECT_EQ(written->miscSaveFile.saveVersion, 1);
  EXPECT_EQ(OnDisk()->miscSaveFile.saveVersion, 1);
}

// Only components with INewGame are called, so "plain" hears nothing. The new record has tutorial
// state -2, which SetTutorialData leaves untouched.
TEST_F(Save_Orchestrator, ANullRecordStartsANewGame) {
  Add<NewGameParticipant>("hero", 1);
  Add("plain", 2);
  DataPersistanceManager& m = Manager();
  m.LoadGame(nullptr);
  EXPECT_EQ(calls, Calls{"new hero"});
  ASSERT_TRUE(m.saveFile());
  EXPECT_TRUE(m.hasInitialized());
  EXPECT_EQ(m.saveFile()->stateSaveFile.tutorialState, -2);
}

// The mark describes an earlier session. Loading such a record must not put this session into the
// error state.
TEST_F(Save_Orchestrator, ACorruptMarkIsClearedByTheNextLoad) {
  DataPersistanceManager& m = Manager();
  auto record = Record();
  record->stateSaveFile.corruptSaveFile = true;
  m.LoadGame(std::move(record));
  EXPECT_FALSE(m.saveFile()->stateSaveFile.corruptSaveFile);
  EXPECT_FALSE(DataPersistanceManager::HasError());
}

// An error logged after a record is loaded stops the collecting of values for good measure: later
// saves repeat the last good record, marked corrupt and with a raised version, and SaveGame
// returns null although a file is written.
TEST_F(Save_Orchestrator, TheErrorStateWritesOnlyTheLastGoodRecord) {
  Participant& p = Add("wallet", 1);
  DataPersistanceManager& m = Manager();
  engine::GameObject& button = engine::GameObject::Create("error button");
  button.SetActive(false);
  m.errorButton = &button;

  engine::Debug::LogError("before any record: not counted");
  EXPECT_FALSE(DataPersistanceManager::HasError());

  m.LoadGame(Record(5));
  p.coins = 10;
  ASSERT_TRUE(m.SaveGame());
  // Snapshot of the good save, version 1 with 10 coins, for the full comparison further down.
  const auto good = OnDisk();

  // A value from after the good save; it must not reach the disk once the error is logged.
  p.coins = 20;
  Quiet();
  engine::Debug::LogError("something broke");
  EXPECT_TRUE(DataPersistanceManager::HasError());
  EXPECT_TRUE(button.activeSelf());
  engine::Debug::LogWarning("warnings are ignored");
  calls.clear();

  EXPECT_EQ(m.SaveGame(), nullptr);
  EXPECT_TRUE(calls.empty()) << "no participant is asked";
  auto disk = OnDisk();
  EXPECT_TRUE(disk->stateSaveFile.corruptSaveFile);
  EXPECT_EQ(disk->miscSaveFile.saveVersion, 2);
  EXPECT_EQ(disk->buildingSaveFile.coins, 10) << "the values of the previous save";
  // Takes back the two differences that are allowed, the mark and the version, so that the
  // comparison proves every other field unchanged.
  disk->stateSaveFile.corruptSaveFile = false;
  disk->miscSaveFile.saveVersion = good->miscSaveFile.saveVersion;
  EXPECT_TRUE(*disk == *good);

  EXPECT_EQ(m.SaveGame(), nullptr);
  EXPECT_EQ(OnDisk()->miscSaveFile.saveVersion, 3) << "every save still raises the version";
}

TEST_F(Save_Orchestrator, AFailingParticipantStopsThePassAndWritesNoFile) {
  Participant& first = Add("first", 1);
  Participant& broken = Add("broken", 2);
  Participant& last = Add("last", 3);
  first.coins = broken.coins = last.coins = 7;
  DataPersistanceManager& m = Manager();
  m.LoadGame(Record(5));
  ASSERT_TRUE(m.SaveGame());

  // "first" puts 8 into the record before "broken" throws, so the pass ends with a half-updated
  // record. The disk must keep the 7 of the previous save.
  first.coins = 8;
  broken.failSave = true;
  calls.clear();
  Quiet();
  EXPECT_EQ(m.SaveGame(), nullptr);
  EXPECT_EQ(calls, (Calls{"save first", "save broken"}));
  EXPECT_EQ(OnDisk()->miscSaveFile.saveVersion, 1) << "nothing written";
  EXPECT_TRUE(log().Contains("save failed in broken", engine::LogType::Exception));
  EXPECT_TRUE(m.hasError());

  // The half-collected record never reaches the files, not even in the error state.
  EXPECT_EQ(m.SaveGame(), nullptr);
  auto disk = OnDisk();
  EXPECT_TRUE(disk->stateSaveFile.corruptSaveFile);
  EXPECT_EQ(disk->buildingSaveFile.coins, 7);
}

// The exception is caught inside LoadGame: it ends the pass before "last" and sets the error state
// instead of reaching the caller.
TEST_F(Save_Orchestrator, AFailingLoadStopsTheRemainingParticipants) {
  Add("first", 1);
  Add("broken", 2).failLoad = true;
  Add("last", 3);
  DataPersistanceManager& m = Manager();
  Quiet();
  m.LoadGame(Record());
  EXPECT_EQ(calls, (Calls{"load first", "load broken"}));
  EXPECT_TRUE(m.hasError());
}

TEST_F(Save_Orchestrator, ALoadIndexOutsideTheBucketsIsAProgrammingFault) {
  // Valid indexes run from 0 to 9, so 10 is the first one outside. The fault appears in the log
  // when Start collects the participants, not as an exception in the test.
  Add("wild", 10);
  Quiet();
  Manager();
  EXPECT_TRUE(log().Contains("has LoadIndex 10, outside 0..9", engine::LogType::Exception));
}

// Each event should save exactly once. The version rises by one per save, so the sequence 1, 2, 3
// would also reveal an extra write.
TEST_F(Save_Orchestrator, SavesWhenTheSceneEndsTheApplicationQuitsOrLosesFocus) {
  Add("p", 1);
  DataPersistanceManager& m = Manager();
  engine::Application::ReportFocus(false);
  EXPECT_EQ(OnDisk(), nullptr) << "nothing to save before a record is loaded";

  m.LoadGame(Record());
  // Focus has to come back first, so that the next report is a real loss of focus.
  engine::Application::ReportFocus(true);
  engine::Application::ReportFocus(false);
  EXPECT_EQ(OnDisk()->miscSaveFile.saveVersion, 1);
  engine::Application::Quit();
  EXPECT_EQ(OnDisk()->miscSaveFile.saveVersion, 2);
  engine::Destroy(m.gameObject());
  // Destruction takes effect with the next frame, and the last save is expected by then.
  Step();
  EXPECT_EQ(OnDisk()->miscSaveFile.saveVersion, 3);
  EXPECT_FALSE(DataPersistanceManager::instance);
}

TEST_F(Save_Orchestrator, LaterVisitsLoadTheLocalSaveAndCatchUpAfterTheBackground) {
  SaveFile stored = *Record(33);
  ASSERT_TRUE(SaveFileCollector::SaveData(stored));
  // With the first load already done, the manager's Start loads the local save itself; the test
  // never calls LoadGame.
  ApplicationStatus::FirstLoadIn = true;
  // Both tests in this file that look for a plain Log message add this overlay before the manager.
  engine::GameObject::Create("overlay").AddComponent<DEBUGGER>();
  Participant& p = Add("wallet", 1);
  p.coins = 44;
  auto& first = engine::GameObject::Create("first").AddComponent<CatchUp>();
  first.calls = &calls;
  first.fail = true;
  auto& second = engine::GameObject::Create("second").AddComponent<CatchUp>();
  second.calls = &calls;
  DataPersistanceManager& m = Manager();
  EXPECT_TRUE(log().Contains("Loaded from local save", engine::LogType::Log));
  EXPECT_EQ(p.seenCoins, 33);

  Quiet();
  // Losing focus saves the wallet's 44 and raises the version from 1 to 2, which is the number the
  // catch-ups report.
  engine::Application::ReportFocus(false);
  // Drops the entries of the load and the save. What follows shows that returning calls only the
  // catch-ups and does not load the participants again.
  calls.clear();
  engine::Application::ReportFocus(true);
  EXPECT_EQ(calls, (Calls{"catch up first 2", "catch up second 2"})) << "one failing catch-up does not stop the next";
  EXPECT_EQ(m.saveFile()->buildingSaveFile.coins, 44) << "the record just written, read back";
  EXPECT_TRUE(log().Contains("catch-up failed", engine::LogType::Exception));
}

// The order matters to the participants: the reader must see 105 coins, the record's 5 plus the
// run's 100, which works only if every hand-off is merged before the first LoadData.
TEST_F(Save_Orchestrator, HandOffsAreAppliedInOrderBeforeAnyParticipantLoads) {
  Participant& p = Add("reader", 1);
  auto& h = DataPersistanceManager::handOffs();
  // This hand-off edits the record directly, while the other two return a value that the manager
  // merges.
  h.prestige = [this](SaveFile& r) {
    calls.push_back("prestige");
    r.archiveSaveFile.prestiegeData.emplace().damagePoints = 21;
    return true;
  };
  h.runResult = [this]() -> std::optional<RunResult> {
    calls.push_back("run result");
    RunResult result;
    result.heroName = "Bob";
    result.coins = 100;
    return result;
  };
  h.mageTower = [this]() -> std::optional<MageTowerHandOff> {
    calls.push_back("research");
    return MageTowerHandOff{MageTowerTalentData(), 12};
  };
  DataPersistanceManager& m = Manager();
  m.LoadGame(Record(5));
  EXPECT_EQ(calls, (Calls{"prestige", "run result", "research", "load reader"}));
  EXPECT_EQ(p.seenCoins, 105);
  EXPECT_EQ(m.saveFile()->buildingSaveFile.resources[4], 12.0f);
  EXPECT_EQ(m.saveFile()->archiveSaveFile.prestiegeData->damagePoints, 21);
  EXPECT_TRUE(m.saveFile()->mageTowerSaveFile.mageTowerData);
}

// The duplicate is reported as a plain Log message, and the newer manager becomes `instance`.
TEST_F(Save_Orchestrator, ASecondOrchestratorIsReportedAndTakesOver) {
  engine::GameObject::Create("overlay").AddComponent<DEBUGGER>();
  Manager();
  DataPersistanceManager& second = Manager();
  EXPECT_TRUE(log().Contains("Error Simpleton", engine::LogType::Log));
  EXPECT_EQ(DataPersistanceManager::instance.get(), &second);
}

}  // namespace
