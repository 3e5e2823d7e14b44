/*
 * Builds the surroundings that save tests run in and the filled-in record they store, damage and
 * read back. SetUp points the collector, clock, cloud and file hooks, which are process-wide
 * state, at values owned by the running test, and TearDown detaches them again so the next test
 * does not inherit them. The file helpers work on the test's own folder and treat contents as raw
 * bytes, so tests can compare sizes and texts exactly.
 */
#include "game/shell/save/SaveFixture.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/random/Random.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/loading/ApplicationStatus.h"
#include "game/shell/save/DataPersistanceManager.h"
#include "game/shell/save/FileDataHandler.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/settings/InGameSettings.h"

namespace savetest {

namespace fs = std::filesystem;

// Ten minutes past midnight, so a login only 40 minutes earlier (23:30) already falls on the
// previous UTC day.
const SaveClock::TimePoint SaveTest::kNow = SaveClock::Utc(2024, 5, 2, 0, 10, 0);

void SaveTest::SetUp() {
  EngineTest::SetUp();
  engine::Debug::SetEcho(true);
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Process id, suite and test name together keep tests running in parallel processes out of each
  // other's folder.
  dir_ = fs::temp_directory_path() / ("ember-save-" + std::to_string(::getpid()) + "-" + info->test_suite_name() +
                                      "-" + info->name());
  // A process id can come round again, so leftovers under the same name are cleared before the
  // folder is made.
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  SaveFileCollector::Initialize(dir_.string());
  SaveFileCollector::isBeta = false;
  // Fresh records take their lastLogin from this clock; with it fixed, two records built at
  // different moments still compare equal.
  SaveClock::SetNow(kNow);
  SaveCloud::Set(&cloud);
  Base::FileDataHandler::SetFaultSeam({});
  Base::DataPersistanceManager::handOffs() = {};
  ApplicationStatus::Reset();
  InGameSettings::Reset();
  DEBUGGER::setTimeScale = {};
}

void SaveTest::TearDown() {
  // The engine reset destroys a live orchestrator, which saves: keep everything in place
  // until it has.
  EngineTest::TearDown();
  Base::FileDataHandler::SetFaultSeam({});
  Base::DataPersistanceManager::handOffs() = {};
  // The cloud is a member of this fixture, so the static pointer to it must be cleared before the
  // fixture is destroyed.
  SaveCloud::Set(nullptr);
  SaveClock::SetNow(std::nullopt);
  SaveFileCollector::isBeta = false;
  // Undoes Quiet(), which would otherwise silence the tests that follow.
  engine::Debug::SetEcho(true);
  std::error_code ec;
  // The error_code overload reports failure without throwing, so a folder that cannot be removed
  // does not fail the test.
  fs::remove_all(dir_, ec);
}

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string SaveTest::ReadFile(const std::string& name) const { return FileText(PathOf(name)); }

void SaveTest::WriteFile(const std::string& name, const std::string& text) const {
  // Binary mode keeps line ends untranslated, so the file holds exactly the bytes of the text. The
  // stream closes on return, before a test loads the file.
  std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
  out << text;
}

std::vector<std::string> SaveTest::Files() const {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename().string());
  // Directory iteration has no specified order; sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> SaveTest::FilesStartingWith(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const auto& f : Files()) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test that does not scan the rest of the name.
    if (f.rfind(prefix, 0) == 0) out.push_back(f);
  }
  return out;
}

// The repair table addresses entries of this record by position (ring 2, building 1, quest 0, grid
// index 1), so reordering or shortening a list here changes what those rows damage and expect.
Base::SaveFile FullRecord() {
  Base::SaveFile s;
  CharacterSave& c = s.characterSaveFile;
  c.currentCharacter = "Bertha";
  c.progressData = WorldProgressData(15, 2);
  c.progressData.winStreak = 3;
  c.progressData.currentZone = 4;
  c.progressData.currentLevel = 2;
  CharacterSaveData bob("Bob");
  bob.isUnlocked = true;
  bob.experience = 1234.5f;
  bob.level = 7;
  bob.threatLevel = 12;
  // Indexes are row, then column, from zero: this makes row 0 read false, true, false. The next
  // call sets the last row and column of the 7 x 3 grid, so a cut-off edge would show.
  bob.talents.Set(0, 1, true);
  bob.talents.Set(6, 2, true);
  bob.hasBounty = true;
  bob.equipedItems[1] = Item{"ring_ember", 2, {0.7f, 0.3f}};
  c.characterData.Add("Bob", bob);
  c.characterData.Add("Bertha", CharacterSaveData("Bertha"));

  // The empty slot in the middle checks that a null keeps its place and does not shift the ring
  // after it.
  s.itemSaveFile.allItems = {Item{"ring_oak", 1, {0.55f, 0.45f}}, std::nullopt, Item{"ring_titan", 3, {0.9f, 0.1f}}};
  s.itemSaveFile.chests = {1, 0, 4};

  ArchiveData archive;
  archive.unlockedData.Add("Fireball", 1);
  archive.unlockedData.Add("Bob 1", 0);
  s.archiveSaveFile.archiveData = archive;
  PrestiegeData prestige;
  prestige.damagePoints = 21;
  prestige.critPoints = 100;
  s.archiveSaveFile.prestiegeData = prestige;

  BuildingSave& b = s.buildingSaveFile;
  b.unlockedBuildings.Add("Castle", true);
  b.unlockedBuildings.Add("Lumber Mill", false);
  b.resources = {200.5f, 10, 0.25f, 3, 12};
  b.coins = 42;
  Base::B_SaveData castle("Castle", 12, 0);
  castle.level = 2;
  castle.startLevel = 0;
  castle.constructionTime = 33.5f;
  castle.constructionPhase = Base::B_SaveData::Done;
  castle.hasUsedAdReduction = true;
  b.buildingDatas = {castle, Base::B_SaveData("Lumber Mill", 13, 1)};
  b.buildingDatas[1].storedResources = 7.75f;
  b.unlockedGridsIndex = {12, 13, 20};

  MageTowerTalentData tower;
  tower.boost = ResearchBoost(3600, 1.5f);
  tower.talentPoints = 9;
  tower.talentLevels.Set(1, 1, 2);
  // The last cell of the 5 x 3 grid; a stored grid with only four rows loses exactly this value.
  tower.talentLevels.Set(4, 2, 1);
  s.mageTowerSaveFile.mageTowerData = tower;
  BountyData bounty;
  bounty.zone = {0, -1, 2};
  bounty.level = {3, -1, 0};
  s.mageTowerSaveFile.bountyData = bounty;

  s.stateSaveFile = StateSave{true, true, 10, true};

  MiscSave& m = s.miscSaveFile;
  m.boosts[BoostManager::BoostType::Power] = {Boost{1.25f, 3600, 86400, 0, false}, Boost{1.5f, 10, 20, 1, false}};
  m.boosts[BoostManager::BoostType::Research] = {Boost{3, 5, 6, 1, false}};
  m.lastLogin = "2024-05-01T23:30:00.0000000Z";
  m.saveVersion = 17;
  m.updateVersion = "0.0.9";
  m.lastShopOpenVersion = 1.3;
  m.activeQuests = {QuestSaveData(), QuestSaveData()};
  m.activeQuests[0].index = 4;
  m.activeQuests[0].progress = 2;
  m.activeQuests[0].id = "Fire";
  m.activeQuests[0].hasBeenSeen = true;
  m.activeQuests[1].index = 9;
  m.activeQuests[1].isCoinReward = true;
  m.playMusic = false;
  m.playSFX = false;
  m.showDamageText = false;
  m.vibrations = false;
  m.joystick = false;
  m.speed100 = false;
  m.performanceMode = true;
  m.hardMode = true;

  s.purchaseHistorySave.isNew = true;
  s.purchaseHistorySave.chests = {3, 2, 1};
  return s;
}

}  // namespace savetest
