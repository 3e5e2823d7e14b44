#include <gtest/gtest.h>

#include "game/shell/save/CloudSaveFile.h"
#include "game/shell/save/SaveFile.h"
#include "game/shell/save/SaveFixture.h"
#include "game/shell/save/SaveJson.h"

namespace {

using savejson::Json;
using savetest::FullRecord;

class Save_Record : public savetest::SaveTest {};

Json AsJson(const Base::SaveFile& record) { return savejson::Parse(savejson::ToText(record, true)); }

Base::SaveFile FromText(const std::string& text) {
  Base::SaveFile back;
  savejson::FromText(text, back);
  return back;
}

TEST_F(Save_Record, FullRecordSurvivesARoundTripByteForByte) {
  const Base::SaveFile original = FullRecord();
  const std::string text = savejson::ToText(original, true);
  const Base::SaveFile back = FromText(text);
  EXPECT_TRUE(back == original);
  EXPECT_EQ(savejson::ToText(back, true), text);
  EXPECT_EQ(savejson::ToText(back, false), savejson::ToText(original, false));
}

TEST_F(Save_Record, FreshRecordHasTheNewPlayerValues) {
  const Base::SaveFile back = FromText(savejson::ToText(Base::SaveFile(), true));
  EXPECT_TRUE(back == Base::SaveFile());
  EXPECT_FALSE(back.archiveSaveFile.archiveData);
  EXPECT_FALSE(back.archiveSaveFile.prestiegeData);
  EXPECT_FALSE(back.mageTowerSaveFile.mageTowerData);
  EXPECT_FALSE(back.mageTowerSaveFile.bountyData);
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
  const Json j = AsJson(FullRecord());
  auto keys = [](const Json& o) {
    std::vector<std::string> k;
    for (auto it = o.begin(); it != o.end(); ++it) k.push_back(it.key());
    return k;
  };
  using V = std::vector<std::string>;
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
  EXPECT_EQ(keys(j["characterSaveFile"]["characterData"]), (V{"Bob", "Bertha"})) << "dictionaries keep their order";
}

TEST_F(Save_Record, StoredShapesFollowTheFileForm) {
  const Json j = AsJson(FullRecord());
  // Two-dimensional arrays are arrays of rows, the first index outermost.
  const Json& talents = j["characterSaveFile"]["characterData"]["Bob"]["talents"];
  ASSERT_EQ(talents.size(), 7u);
  EXPECT_EQ(talents[0], Json::parse("[false, true, false]"));
  EXPECT_EQ(j["mageTowerSaveFile"]["mageTowerData"]["talentLevels"][1], Json::parse("[0, 2, 0]"));
  // Enumeration keys by member name; empty ring slots and missing records are null.
  EXPECT_TRUE(j["miscSaveFile"]["boosts"].contains("Power"));
  EXPECT_TRUE(j["miscSaveFile"]["boosts"].contains("Research"));
  EXPECT_TRUE(j["characterSaveFile"]["characterData"]["Bob"]["equipedItems"][0].is_null());
  EXPECT_TRUE(AsJson(Base::SaveFile())["archiveSaveFile"]["archiveData"].is_null());
  EXPECT_TRUE(AsJson(Base::SaveFile())["miscSaveFile"]["updateVersion"].is_null());
  // Floats are written as the shortest text that reads back as the same float.
  EXPECT_EQ(savejson::ToText(Item{"ring", 1, {0.7f, 0.3f}}, false),
            R"({"StaticId":"ring","tier":1,"amountDistributions":[0.7,0.3]})");
  // Computed members: written for readers, never read back; private caches never written.
  EXPECT_EQ(j["mageTowerSaveFile"]["mageTowerData"]["boost"]["BoostMod"], 1.5);
  const std::string text = savejson::ToText(FullRecord(), true);
  EXPECT_EQ(text.find("savedSeconds"), std::string::npos);
  EXPECT_EQ(text.find("hasCalculatedTime"), std::string::npos);
}

TEST_F(Save_Record, AbsentMembersKeepTheirFreshValuesAndUnknownOnesAreIgnored) {
  MiscSave misc;
  savejson::FromText(R"({"saveVersion": 5, "somethingNew": {"x": 1}, "hardMode": true})", misc);
  EXPECT_EQ(misc.saveVersion, 5);
  EXPECT_TRUE(misc.hardMode);
  EXPECT_TRUE(misc.speed100);
  EXPECT_EQ(misc.lastLogin, "2024-05-02T00:10:00.0000000Z");

  MageTowerTalentData tower;
  savejson::FromText(R"({"boost": {"timeRemaining": 10, "boostModDoNotGet": 2, "BoostMod": 99}})", tower);
  ASSERT_TRUE(tower.boost);
  EXPECT_EQ(tower.boost->BoostMod(), 2.0f) << "the written factor is not read back";
  EXPECT_EQ(tower.talentPoints, 1);
}

TEST_F(Save_Record, CloudListKeepsTheTenNewest) {
  CloudSaveFile cloudFile;
  auto add = [&cloudFile](int version) {
    Base::SaveFile s;
    s.miscSaveFile.saveVersion = version;
    cloudFile.AddToList(s);
  };
  for (int v = 0; v < 3; ++v) add(v);
  add(3);
  EXPECT_EQ(cloudFile.allSaves.size(), 4u) << "three plus one";
  for (int v = 4; v < 10; ++v) add(v);
  ASSERT_EQ(cloudFile.allSaves.size(), 10u);
  add(10);
  ASSERT_EQ(cloudFile.allSaves.size(), 10u);
  EXPECT_EQ(cloudFile.allSaves.front().miscSaveFile.saveVersion, 10);
  EXPECT_EQ(cloudFile.allSaves.back().miscSaveFile.saveVersion, 1) << "the previous oldest (0) is gone";
}

}  // namespace

namespace {

// Every index a save file carries is checked when it is read; a value out of range refuses
// the whole part, naming the member.
struct RangeCase {
  const char* part;
  const char* text;
  const char* member;
};

template <typename Part>
std::string ReadError(const std::string& text) {
  Part part;
  try {
    savejson::FromText(text, part);
  } catch (const savejson::SaveFormatError& e) {
    return e.what();
  }
  return {};
}

std::string ReadPartError(const std::string& part, const std::string& text) {
  if (part == "character") return ReadError<CharacterSave>(text);
  if (part == "item") return ReadError<ItemSave>(text);
  if (part == "building") return ReadError<BuildingSave>(text);
  if (part == "mageTower") return ReadError<MageTowerSave>(text);
  if (part == "misc") return ReadError<MiscSave>(text);
  if (part == "shop") return ReadError<PurchaseHistorySave>(text);
  if (part == "archive") return ReadError<ArchiveSave>(text);
  return "unknown part";
}

TEST_F(Save_Record, IndexesOutOfRangeAndWrongShapesAreRefused) {
  const RangeCase cases[] = {
      {"item", R"({"allItems": [{"StaticId": "a", "tier": 4}]})", "allItems[0].tier"},
      {"item", R"({"allItems": [{"StaticId": "a", "tier": -1}]})", "allItems[0].tier"},
      {"item", R"({"allItems": [{"amountDistributions": [1]}]})", "allItems[0].amountDistributions"},
      {"item", R"({"chests": [1, 2]})", "chests"},
      {"character", R"({"progressData": {"currentLevel": 5}})", "progressData.currentLevel"},
      {"character", R"({"progressData": {"currentZone": -1}})", "progressData.currentZone"},
      {"character", R"({"characterData": {"Bob": {"level": 0}}})", "characterData.Bob.level"},
      {"character", R"({"characterData": {"Bob": {"talents": [[true, false, true]]}}})", "characterData.Bob.talents"},
      {"character", R"({"characterData": {"Bob": {"talents": [[1],[1],[1],[1],[1],[1],[1]]}}})",
       "characterData.Bob.talents[0][0]"},
      {"character", R"({"characterData": {"Bob": {"equipedItems": [{"tier": 9}]}}})",
       "characterData.Bob.equipedItems[0].tier"},
      {"building", R"({"resources": [1, 2, 3, 4]})", "resources"},
      {"building", R"({"unlockedGridsIndex": [3, -2]})", "unlockedGridsIndex[1]"},
      {"building", R"({"buildingDatas": [{"positionIndex": -1}]})", "buildingDatas[0].positionIndex"},
      {"building", R"({"buildingDatas": [{"level": -2}]})", "buildingDatas[0].level"},
      {"building", R"({"buildingDatas": [{"constructionPhase": 3}]})", "buildingDatas[0].constructionPhase"},
      {"mageTower", R"({"mageTowerData": {"talentLevels": [[0,0,0],[0,0,0],[0,0,0],[0,0,0]]}})",
       "mageTowerData.talentLevels"},
      {"mageTower", R"({"mageTowerData": {"talentLevels": [[0,0,2],[0,0,0],[0,0,0],[0,0,0],[0,0,0]]}})",
       "mageTowerData.talentLevels[0][2]"},
      {"mageTower", R"({"bountyData": {"zone": [0, 0], "level": [0, 0, 0]}})", "bountyData.zone"},
      {"mageTower", R"({"bountyData": {"zone": [0, 0, 0], "level": [0, 5, 0]}})", "bountyData.level[1]"},
      {"misc", R"({"boosts": {"Power": [{"powerIndex": 3}]}})", "boosts.Power[0].powerIndex"},
      {"misc", R"({"boosts": {"Speed": []}})", "boosts.Speed"},
      {"misc", R"({"activeQuests": [{"index": -1}]})", "activeQuests[0].index"},
      {"misc", R"({"saveVersion": 3000000000})", "saveVersion"},
      {"misc", R"({"saveVersion": "3"})", "saveVersion"},
      {"misc", R"({"boosts": {"Power": [{"amount": 1e300}]}})", "boosts.Power[0].amount"},
      {"shop", R"({"chests": [1, 2, 3, 4]})", "chests"},
      {"archive", R"({"archiveData": {"unlockedData": {"Fireball": 2}}})", "archiveData.unlockedData.Fireball"},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string error = ReadPartError(c.part, c.text);
    EXPECT_EQ(error.rfind(std::string(c.member) + ":", 0), 0u) << error;
  }
}

TEST_F(Save_Record, LegalEdgeValuesAreAccepted) {
  EXPECT_EQ(ReadPartError("item", R"({"allItems": [null, {"tier": 3}], "chests": []})"), "");
  EXPECT_EQ(ReadPartError("mageTower", R"({"bountyData": {"zone": [-1, 0, 7], "level": [-1, 4, 0]}})"), "");
  EXPECT_EQ(ReadPartError("character", R"({"characterData": {"Old": {"talents": [[true,false],[false,false],
      [false,false],[false,false],[false,false],[false,false],[false,false]]}}})"),
            "")
      << "older saves hold two talent columns";
  EXPECT_EQ(ReadPartError("misc", R"({"boosts": {"0": [{"powerIndex": 2}]}, "updateVersion": null})"), "");
}

}  // namespace
