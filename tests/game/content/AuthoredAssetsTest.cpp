/*
 * Checks authored game data from two sides. Content_Assets loads the real folders through
 * engine::Resources and compares counts, names and links between assets with tables written out
 * here, mostly ending with a check that the log stayed empty. Content_Validation points the root
 * at a temporary folder, writes small faulty files there and expects errors that name file and
 * member. The resource root, the loaded assets and the item list are static, so the fixtures clear
 * or change them around the tests.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "game/skills/SetBonus.h"
#include "game/base/ArchiveScriptableObjectData.h"
#include "game/base/QuestStatic.h"
#include "game/enemies/bosses/BossStatsData.h"
#include "game/heroes/AllItems.h"
#include "game/heroes/Character.h"
#include "game/heroes/CharacterTalentData.h"
#include "game/heroes/ItemData.h"
#include "game/heroes/StaticItem.h"
#include "game/world/BiomeData.h"
#include "game/world/WorldData.h"
#include "game/world/ZoneData.h"
#include "game/shell/services/FirebaseManager.h"
#include "platform/remoteconfig/RemoteConfigDefaults.h"
#include "support/EngineTest.h"

namespace {

// Every folder of authored data loads without an error and without an unknown member.
class Content_Assets : public engine::testing::EngineTest {
 protected:
  // Dropping what earlier tests loaded makes the assets load anew, so that their messages land in
  // this test's log.
  void SetUp() override {
    EngineTest::SetUp();
    engine::Resources::Clear();
  }
  // The item list is static and holds pointers to loaded assets, so it is emptied before the
  // engine goes down.
  void TearDown() override {
    AllItems::Set({});
    EngineTest::TearDown();
  }
  // Adds one failure per log entry without looking at its severity, so a mere warning fails the
  // test too, with its text in the report.
  void ExpectCleanLog() {
    for (const auto& e : log().entries()) ADD_FAILURE() << e.message;
  }
};

// The counts are exact, so adding or removing an asset means changing its number here as well.
TEST_F(Content_Assets, EveryFolderLoadsCleanly) {
  EXPECT_EQ(engine::Resources::LoadAll<Character>("Characters").size(), 7u);
  EXPECT_EQ(engine::Resources::LoadAll<ArchiveScriptableObjectData>("ArchiveData").size(), 80u);  // with the 29 set bonuses
  EXPECT_EQ(engine::Resources::LoadAll<SetBonus>(SetBonus::kFolder).size(), 29u);
  EXPECT_EQ(engine::Resources::LoadAll<WorldData>("WorldData").size(), 3u);
  EXPECT_EQ(engine::Resources::LoadAll<BiomeData>("WorldData/Biomes").size(), 4u);
  EXPECT_EQ(engine::Resources::LoadAll<ZoneData>("WorldData/Zones").size(), 20u);
  // One folder holds two kinds of asset and the requested type picks among them: five rings here,
  // the single ItemData next.
  EXPECT_EQ(engine::Resources::LoadAll<StaticItem>("Items").size(), 5u);
  EXPECT_EQ(engine::Resources::LoadAll<ItemData>("Items").size(), 1u);
  // The second argument takes in subfolders, so the 26 normal quests and the 7 tutorial quests add
  // up to 33.
  EXPECT_EQ(engine::Resources::LoadAll<QuestStatic>("Base/Quests", true).size(), 33u);
  EXPECT_NO_THROW(AllItems::Initialize());
  ExpectCleanLog();
}

// The thirty level-up spells, one per element and family: the names heroes start with.
bool IsCatalogueSpell(const std::string& path) {
  // Built on the first call and kept for later ones. Names must match exactly, including case and
  // spaces.
  static const std::set<std::string> kSpells = {
      "Arrow", "Blazing Volley", "Icicle", "Discharge", "Wave of Light", "Homing Arrow", "Hammer", "Black Hole",
      "Ring of Fire", "Thunderstorm", "Denounce", "Wall of Ice", "Lightning Bolt", "Meteor", "Hoarfrost", "Smite",
      "Shockwave", "Trebuchet", "Boomerang", "Chakram", "Searing Arc", "Judgement", "Snowflake", "Withdraw",
      "Knight", "Living Storm", "Portal", "Bishop", "Fire Mage", "Frost Mage"};
  const std::string folder = "Skills/Spells/";
  // The prefix is tested first because substr throws when it starts past the end of a shorter
  // path. "Skills/Spells/Arrow" leaves "Arrow" and is found; a deeper "Skills/Spells/Old/Arrow"
  // would leave "Old/Arrow" and is not.
  return path.starts_with(folder) && kSpells.count(path.substr(folder.size())) == 1;
}

// Asset names are paths, and on a file system that ignores case two of them differing only by
// case would be one file: the content never holds such a pair.
TEST_F(Content_Assets, NoTwoAssetPathsDifferOnlyByCase) {
  const std::filesystem::path root = engine::Resources::Root();
  // The directory iterator throws on a missing folder, so a wrong root stops here and is named in
  // the message.
  ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
  std::map<std::string, std::string> byLowerCase;
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    // Paths relative to the root with forward slashes give the same keys on every platform.
    const std::string path = std::filesystem::relative(entry.path(), root).generic_string();
    std::string lower = path;
    // std::tolower is defined only for EOF and values that fit an unsigned char, so the parameter
    // type keeps bytes above 127 from arriving as negative numbers.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // When the key is taken, emplace leaves the first path in place and returns an iterator to it,
    // so the message can name both: "Items/A" and "items/a" would meet at the key "items/a".
    auto [it, fresh] = byLowerCase.emplace(lower, path);
    EXPECT_TRUE(fresh) << "'" << path << "' and '" << it->second << "' differ only by case";
    ++files;
  }
  // Walking a nearly empty folder would find no pair and pass, hence the lower bound. Directories
  // are counted too, as their names can clash in the same way.
  EXPECT_GT(files, 1000);
}

TEST_F(Content_Assets, HeroesHaveTheirKitsGridsAndArchiveStages) {
  // The expected facts for one hero. The grid has seven strings, one per tier: "02" stands for
  // talents in columns 0 and 2 with a gap at 1, and "" for a tier without talents.
  struct Hero {
    const char* name;
    const char* startSpell;
    std::vector<const char*> grid;  // per row, the columns with a talent
    bool mythic;
  };
  const Hero heroes[] = {
      {"Bob", "Arrow", {"1", "02", "02", "02", "02", "02", "02"}, false},
      {"Bertha", "Wall of Ice", {"1", "02", "02", "1", "02", "02", "1"}, false},
      {"Bosse", "Judgement", {"02", "1", "02", "1", "02", "1", "02"}, false},
      {"Brasse", "Homing Arrow", {"02", "02", "02", "02", "02", "02", "1"}, false},
      {"Escanor", "Meteor", {"1", "1", "1", "02", "02", "02", "02"}, false},
      {"Lysander", "Smite", {"1", "012", "012", "012", "012", "", ""}, true},
      {"Matilda", "Living Storm", {"02", "02", "02", "1", "02", "02", "02"}, false},
  };
  // Rewards and name suffixes run in step with the index into archiveData: for Bob, index 1 must
  // be the entry "Bob II" with a reward of 5.
  const int stageRewards[] = {3, 5, 8};
  const char* stageNames[] = {" I", " II", " III"};
  for (const Hero& h : heroes) {
    auto hero = Character::Instantiate(h.name);
    ASSERT_NE(hero, nullptr) << h.name;
    EXPECT_EQ(hero->TalentDataName, std::string(h.name) + "TalentData");
    EXPECT_EQ(hero->maxLevel, 10);
    EXPECT_EQ(hero->mythicHero, h.mythic) << h.name;
    EXPECT_EQ(hero->startSpell, std::string("Skills/Spells/") + h.startSpell);
    ASSERT_EQ(hero->startChoices.size(), 4u) << h.name;
    // None of the four choices may repeat the spell the hero starts with anyway.
    EXPECT_EQ(std::count(hero->startChoices.begin(), hero->startChoices.end(), hero->startSpell), 0) << h.name;
    // A run leaves out, without a word, the start choices whose spells are not built yet;
    // a misspelt one would be left out the same way, so each must be a spell of the catalogue.
    for (const std::string& choice : hero->startChoices) EXPECT_TRUE(IsCatalogueSpell(choice)) << h.name << ": " << choice;
    EXPECT_TRUE(IsCatalogueSpell(hero->startSpell)) << h.name;
    for (int r = 0; r < 7; ++r) {
      for (int c = 0; c < 3; ++c) {
        // '0' + c turns the column into its digit, and finding that digit in the row's string
        // means a talent is due. Lysander's row 1, "012", expects all three; his row 5, "",
        // expects none.
        bool expected = std::string(h.grid[r]).find(char('0' + c)) != std::string::npos;
        const CharacterTalent* t = hero->GetTalent(r, c);
        // Compares presence in both directions, so a talent too many fails just like a missing
        // one.
        EXPECT_EQ(t != nullptr, expected) << h.name << " (" << r << "," << c << ")";
        if (t) {
          EXPECT_FALSE(t->description.empty()) << h.name << " (" << r << "," << c << ")";
        }
      }
    }
    for (int s = 0; s < 3; ++s) {
      const ArchiveScriptableObjectData* entry = hero->archiveData[s].get();
      ASSERT_NE(entry, nullptr) << h.name;
      EXPECT_EQ(entry->name(), std::string(h.name) + stageNames[s]);
      EXPECT_EQ(entry->type, ArchiveTypes::Hero);
      EXPECT_EQ(entry->reward, stageRewards[s]);
      // The hero and its archive entries both carry the elements, and a change to one side alone
      // fails here.
      EXPECT_EQ(entry->spellTypes, hero->types);
    }
    // Creating the talent data is a step after loading, which a clean load does not cover. It runs
    // before the log check, so messages from it count as well.
    EXPECT_NO_THROW(hero->CreateTalentData());
  }
  ExpectCleanLog();
}

// Each world draws its own bosses, every boss kind loads with its pattern, and the
// placeholders are gone.
TEST_F(Content_Assets, EachWorldDrawsItsOwnBosses) {
  using Names = std::vector<std::string>;
  // Small bosses come first in the pair, big ones second. The vectors are compared element by
  // element, so the order within a list matters too.
  const std::map<std::string, std::pair<Names, Names>> lists = {
      {"Plains", {{"Slammer", "Archer Chief", "Charger", "Cleaver"}, {"Stone Giant", "Executioner", "Cannon"}}},
      {"Desert", {{"Mimi Jr", "Mini Meteor", "Swirl"}, {"Meteor Lord", "Mimi", "Spiral Shooter"}}},
      {"Fall", {{"Mini Tornado", "Fall Charger", "Fall Cleaver"}, {"Samurai", "Tornado", "Guardian"}}}};
  auto names = [](const std::vector<const BossStatsData*>& kinds) {
    Names out;
    for (const BossStatsData* k : kinds) out.push_back(k->name());
    return out;
  };
  for (const WorldData* w : engine::Resources::LoadAll<WorldData>("WorldData")) {
    SCOPED_TRACE(w->name());
    const BiomeData& biome = *w->biomeData;
    // at() throws for a world that is not in the table, so a new or renamed world cannot slip
    // through unchecked.
    EXPECT_EQ(names(BiomeData::Bosses(biome.smallBosses)), lists.at(w->name()).first);
    EXPECT_EQ(names(BiomeData::Bosses(biome.bigBosses)), lists.at(w->name()).second);
  }
  for (const BossStatsData* kind : engine::Resources::LoadAll<BossStatsData>("Bosses")) {
    // Finding the word anywhere in the name is enough to count as a placeholder.
    EXPECT_EQ(kind->name().find("Warden"), std::string::npos) << kind->name();
    // A pattern reaches the boss as components of its template; the test asks that there are some,
    // not which ones.
    EXPECT_FALSE(kind->enemyTemplate.components.empty()) << kind->name() << " has no pattern";
  }
  ExpectCleanLog();
}

TEST_F(Content_Assets, ZonesFillTheirWorldsInOrder) {
  auto zones = engine::Resources::LoadAll<ZoneData>("WorldData/Zones");
  // The loop below indexes twenty entries, so a wrong count has to end the test here.
  ASSERT_EQ(zones.size(), 20u);
  std::map<std::string, int> zonesPerWorld;
  for (int i = 0; i < 20; ++i) {
    const ZoneData* z = zones[static_cast<size_t>(i)];
    // Two digits make the order by name equal the order by number: i = 8 gives "Zone 09" and i = 9
    // gives "Zone 10", whereas an unpadded "Zone 10" would sort before "Zone 2".
    std::string name = std::string("Zone ") + (i < 9 ? "0" : "") + std::to_string(i + 1);
    EXPECT_EQ(z->name(), name);
    EXPECT_EQ(z->zoneIndex, i);
    EXPECT_EQ(z->extraDifficultyMod, 1.0f);
    const WorldData* w = z->worldData.get();
    ASSERT_NE(w, nullptr) << name;
    // A world's zone range includes both of its ends.
    EXPECT_GE(i, w->startZoneIndex) << name;
    EXPECT_LE(i, w->endZoneIndex) << name;
    zonesPerWorld[w->name()]++;
  }
  // 7 + 7 + 6 accounts for all twenty zones, and comparing whole maps also fails on a world not
  // listed here.
  EXPECT_EQ(zonesPerWorld, (std::map<std::string, int>{{"Plains", 7}, {"Desert", 7}, {"Fall", 6}}));
  const std::map<std::string, int> numbers = {{"Plains", 0}, {"Desert", 1}, {"Fall", 2}};
  for (const WorldData* w : engine::Resources::LoadAll<WorldData>("WorldData")) {
    EXPECT_EQ(w->worldNumber, numbers.at(w->name()));
    ASSERT_NE(w->biomeData.get(), nullptr) << w->name();
    // One middle line for each of the five levels of a zone.
    EXPECT_EQ(w->biomeData->middleY.size(), 5u);
  }
  ExpectCleanLog();
}

TEST_F(Content_Assets, RingTypesAndQuestTablesAreComplete) {
  // allItems and GetItem read the static list, so it has to be filled before they are used.
  AllItems::Initialize();
  std::set<std::string> ids;
  for (const StaticItem* ring : AllItems::allItems()) ids.insert(ring->Id);
  EXPECT_EQ(ids, (std::set<std::string>{"ring_ember", "ring_gale", "ring_oak", "ring_sage", "ring_titan"}));
  // The lookup goes by Id, which differs from the asset's own name: "ring_ember" finds "Embers".
  EXPECT_EQ(AllItems::GetItem("ring_ember")->name(), "Embers");
  EXPECT_EQ(engine::Resources::Load<ItemData>("Items/ItemData")->colors.size(), 4u);

  // Each table needs its indices distinct and without gaps: normal 0..25, tutorial 26..32.
  std::vector<int> normal, tutorial;
  for (const QuestStatic* q : engine::Resources::LoadAll<QuestStatic>(QuestStatic::kNormalFolder)) {
    normal.push_back(q->questIndex);
  }
  for (const QuestStatic* q : engine::Resources::LoadAll<QuestStatic>(QuestStatic::kFolder)) {
    tutorial.push_back(q->questIndex);
  }
  // Once sorted, position i must hold the value i. A second 3 in place of the 4 would leave 3 at
  // position 4, and at() throws if a table is too short.
  std::sort(normal.begin(), normal.end());
  std::sort(tutorial.begin(), tutorial.end());
  for (int i = 0; i < 26; ++i) EXPECT_EQ(normal.at(static_cast<size_t>(i)), i);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(tutorial.at(static_cast<size_t>(i)), 26 + i);
  for (const QuestStatic* q : engine::Resources::LoadAll<QuestStatic>(QuestStatic::kFolder, true)) {
    using T = QuestStatic::QuestType;
    bool specific = q->type == T::WinWithCharacter || q->type == T::PickSpecificFinal ||
                    q->type == T::PickSpecificSpells || q->type == T::PickSpecificTalents ||
                    q->type == T::PickSpecificUpgrades;
    // The equality works both ways: quest types that append an id need the space that separates it
    // from the text, and the others must not end in one.
    EXPECT_EQ(q->description.back() == ' ', specific) << q->name() << ": the id follows the text directly";
    EXPECT_GT(q->coinReward, 0) << q->name();
  }
  ExpectCleanLog();
}

TEST_F(Content_Assets, TheRemoteDefaultsHoldTheFourValuesOfTheirKinds) {
  const auto* defaults = engine::Resources::Load<platform::RemoteConfigDefaults>(platform::RemoteConfigDefaults::kPath);
  ASSERT_TRUE(defaults);
  // An empty text means that no problem was found.
  EXPECT_EQ(FirebaseManager::RemoteDefaultsProblem(defaults->values()), "");
  // 0 marks no shop offer as new until a published shop version is fetched.
  EXPECT_EQ(defaults->values().at("shop_android"), 0);

  // Every case below differs from these valid values in one member, so the expected message can
  // only come from that change. The helpers work on copies, which keeps the cases independent.
  const nlohmann::json good = defaults->values();
  auto without = [&](const char* key) {
    nlohmann::json j = good;
    j.erase(key);
    return j;
  };
  auto with = [&](const char* key, nlohmann::json v) {
    nlohmann::json j = good;
    j[key] = std::move(v);
    return j;
  };
  // Values are judged by their JSON kind and not converted: the text "1.3" does not pass as a
  // number, nor 1 as a bool.
  const struct {
    nlohmann::json values;
    const char* problem;
  } cases[] = {
      {without("featured_hero"), "no default for \"featured_hero\""},
      {without("shop_android"), "no default for \"shop_android\""},
      {with("game_version_double", "1.3"), "\"game_version_double\" must be a number"},
      {with("check_android", 1), "\"check_android\" must be a bool"},
      {with("featured_hero", 7), "\"featured_hero\" must be a text"},
  };
  for (const auto& c : cases) EXPECT_EQ(FirebaseManager::RemoteDefaultsProblem(c.values), c.problem);
}

// Content faults are load errors that name file and member.
class Content_Validation : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root_ = engine::testing::UniqueTempDir("content");
    // Files left in the folder could be loaded by mistake, so it is removed first; Error creates
    // it again when it writes.
    std::filesystem::remove_all(root_);
    engine::Resources::SetRoot(root_.string());
  }
  void TearDown() override {
    // The root is moved off the folder before the folder is deleted.
    engine::Resources::SetRoot("");
    std::filesystem::remove_all(root_);
    EngineTest::TearDown();
  }
  // Writes the text as path plus ".json" under the temporary root, loads it as T and returns the
  // message of the AssetError. A load that succeeds gives "no error", which contains none of the
  // expected texts and so fails its case. Exceptions of other types are not caught here and end
  // the test.
  template <typename T>
  std::string Error(const std::string& path, const std::string& text) {
    engine::Resources::Clear();
    auto file = root_ / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(file) << text;
    try {
      engine::Resources::Load<T>(path);
    } catch (const engine::AssetError& e) {
      return e.what();
    }
    return "no error";
  }
  std::filesystem::path root_;
};

TEST_F(Content_Validation, WrongValuesAreRefusedWithFileAndMember) {
  // The members a Character needs besides the one being tested. The outer braces are left out, so
  // that each case can append its own member before closing the object.
  const std::string hero = R"("TalentDataName": "BobTalentData", "startSpell": "Skills/Spells/Arrow")";
  // Four levels, one short of the five a zone must hold.
  const std::string levels = R"([{"flagLocation": [0, 0]}, {"flagLocation": [0, 0]}, {"flagLocation": [0, 0]}, {"flagLocation": [0, 0]}])";
  struct Case {
    std::string error;
    std::string expected;
  };
  // The Error calls run while this array is being built, so the files have been written and read
  // before the loop starts. The zone with a zero extraDifficultyMod has no levels either, and its
  // message must still name the modifier.
  const Case cases[] = {
      {Error<Character>("Characters/A", R"({"TalentDataName": "ZedTalentData", "startSpell": "x"})"),
       "Characters/A.json: TalentDataName: 'ZedTalentData' is not a hero talent class"},
      {Error<Character>("Characters/B", "{" + hero + R"(, "types": ["Physcal"]})"),
       "Characters/B.json: types[0]: 'Physcal' is not an element"},
      {Error<Character>("Characters/C", "{" + hero + R"(, "stats": {"health": 0}})"),
       "Characters/C.json: stats.health: must be positive"},
      {Error<Character>("Characters/D", "{" + hero + R"(, "talentsUnSorted": [{"tier": 7, "index": 0}]})"),
       "Characters/D.json: talentsUnSorted[0].tier: must be in [0, 6]"},
      {Error<Character>("Characters/E", "{" + hero + R"(, "archiveData": ["ArchiveData/None", "", ""]})"),
       "Characters/E.json: archiveData[0]: refers to missing asset 'ArchiveData/None'"},
      {Error<ZoneData>("Zones/Z", R"({"zoneIndex": 0, "worldData": "W", "levelDatas": )" + levels + "}"),
       "Zones/Z.json: levelDatas: must hold five levels"},
      {Error<ZoneData>("Zones/Y", R"({"zoneIndex": 0, "extraDifficultyMod": 0, "worldData": "W", "levelDatas": []})"),
       "Zones/Y.json: extraDifficultyMod: must be positive"},
      {Error<BiomeData>("Biomes/B", R"({"middleY": [0, 0]})"), "Biomes/B.json: middleY: must hold one line per level"},
      {Error<StaticItem>("Items/R", R"({"Id": "r", "stats": ["Health", "TOTAL"], "icon": ["a", "b", "c", "d"]})"),
       "Items/R.json: stats: TOTAL is not a stat"},
      {Error<StaticItem>("Items/S", R"({"Id": "s", "stats": ["Health", "Crit"], "icon": ["a"]})"),
       "Items/S.json: icon: must hold one sprite per tier"},
      {Error<QuestStatic>("Quests/Q", R"({"type": "Kill", "questIndex": 0, "amountNeeded": 0, "description": "x"})"),
       "Quests/Q.json: amountNeeded: must be at least 1"},
      {Error<QuestStatic>("Quests/R", R"({"type": "Slay", "questIndex": 0, "amountNeeded": 1, "description": "x"})"),
       "Quests/R.json: type: 'Slay' is not a known name"},
      {Error<ArchiveScriptableObjectData>("ArchiveData/S", R"({"type": "Spell", "reward": 1})"),
       "ArchiveData/S.json: skill: a spell entry must name its spell"},
  };
  // Searching for the expected text allows the message to carry more around it, such as the folder
  // in front of the path.
  for (const Case& c : cases) EXPECT_NE(c.error.find(c.expected), std::string::npos) << c.error;
}

}  // namespace
