/*
 * Feeds files of the older save format through the conversion and checks the current record that
 * comes out. Some tests write an older file into the test folder and let
 * SaveFileCollector::LoadLocal find and convert it. Others parse old text into a CharacterSaveFile
 * and call CharacterSave::ConvertToNew themselves, which lets them see the exceptions that
 * LoadLocal turns into a warning and a fresh part. Heroes get the closest look, since the old
 * format keys them by number and the new one by name.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/serial/Record.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/save/OldSaveParts.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/save/SaveFixture.h"

namespace {

class Save_Conversion : public savetest::SaveTest {};

// Two heroes that take different paths through the conversion. Bob's talents have 2 columns and
// keep them; Bertha's have 3 with the first row set, and come out as an all-false grid of 7 by 3.
// The currentCharacter value is a key into characterData, so 2 selects Bertha.
const char* kOldHeroes = R"({
  "currentCharacter": 2,
  "progressData": {"prestiegeLevel": 5, "prestiegeIndex": 1, "winStreak": 4,
                   "unlockedZones": {"0": 4, "1": 4, "2": 3}, "completedZone": {"0": [true, true]}},
  "characterData": {
    "1": {"isUnlocked": true, "name": "Bob", "level": 3, "talents": [[true,false],[false,false],[false,false],
          [false,false],[false,false],[false,false],[false,false]]},
    "2": {"isUnlocked": true, "name": "Bertha", "level": 5, "talents": [[true,true,true],[false,false,false],
          [false,false,false],[false,false,false],[false,false,false],[false,false,false],[false,false,false]]}
  }
})";

// One older file, which stands alone in the folder, and the checks its converted part must pass.
struct OldFileCase {
  const char* file;
  const char* text;
  // Receives the whole record and looks at its own part. An ASSERT that fails in here leaves only
  // the lambda, so the loop still goes on to the remaining files.
  std::function<void(const Base::SaveFile&)> check;
};

TEST_F(Save_Conversion, EveryOlderFileConverts) {
  const OldFileCase cases[] = {
      {"character.json", kOldHeroes,
       [](const Base::SaveFile& s) {
         const CharacterSave& c = s.characterSaveFile;
         EXPECT_EQ(c.currentCharacter, "Bertha");
         EXPECT_EQ(c.progressData.prestiegeLevel, 5);
         EXPECT_EQ(c.progressData.prestiegeIndex, 1);
         // The old file says 4: the win streak is not carried over.
         EXPECT_EQ(c.progressData.winStreak, 0);
         // The position comes from unlockedZones: its highest key is 2, with the value 3, which
         // gives zone 2 and level 3.
         EXPECT_EQ(c.progressData.currentZone, 2);
         EXPECT_EQ(c.progressData.currentLevel, 3);
         ASSERT_EQ(c.characterData.size(), 2u);
         EXPECT_EQ(c.characterData.at("Bob").level, 3);
         EXPECT_EQ(c.characterData.at("Bob").talents.cols(), 2) << "widened later, by the hero model";
         EXPECT_EQ(c.characterData.at("Bertha").talents, engine::Grid2D<bool>(7, 3, false)) << "Bertha starts her talents anew";
       }},
      {"item.json", R"({"allItems": [{"StaticId": "ring_oak", "tier": 2, "amountDistributions": [0.6, 0.4]}], "chests": [0,1,2]})",
       [](const Base::SaveFile& s) {
         ASSERT_EQ(s.itemSaveFile.allItems.size(), 1u);
         EXPECT_EQ(s.itemSaveFile.allItems[0]->tier, 2);
         EXPECT_EQ(s.itemSaveFile.chests, (std::vector<int>{0, 1, 2}));
       }},
      {"archive.json", R"({"archiveData": {"unlockedData": {"Fireball": 1}}, "prestiegeData": {"sizePoints": 4}})",
       [](const Base::SaveFile& s) {
         EXPECT_EQ(s.archiveSaveFile.archiveData->unlockedData.at("Fireball"), 1);
         EXPECT_EQ(s.archiveSaveFile.prestiegeData->sizePoints, 4);
       }},
      {"building.json",
       R"({"unlockedBuildings": {"Castle": true}, "resources": [1,2,3,4,5], "coins": 6,
           "buildingDatas": [{"staticDataName": "Castle", "level": 1}], "unlockedGridsIndex": [7]})",
       [](const Base::SaveFile& s) {
         const BuildingSave& b = s.buildingSaveFile;
         EXPECT_TRUE(b.unlockedBuildings.at("Castle"));
         EXPECT_EQ(b.resources, (std::array<float, 5>{1, 2, 3, 4, 5}));
         EXPECT_EQ(b.coins, 6);
         EXPECT_EQ(b.buildingDatas.at(0).level, 1);
         EXPECT_EQ(b.unlockedGridsIndex, std::vector<int>{7});
       }},
      {"mageTower.json", R"({"mageTowerData": {"talentPoints": 4}, "bountyData": {"zone": [1,2,3], "level": [0,1,2]}})",
       [](const Base::SaveFile& s) {
         EXPECT_EQ(s.mageTowerSaveFile.mageTowerData->talentPoints, 4);
         EXPECT_EQ(s.mageTowerSaveFile.bountyData->zone, (std::array<int, 3>{1, 2, 3}));
       }},
      {"state.json", R"({"corruptSaveFile": true, "analyticsConsent": true, "tutorialState": 10, "tutorialComplete": true})",
       [](const Base::SaveFile& s) {
         EXPECT_EQ(s.stateSaveFile, (StateSave{true, true, 10, true}));
       }},
      {"misc.json",
       R"({"boosts": {"0": [{"amount": 1.25, "timeLeft": 60, "startTime": 60, "powerIndex": 0}], "2": []},
           "lastLogin": "2023-01-01T00:00:00.0000000Z", "activeQuests": [{"index": 3, "progress": 1}],
           "hasGottenReward": true, "playMusic": false, "playSFX": false, "showDamageText": false,
           "vibrations": false, "joystick": false, "speed100": false, "performanceMode": true, "hardMode": true})",
       [](const Base::SaveFile& s) {
         const MiscSave& m = s.miscSaveFile;
         // Old boosts are keyed by number: 0 arrives as Power and 2 as Research, whose empty list
         // still gets an entry.
         ASSERT_TRUE(m.boosts.contains(BoostManager::BoostType::Power));
         EXPECT_EQ(m.boosts.at(BoostManager::BoostType::Power).at(0).amount, 1.25f);
         EXPECT_TRUE(m.boosts.contains(BoostManager::BoostType::Research));
         EXPECT_EQ(m.lastLogin, "2023-01-01T00:00:00.0000000Z");
         EXPECT_EQ(m.activeQuests.at(0).index, 3);
         // The old text sets all six to false, so a single flag left at true fails the line.
         EXPECT_FALSE(m.playMusic || m.playSFX || m.showDamageText || m.vibrations || m.joystick || m.speed100);
         EXPECT_TRUE(m.performanceMode && m.hardMode);
         // The old text holds neither a saveVersion nor an updateVersion, so the first stays 0 and
         // the second unset.
         EXPECT_EQ(m.saveVersion, 0);
         EXPECT_FALSE(m.updateVersion);
         EXPECT_EQ(m.lastShopOpenVersion, 0.0);
         EXPECT_NE(engine::RecordText(m, true).find("\"Power\""), std::string::npos) << "written by member name";
       }},
  };
  for (const OldFileCase& c : cases) {
    SCOPED_TRACE(c.file);
    // A load leaves older files in place, so without a new folder the files of earlier cases would
    // fill their parts of this record too.
    std::filesystem::remove_all(dir());
    std::filesystem::create_directories(dir());
    WriteFile(c.file, c.text);
    auto record = SaveFileCollector::LoadLocal();
    ASSERT_TRUE(record);
    c.check(*record);
    EXPECT_TRUE(Exists(c.file)) << "older files are never removed";
  }
}

TEST_F(Save_Conversion, TheFurthestZoneBecomesTheCurrentPosition) {
  struct Case {
    const char* zones;
    int zone;
    int level;
  };
  // The highest zone number decides, not the highest level: in the first case zone 3 with level 2
  // beats zone 2 with level 7. Zone 0 on its own gives level 0 whatever its value, the same start
  // position as no zones at all, and the negative zone loses to zone 2.
  const Case cases[] = {
      {R"({"1": 4, "3": 2, "2": 7})", 3, 2},
      {R"({"0": 5})", 0, 0},
      {R"({})", 0, 0},
      {R"({"-4": 1, "2": 1})", 2, 1},
      {R"({"6": 9})", 6, 4},  // not a level of the new map: the last one
  };
  Quiet();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zones);
    CharacterSaveFile old;
    // The hero under key 0 is needed because ConvertToNew throws when currentCharacter is no key
    // of characterData, and there would be no position to check.
    savetest::ReadText(std::string(R"({"currentCharacter": 0, "characterData": {"0": {"name": "Bob"}},
                                       "progressData": {"unlockedZones": )") + c.zones + "}}",
                       old);
    CharacterSave converted;
    converted.ConvertToNew(old);
    EXPECT_EQ(converted.progressData.currentZone, c.zone);
    EXPECT_EQ(converted.progressData.currentLevel, c.level);
  }
}

TEST_F(Save_Conversion, ConversionIsLoggedAndBadOldHeroesAreRefused) {
  engine::GameObject::Create("debug").AddComponent<DEBUGGER>();
  CharacterSaveFile old;
  savetest::ReadText(kOldHeroes, old);
  CharacterSave().ConvertToNew(old);
  EXPECT_TRUE(log().Contains("Converted", engine::LogType::Log));

  CharacterSaveFile missing;
  savetest::ReadText(R"({"currentCharacter": 9, "characterData": {"1": {"name": "Bob"}}})", missing);
  // No hero stands under key 9, so the last played one cannot be looked up. This differs from a
  // hero that exists under an unknown name, which is replaced instead of refused.
  EXPECT_THROW(CharacterSave().ConvertToNew(missing), std::out_of_range);

  CharacterSaveFile twins;
  savetest::ReadText(R"({"currentCharacter": 1, "characterData": {"1": {"name": "Bob"}, "2": {"name": "Bob"}}})",
                     twins);
  // Heroes are keyed by name in the new record, so the two old entries would need the same key.
  // The conversion throws rather than choose between them.
  EXPECT_THROW(CharacterSave().ConvertToNew(twins), std::invalid_argument);
}

// An old hero whose name the game does not know (a damaged member, as the fuzzer found) must not
// reach the new record, whose rules allow only known heroes.
TEST_F(Save_Conversion, OldHeroesWithUnknownNamesAreLeftOutAndTheLastPlayedFallsBackToBob) {
  Quiet();
  CharacterSaveFile old;
  // Entry 2 has a misspelt key in place of its name, so its name reads as empty, and it is the
  // very hero currentCharacter points to.
  savetest::ReadText(R"({"currentCharacter": 2, "characterData": {"1": {"name": "Bertha", "level": 4},
                         "2": {"nam;": "Bob", "level": 3}, "3": {"name": "Nobody"}}})",
                     old);
  CharacterSave converted;
  converted.ConvertToNew(old);
  // Only the name falls back: no Bob is added to characterData, and the record check below accepts
  // that.
  EXPECT_EQ(converted.currentCharacter, "Bob");
  ASSERT_EQ(converted.characterData.size(), 1u);
  EXPECT_EQ(converted.characterData.begin()->first, "Bertha");
  EXPECT_EQ(engine::CheckRecord(converted), std::vector<std::string>{});
  EXPECT_TRUE(log().Contains("the last played hero '' is not a known hero; Bob is taken", engine::LogType::Warning));
  EXPECT_TRUE(log().Contains("hero 3 'Nobody' is not a known hero; left out", engine::LogType::Warning));
}

TEST_F(Save_Conversion, AnOldFileThatCannotBeConvertedLeavesAFreshPartAndStays) {
  Quiet();
  // The last played hero 9 does not exist, so this conversion throws. The failure must stay within
  // the hero part, which is why a good state.json stands beside it.
  WriteFile("character.json", R"({"currentCharacter": 9, "characterData": {"1": {"name": "Bob"}}})");
  WriteFile("state.json", R"({"tutorialState": 10})");
  auto record = SaveFileCollector::LoadLocal();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->characterSaveFile, CharacterSave());
  EXPECT_EQ(record->stateSaveFile.tutorialState, 10);
  EXPECT_TRUE(log().Contains("character.json is damaged", engine::LogType::Warning));
  // A damaged older file keeps its name, whereas a damaged current file is renamed to a corrupt
  // copy.
  EXPECT_TRUE(Exists("character.json"));
}

}  // namespace
