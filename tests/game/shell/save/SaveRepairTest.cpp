/*
 * Damages saved part files on disk and checks what loading makes of them. Two levels of damage are
 * told apart: a bad member inside a readable file is mended alone, while a file that cannot be
 * parsed or passes a limit is replaced by a fresh part. Both tests follow the same path for each
 * case: empty the folder, save the full record, spoil one file, clear the log, load, then compare
 * the record, the warnings and the copy kept aside. The expected record is derived from the one
 * saved, so damage leaking into another member or part shows up as a difference.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/serial/Json.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/save/SaveFixture.h"

namespace {

using engine::Json;
using savetest::FullRecord;

class Save_Repair : public savetest::SaveTest {
 protected:
  // The full record saved once: the files every row damages one member of.
  Base::SaveFile SaveFull() {
    Base::SaveFile record = FullRecord();
    // EXPECT rather than ASSERT, since a helper that returns a value cannot use the fatal form.
    EXPECT_TRUE(SaveFileCollector::SaveData(record));
    return record;
  }
  // Rewrites one saved file with the value at a JSON pointer replaced, and returns the exact text
  // written so the test can compare it with the copy kept aside. The value is itself JSON text, so
  // a string needs its own quotes: "lots" with quotes is a text, -7 without them a number.
  std::string Damage(const std::string& file, const char* pointer, const char* value) {
    Json json = engine::ParseJson(ReadFile(file), {});
    // Indexing by pointer creates a missing last key, which is how the rows for the hero Ghost and
    // the boost key Speed add an entry instead of changing one.
    json[Json::json_pointer(pointer)] = Json::parse(value);
    const std::string text = engine::DumpJson(json, true);
    WriteFile(file, text);
    return text;
  }
  std::vector<std::string> Aside(const std::string& file) const {
    // The copy's name is built on the file's stem: newMisc.json is looked for as newMisc.corrupt-
    // followed by anything.
    return FilesStartingWith(std::filesystem::path(file).stem().string() + ".corrupt-");
  }
};

// One damaged member per row, of every kind a part file holds. Everything else in that file
// (and in every other file) is read intact; the mend is one warning naming file, member, what
// was read and what was kept.
struct MendCase {
  // The part file to damage, relative to the save folder.
  const char* file;
  // Slash-separated JSON pointer with plain list indexes, such as /allItems/0/tier; the warning
  // spells the same place as allItems[0].tier.
  const char* pointer;
  // JSON text that must itself parse, because the damage here is to the meaning of a member and
  // not to the syntax of the file.
  const char* value;
  // Turns the record as saved into the record the load should give. An empty body means the mend
  // leads back to the saved value. A plain function pointer suffices because the lambdas capture
  // nothing.
  void (*expected)(Base::SaveFile&);
  // Matched as part of a logged message, so a long excerpt may be cut short here, as in the 7 x 9
  // talents row.
  const char* warning;  // after "save: <file>: "; the excerpts may go on
};

// A mend takes one of three forms. A plain member falls back to its default, not to the value
// saved before: threatLevel -7 becomes 0, not 12. A slot in a fixed-size list is reset in place,
// so its neighbours keep their positions: a bad tier in equipedItems[1] empties that slot. An
// entry of a growing list or a map is dropped: grid indexes 12, -3, 20 become 12, 20. Lists and
// grids of the wrong size keep what fits and are filled up with defaults: chests 1, 2 become 1, 2,
// 0.
const MendCase kMends[] = {
    // hero part: int, float, bool, text, map key, grid, index in a list, nested record
    {"newCharacter.json", "/characterData/Bob/threatLevel", "-7",
     [](Base::SaveFile& s) { s.characterSaveFile.characterData.at("Bob").threatLevel = 0; },
     "characterData.Bob.threatLevel: must be in [0, 1000], is -7; read -7, kept 0"},
    {"newCharacter.json", "/characterData/Bob/experience", R"("lots")",
     [](Base::SaveFile& s) { s.characterSaveFile.characterData.at("Bob").experience = 0; },
     R"(characterData.Bob.experience: must be a number; read "lots", kept 0.0)"},
    {"newCharacter.json", "/characterData/Bob/isUnlocked", R"("yes")",
     [](Base::SaveFile& s) { s.characterSaveFile.characterData.at("Bob").isUnlocked = false; },
     R"(characterData.Bob.isUnlocked: must be true or false; read "yes", kept false)"},
    {"newCharacter.json", "/currentCharacter", R"("Nobody")",
     [](Base::SaveFile& s) { s.characterSaveFile.currentCharacter = "Bob"; },
     R"(currentCharacter: 'Nobody' is not a known hero; read "Nobody", kept "Bob")"},
    {"newCharacter.json", "/characterData/Ghost", R"({"name": "Ghost", "level": 3})", [](Base::SaveFile&) {},
     R"(characterData.Ghost: 'Ghost' is not a known hero; read "Ghost", entry characterData.Ghost dropped)"},
    {"newCharacter.json", "/characterData/Bob/talents",
     "[[true,true,true,true,true,true,true,true,true],[true,true,true,true,true,true,true,true,true],"
     "[true,true,true,true,true,true,true,true,true],[true,true,true,true,true,true,true,true,true],"
     "[true,true,true,true,true,true,true,true,true],[true,true,true,true,true,true,true,true,true],"
     "[true,true,true,true,true,true,true,true,true]]",
     [](Base::SaveFile& s) { s.characterSaveFile.characterData.at("Bob").talents = engine::Grid2D<bool>(7, 3, true); },
     "characterData.Bob.talents: must be 7 x 3 or 7 x 2, is 7 x 9; read [[true,true,"},
    {"newCharacter.json", "/characterData/Bob/equipedItems/1/tier", "9",
     [](Base::SaveFile& s) { s.characterSaveFile.characterData.at("Bob").equipedItems[1].reset(); },
     "characterData.Bob.equipedItems[1].tier: must be in [0, 3], is 9; read 9, entry "
     "characterData.Bob.equipedItems[1] reset to null"},
    {"newCharacter.json", "/progressData", "5",
     [](Base::SaveFile& s) { s.characterSaveFile.progressData = WorldProgressData(0, 0); },
     R"(progressData: must be an object; read 5, kept {"prestiegeLevel":0,)"},
    // ring part: a tier, a ring type unknown to the content, a list of the wrong length
    {"newItem.json", "/allItems/0/tier", "9",
     [](Base::SaveFile& s) { s.itemSaveFile.allItems.erase(s.itemSaveFile.allItems.begin()); },
     "allItems[0].tier: must be in [0, 3], is 9; read 9, entry allItems[0] dropped"},
    {"newItem.json", "/allItems/2/StaticId", R"("ring_mystery")",
     [](Base::SaveFile& s) { s.itemSaveFile.allItems.pop_back(); },
     R"(allItems[2].StaticId: 'ring_mystery' is not a known ring type; read "ring_mystery", entry allItems[2] dropped)"},
    {"newItem.json", "/allItems/2/StaticId", "null",
     [](Base::SaveFile& s) { s.itemSaveFile.allItems.pop_back(); },
     R"(allItems[2].StaticId: '' is not a known ring type; read null, entry allItems[2] dropped)"},
    {"newItem.json", "/chests", "[1, 2]", [](Base::SaveFile& s) { s.itemSaveFile.chests = {1, 2, 0}; },
     "chests: must hold 3 entries or none, holds 2; read [1,2], kept [1,2,0]"},
    // archive part: a status outside its two values, a negative count
    {"newArchive.json", "/archiveData/unlockedData/Fireball", "2",
     [](Base::SaveFile& s) { s.archiveSaveFile.archiveData->unlockedData.erase("Fireball"); },
     "archiveData.unlockedData.Fireball: must be in [0, 1], is 2; read 2, entry archiveData.unlockedData.Fireball dropped"},
    {"newArchive.json", "/prestiegeData/critPoints", "-1",
     [](Base::SaveFile& s) { s.archiveSaveFile.prestiegeData->critPoints = 0; },
     "prestiegeData.critPoints: must be at least 0, is -1; read -1, kept 0"},
    // building part: amounts, a wallet of the wrong length, a grid position, a phase
    {"newBuilding.json", "/resources/0", "-1e30", [](Base::SaveFile& s) { s.buildingSaveFile.resources[0] = 0; },
     "resources[0]: must be at least 0, is -1e+30; read -1e+30, entry resources[0] reset to 0.0"},
    {"newBuilding.json", "/resources", "[1, 2, 3, 4]",
     [](Base::SaveFile& s) { s.buildingSaveFile.resources = {1, 2, 3, 4, 0}; },
     "resources: must be an array of 5, holds 4; read [1,2,3,4], kept [1.0,2.0,3.0,4.0,0.0]"},
    {"newBuilding.json", "/coins", "-5", [](Base::SaveFile& s) { s.buildingSaveFile.coins = 0; },
     "coins: must be at least 0, is -5; read -5, kept 0"},
    {"newBuilding.json", "/buildingDatas/0/constructionTime", "-1",
     [](Base::SaveFile& s) { s.buildingSaveFile.buildingDatas[0].constructionTime = 0; },
     "buildingDatas[0].constructionTime: must be at least 0, is -1; read -1, kept 0.0"},
    {"newBuilding.json", "/unlockedGridsIndex/1", "-3",
     [](Base::SaveFile& s) { s.buildingSaveFile.unlockedGridsIndex = {12, 20}; },
     "unlockedGridsIndex[1]: must be at least 0, is -3; read -3, entry unlockedGridsIndex[1] dropped"},
    {"newBuilding.json", "/buildingDatas/1/constructionPhase", "3",
     [](Base::SaveFile& s) { s.buildingSaveFile.buildingDatas.pop_back(); },
     "buildingDatas[1].constructionPhase: must be in [0, 2], is 3; read 3, entry buildingDatas[1] dropped"},
    // research part: a grid cell, a grid of the wrong shape, a bounty slot
    {"newMageTower.json", "/mageTowerData/talentLevels/0/2", "2", [](Base::SaveFile&) {},
     "mageTowerData.talentLevels[0][2]: must be in [0, 1], is 2; read 2, entry mageTowerData.talentLevels[0][2] reset "
     "to 0"},
    {"newMageTower.json", "/mageTowerData/talentLevels", "[[0,0,0],[0,2,0],[0,0,0],[0,0,0]]",
     [](Base::SaveFile& s) { s.mageTowerSaveFile.mageTowerData->talentLevels.Set(4, 2, 0); },
     "mageTowerData.talentLevels: must be 5 x 3, is 4 x 3; read [[0,0,0],[0,2,0],[0,0,0],[0,0,0]], kept "
     "[[0,0,0],[0,2,0],[0,0,0],[0,0,0],[0,0,0]]"},
    {"newMageTower.json", "/bountyData/level/1", "5", [](Base::SaveFile& s) { s.mageTowerSaveFile.bountyData->level[1] = 0; },
     "bountyData.level[1]: must be in [-1, 4], is 5; read 5, entry bountyData.level[1] reset to 0"},
    // state part
    {"newState.json", "/tutorialState", "-99", [](Base::SaveFile& s) { s.stateSaveFile.tutorialState = -2; },
     "tutorialState: must be in [-2, 10], is -99; read -99, kept -2"},
    // misc part: an enum key, a tier in a nested list, numbers outside their types, a quest
    {"newMisc.json", "/boosts/Speed", "[]", [](Base::SaveFile&) {},
     R"(boosts.Speed: 'Speed' is not a known key; read "Speed", entry boosts.Speed dropped)"},
    {"newMisc.json", "/boosts/Power/0/powerIndex", "3",
     [](Base::SaveFile& s) {
       auto& power = s.miscSaveFile.boosts[BoostManager::BoostType::Power];
       // The bad powerIndex costs the whole first boost, not just that field; the second one, with
       // factor 1.5, moves up to the front.
       power.erase(power.begin());
     },
     "boosts.Power[0].powerIndex: must be in [0, 2], is 3; read 3, entry boosts.Power[0] dropped"},
    {"newMisc.json", "/saveVersion", "3000000000", [](Base::SaveFile& s) { s.miscSaveFile.saveVersion = 0; },
     "saveVersion: is out of range; read 3000000000, kept 0"},
    {"newMisc.json", "/lastShopOpenVersion", R"("1.3")", [](Base::SaveFile& s) { s.miscSaveFile.lastShopOpenVersion = 0; },
     R"(lastShopOpenVersion: must be a number; read "1.3", kept 0.0)"},
    {"newMisc.json", "/updateVersion", "7", [](Base::SaveFile& s) { s.miscSaveFile.updateVersion.reset(); },
     "updateVersion: must be a text; read 7, kept null"},
    {"newMisc.json", "/activeQuests/0/index", "-1",
     [](Base::SaveFile& s) { s.miscSaveFile.activeQuests.erase(s.miscSaveFile.activeQuests.begin()); },
     "activeQuests[0].index: must be at least 0, is -1; read -1, entry activeQuests[0] dropped"},
    // shop part
    {"newShopHistory.json", "/chests", "[1, 2, 3, 4]", [](Base::SaveFile& s) { s.purchaseHistorySave.chests = {1, 2, 3}; },
     "chests: must be an array of 3, holds 4; read [1,2,3,4], kept [1,2,3]"},
    {"newShopHistory.json", "/isNew", "3", [](Base::SaveFile& s) { s.purchaseHistorySave.isNew = false; },
     "isNew: must be true or false; read 3, kept false"},
};

// Walks every row of the table through damage, a first load, a second load, a save and a final
// load. The order matters: the second load has to come before the save, because the save replaces
// the damaged file.
TEST_F(Save_Repair, EachDamagedMemberAloneIsMendedAndTheFileKeptAsideOnce) {
  // Every row causes warnings by design. They are still captured for the checks below, just not
  // echoed.
  Quiet();
  for (const MendCase& c : kMends) {
    // Names the row in any failure, since all rows share the same lines of code.
    SCOPED_TRACE(std::string(c.file) + " " + c.pointer + " = " + c.value);
    // Copies kept aside for an earlier row would otherwise be counted for this one; several rows
    // damage the same file.
    std::filesystem::remove_all(dir());
    std::filesystem::create_directories(dir());
    Base::SaveFile expected = SaveFull();
    // Applied to a copy of what was saved, so every member the row does not touch must come back
    // exactly as it was.
    c.expected(expected);
    const std::string damaged = Damage(c.file, c.pointer, c.value);
    // Drops whatever the save logged, so the checks below see only messages from the load.
    log().Clear();

    auto record = SaveFileCollector::LoadLocal();
    // Fatal, because the record is dereferenced in the next line.
    ASSERT_TRUE(record);
    EXPECT_TRUE(*record == expected) << engine::RecordText(*record, false);
    // The full message is checked, including the path, the value read and the value kept, so
    // rewording a warning in the reader means changing this table too.
    EXPECT_TRUE(log().Contains("save: " + std::string(c.file) + ": " + c.warning, engine::LogType::Warning))
        << (log().entries().empty() ? std::string("no log") : log().entries().front().message);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0) << "a mend is no fault of the running game";
    // Must be exactly one and must be fatal, since the next line opens the first match.
    ASSERT_EQ(Aside(c.file).size(), 1u);
    EXPECT_EQ(ReadFile(Aside(c.file)[0]), damaged) << "the original bytes";

    ASSERT_TRUE(SaveFileCollector::LoadLocal());
    EXPECT_EQ(Aside(c.file).size(), 1u) << "loaded twice, kept aside once";

    // The next save writes the mended record, which loads without a word.
    ASSERT_TRUE(SaveFileCollector::SaveData(*record));
    // Clears the warnings of the earlier loads; otherwise the count of zero below could not hold.
    log().Clear();
    auto again = SaveFileCollector::LoadLocal();
    ASSERT_TRUE(again);
    // Compared with the mended record and not with the one first saved: the lost value stays lost,
    // but mending it again changes nothing more.
    EXPECT_TRUE(*again == *record);
    EXPECT_EQ(log().Count(engine::LogType::Warning), 0);
  }
}

std::string CorpusText(const char* name) {
  // The first byte picks the fuzz target's file; the rest is the file's text.
  return savetest::FileText(std::filesystem::path(EMBER_FUZZ_CORPUS) / name).substr(1);
}

// Builds a well-formed file that is wrong only in its size. The list body is 50 x 1048576 =
// 52428800 bytes, and the text around it adds 24 in front and 2 behind, giving the 52428826 bytes
// that the expected message names.
std::string FiftyMegabytesOfGridIndexes() {
  std::string indexes(50u << 20, ',');
  // Starting from all commas, every even position becomes a 7, which gives 7,7,7 and so on without
  // building the text piece by piece.
  for (size_t i = 0; i < indexes.size(); i += 2) indexes[i] = '7';
  // The length is even, so the last position is still a comma; overwriting it makes the final
  // entry 77 and avoids a trailing comma, which would be a parse error instead of a size error.
  indexes.back() = '7';
  return "{\"unlockedGridsIndex\": [" + indexes + "]}";
}

// Only a file that does not parse, or whose top level is no object, is refused whole; so is
// one past the reader's limits, before the parser builds it. It counts as missing and is kept
// aside; the other parts load as they are.
TEST_F(Save_Repair, FilesThatDoNotParseOrPassALimitAreRefusedWholeAndKeptAside) {
  struct Case {
    const char* file;
    // Owned text, because some cases are read from disk or built at run time.
    std::string text;
    // A fragment of the reason given in the warning, enough to tell which limit or rule refused
    // the file.
    const char* problem;
  };
  // The oversized file also holds far more than 100000 entries, yet the reported reason must be
  // its size, so the byte limit has to be checked before entries are counted.
  const Case cases[] = {
      {"newMisc.json", CorpusText("deep"), "nested deeper than 32 levels"},
      {"newMisc.json", CorpusText("long"), "a text is longer than 65536 bytes"},
      {"newBuilding.json", CorpusText("huge"), "an array holds more than 100000 entries"},
      {"newBuilding.json", FiftyMegabytesOfGridIndexes(), "is too large (52428826 bytes)"},
      {"newState.json", "[1, 2]", "the top level is not a JSON object"},
      {"newItem.json", R"({"allItems": [)", "parse error"},
  };
  Quiet();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.problem);
    std::filesystem::remove_all(dir());
    std::filesystem::create_directories(dir());
    const Base::SaveFile saved = SaveFull();
    // Replaces the whole file, unlike Damage, because these texts need not be parseable.
    WriteFile(c.file, c.text);
    log().Clear();

    // The load as a whole still succeeds: a refused part does not make the result empty.
    auto record = SaveFileCollector::LoadLocal();
    ASSERT_TRUE(record);
    Base::SaveFile expected = saved;
    // A std::string, so that the comparisons below look at the characters and not at pointers.
    const std::string name = c.file;
    // A fresh MiscSave takes its lastLogin from the clock, so this equality holds only because the
    // fixture has fixed the time. A case for another part file needs its own line here.
    if (name == "newMisc.json") expected.miscSaveFile = MiscSave();
    if (name == "newBuilding.json") expected.buildingSaveFile = BuildingSave();
    if (name == "newState.json") expected.stateSaveFile = StateSave();
    if (name == "newItem.json") expected.itemSaveFile = ItemSave();
    EXPECT_TRUE(*record == expected) << "the part is fresh, the others as saved";
    // The open parenthesis is where the reason begins; the reason itself is checked separately on
    // the next line.
    EXPECT_TRUE(log().Contains("save: " + name + " is damaged (", engine::LogType::Warning));
    EXPECT_TRUE(log().Contains(c.problem, engine::LogType::Warning));
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
    // A refused file is moved and not copied: the original name is free again and only the copy
    // kept aside remains.
    EXPECT_FALSE(Exists(c.file));
    ASSERT_EQ(Aside(c.file).size(), 1u);
    // Comparing sizes shows that nothing was cut off, without reading the 50 megabyte case back
    // into memory.
    EXPECT_EQ(std::filesystem::file_size(PathOf(Aside(c.file)[0])), c.text.size());
  }
}

}  // namespace
