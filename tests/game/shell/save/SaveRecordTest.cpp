/*
 * Pins down the stored form of a save record: what is written, in which order and shape, and what
 * comes back when it is read. Records go to text or JSON through the engine's writer and return
 * through ReadText, whose list of repairs must be empty, since sound data needs no mending. The
 * tests start either from FullRecord, where members differ from their defaults, or from a
 * default-built part, where absent members show. A change to a name, an order or a range here also
 * changes how existing save files are read.
 */
#include <gtest/gtest.h>

#include "game/shell/save/CloudSaveFile.h"
#include "game/shell/save/SaveFile.h"
#include "game/shell/save/SaveFixture.h"

namespace {

using engine::Json;
using savetest::FullRecord;

// Uses the save fixture chiefly for its fixed clock, without which the checks on a fresh lastLogin
// could not name an exact text.
class Save_Record : public savetest::SaveTest {};

Json AsJson(const Base::SaveFile& record) { return engine::WriteRecord(record); }

Base::SaveFile FromText(const std::string& text) {
  Base::SaveFile back;
  // A repair means the writer produced something its own reader objects to. The check is an EXPECT
  // because an ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(savetest::ReadText(text, back).empty());
  return back;
}

TEST_F(Save_Record, FullRecordSurvivesARoundTripByteForByte) {
  const Base::SaveFile original = FullRecord();
  const std::string text = engine::RecordText(original, true);
  const Base::SaveFile back = FromText(text);
  EXPECT_TRUE(back == original);
  // Comparing the texts as well as the records also catches a change of order or number format,
  // which equality of the values need not show.
  EXPECT_EQ(engine::RecordText(back, true), text);
  EXPECT_EQ(engine::RecordText(back, false), engine::RecordText(original, false));
}

TEST_F(Save_Record, FreshRecordHasTheNewPlayerValues) {
  // Both the record written here and the one built for the comparison take lastLogin from the
  // fixed clock, so they can be equal.
  const Base::SaveFile back = FromText(engine::RecordText(Base::SaveFile(), true));
  EXPECT_TRUE(back == Base::SaveFile());
  EXPECT_FALSE(back.archiveSaveFile.archiveData);
  EXPECT_FALSE(back.archiveSaveFile.prestiegeData);
  EXPECT_FALSE(back.mageTowerSaveFile.mageTowerData);
  EXPECT_FALSE(back.mageTowerSaveFile.bountyData);
  // The lowest value the range [-2, 10] allows, and also what a damaged tutorialState falls back
  // to.
  EXPECT_EQ(back.stateSaveFile.tutorialState, -2);
  EXPECT_EQ(back.characterSaveFile.currentCharacter, "Bob");
  const MiscSave& m = back.miscSaveFile;
  EXPECT_TRUE(m.playMusic && m.playSFX && m.showDamageText && m.vibrations && m.joystick && m.speed100);
  EXPECT_FALSE(m.performanceMode || m.hardMode);
  EXPECT_EQ(m.saveVersion, 0);
  EXPECT_FALSE(m.updateVersion);
  EXPECT_EQ(m.lastLogin, "2024-05-02T00:10:00.0000000Z") << "fresh login is now, in the one invariant form";
  EXPECT_EQ(back.buildingSaveFile.resources, (std::array<float, 5>{0, 0, 0, 0, 0}));
  EXPECT_EQ(back.purchaseHistorySave.chests, (std::array<int, 3>{0, 0, 0}));
}

TEST_F(Save_Record, MembersAreWrittenInTheirFixedOrder) {
  // The JSON type keeps members in the order they were inserted, so iterating over it shows the
  // order in the file.
  const Json j = AsJson(FullRecord());
  auto keys = [](const Json& o) {
    std::vector<std::string> k;
    for (auto it = o.begin(); it != o.end(); ++it) k.push_back(it.key());
    return k;
  };
  using V = std::vector<std::string>;
  // The extra parentheses keep the commas inside the braces from being taken as separate macro
  // arguments.
  EXPECT_EQ(keys(j), (V{"characterSaveFile", "itemSaveFile", "archiveSaveFile", "buildingSaveFile",
                        "mageTowerSaveFile", "stateSaveFile", "miscSaveFile", "purchaseHistorySave"}));
  EXPECT_EQ(keys(j["characterSaveFile"]["characterData"]["Bob"]),
            (V{"isUnlocked", "name", "experience", "level", "threatLevel", "talents", "hasBounty", "equipedItems"}));
  EXPECT_EQ(keys(j["miscSaveFile"]),
            (V{"boosts", "lastLogin", "saveVersion", "updateVersion", "lastShopOpenVersion", "activeQuests", "playMusic",
               "playSFX", "showDamageText", "vibrations", "joystick", "speed100", "performanceMode", "hardMode"}));
  EXPECT_EQ(keys(j["buildingSaveFile"]["buildingDatas"][0]),
            (V{"staticDataName", "level", "startLevel", "positionIndex", "extraTier", "constructionTime",
               "constructionPhase", "hasUsedAdReduction", "storedResources"}));
  EXPECT_EQ(keys(j["mageTowerSaveFile"]["mageTowerData"]), (V{"boost", "talentPoints", "talentLevels"}));
  EXPECT_EQ(keys(j["mageTowerSaveFile"]["mageTowerData"]["boost"]), (V{"timeRemaining", "boostModDoNotGet", "BoostMod"}));
  EXPECT_EQ(keys(j["mageTowerSaveFile"]["bountyData"]), (V{"zone", "level"})) << "levelAmount is never stored";
  // Bob was added before Bertha; a map sorted by key would give Bertha first.
  EXPECT_EQ(keys(j["characterSaveFile"]["characterData"]), (V{"Bob", "Bertha"})) << "dictionaries keep their order";
}

TEST_F(Save_Record, StoredShapesFollowTheFileForm) {
  const Json j = AsJson(FullRecord());
  // Two-dimensional arrays are arrays of rows, the first index outermost.
  const Json& talents = j["characterSaveFile"]["characterData"]["Bob"]["talents"];
  // Asserted, because the next check reads row 0.
  ASSERT_EQ(talents.size(), 7u);
  // FullRecord sets only cell (0, 1) in this row, so a grid written column by column would not
  // give this result.
  EXPECT_EQ(talents[0], Json::parse("[false, true, false]"));
  // Cell (1, 1) holds 2, which lands in the middle of the second row.
  EXPECT_EQ(j["mageTowerSaveFile"]["mageTowerData"]["talentLevels"][1], Json::parse("[0, 2, 0]"));
  // Enumeration keys by member name; empty ring slots and missing records are null.
  EXPECT_TRUE(j["miscSaveFile"]["boosts"].contains("Power"));
  EXPECT_TRUE(j["miscSaveFile"]["boosts"].contains("Research"));
  EXPECT_TRUE(j["characterSaveFile"]["characterData"]["Bob"]["equipedItems"][0].is_null());
  EXPECT_TRUE(AsJson(Base::SaveFile())["archiveSaveFile"]["archiveData"].is_null());
  EXPECT_TRUE(AsJson(Base::SaveFile())["miscSaveFile"]["updateVersion"].is_null());
  // Floats are written as the shortest text that reads back as the same float.
  EXPECT_EQ(engine::RecordText(Item{"ring", 1, {0.7f, 0.3f}}, false),
            R"({"StaticId":"ring","tier":1,"amountDistributions":[0.7,0.3]})");
  // Computed members: written for readers, never read back; private caches never written.
  EXPECT_EQ(j["mageTowerSaveFile"]["mageTowerData"]["boost"]["BoostMod"], 1.5);
  // Searches the whole text, so the cached members are caught at whatever depth they might appear.
  const std::string text = engine::RecordText(FullRecord(), true);
  EXPECT_EQ(text.find("savedSeconds"), std::string::npos);
  EXPECT_EQ(text.find("hasCalculatedTime"), std::string::npos);
}

TEST_F(Save_Record, AbsentMembersKeepTheirFreshValuesAndUnknownOnesAreIgnored) {
  MiscSave misc;
  // An empty repair list shows that an unknown member is skipped silently, even when its value is
  // a nested object, and is not treated as damage.
  EXPECT_TRUE(savetest::ReadText(R"({"saveVersion": 5, "somethingNew": {"x": 1}, "hardMode": true})", misc).empty());
  EXPECT_EQ(misc.saveVersion, 5);
  EXPECT_TRUE(misc.hardMode);
  // Not in the text, so it stays at its default of true, the opposite of what FullRecord holds.
  EXPECT_TRUE(misc.speed100);
  EXPECT_EQ(misc.lastLogin, "2024-05-02T00:10:00.0000000Z");

  MageTowerTalentData tower;
  // The two factors disagree on purpose, 2 against 99, so the result tells which of them was read.
  EXPECT_TRUE(
      savetest::ReadText(R"({"boost": {"timeRemaining": 10, "boostModDoNotGet": 2, "BoostMod": 99}})", tower).empty());
  ASSERT_TRUE(tower.boost);
  EXPECT_EQ(tower.boost->BoostMod(), 2.0f) << "the written factor is not read back";
  EXPECT_EQ(tower.talentPoints, 1);
}

// New saves go in at the front and the list is cut at ten from the back, so the front is the
// newest and the back the oldest.
TEST_F(Save_Record, CloudListKeepsTheTenNewest) {
  CloudSaveFile cloudFile;
  auto add = [&cloudFile](int version) {
    Base::SaveFile s;
    s.miscSaveFile.saveVersion = version;
    cloudFile.AddToList(s);
  };
  // Leaves versions 0, 1 and 2 in the list, so the next add makes four and nothing is dropped yet.
  for (int v = 0; v < 3; ++v) add(v);
  add(3);
  EXPECT_EQ(cloudFile.allSaves.size(), 4u) << "three plus one";
  // Versions 0 to 9 now fill the list exactly; ten entries are still within the limit.
  for (int v = 4; v < 10; ++v) add(v);
  ASSERT_EQ(cloudFile.allSaves.size(), 10u);
  // The eleventh save pushes out version 0, leaving 10 at the front and 1 at the back.
  add(10);
  ASSERT_EQ(cloudFile.allSaves.size(), 10u);
  EXPECT_EQ(cloudFile.allSaves.front().miscSaveFile.saveVersion, 10);
  EXPECT_EQ(cloudFile.allSaves.back().miscSaveFile.saveVersion, 1) << "the previous oldest (0) is gone";
}

}  // namespace

namespace {

// Values at the edges of their ranges are sound: nothing is mended.
template <typename Part>
std::vector<engine::Repair> Mends(const std::string& text) {
  // Starts from default values, so each text needs to name only the members under test.
  Part part;
  return savetest::ReadText(text, part);
}

TEST_F(Save_Record, LegalEdgeValuesAreAccepted) {
  // Tier 3 is the top of [0, 3], a null ring is an empty slot, and the chest list may hold either
  // three entries or none.
  EXPECT_TRUE(Mends<ItemSave>(R"({"allItems": [null, {"StaticId": "ring_oak", "tier": 3}], "chests": []})").empty());
  // In the level list, -1 and 4 are the two ends of the accepted range; 5 is mended in the repair
  // tests.
  EXPECT_TRUE(Mends<MageTowerSave>(R"({"bountyData": {"zone": [-1, 0, 7], "level": [-1, 4, 0]}})").empty());
  EXPECT_TRUE(Mends<CharacterSave>(R"({"characterData": {"Bob": {"talents": [[true,false],[false,false],
      [false,false],[false,false],[false,false],[false,false],[false,false]]}}})")
                  .empty())
      << "older saves hold two talent columns";
  // Boost keys are accepted as the enumeration's number as well as its name, powerIndex 2 is the
  // top of [0, 2], and 2147483647 is the largest 32-bit int.
  EXPECT_TRUE(Mends<MiscSave>(R"({"boosts": {"0": [{"powerIndex": 2}]}, "updateVersion": null,
      "saveVersion": 2147483647})").empty());
  // The top of [0, 1000]; the repair tests cover a value below the bottom.
  EXPECT_TRUE(Mends<CharacterSave>(R"({"characterData": {"Bob": {"threatLevel": 1000, "level": 1}}})").empty());
  // Both ends of the range [-2, 10] are inclusive, so each gets its own check.
  EXPECT_TRUE(Mends<StateSave>(R"({"tutorialState": -2})").empty());
  EXPECT_TRUE(Mends<StateSave>(R"({"tutorialState": 10})").empty());
}

}  // namespace
