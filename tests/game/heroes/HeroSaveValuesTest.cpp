/*
 * Damages one value at a time in the saved JSON files and checks that loading mends just that
 * value, logs a matching warning and leaves everything else as stored. Each table row names the
 * file, the place in it, the bad value, the expected repair and the warning. The test loads two
 * records through the same registry and boost holder: one repaired in memory by the row, one read
 * back from the damaged files. The two results must be equal, so a wrong repair and a side effect
 * on another member both show.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/serial/Json.h"
#include "game/heroes/Boost.h"
#include "game/heroes/BoostManager.h"
#include "game/heroes/HeroDataManager.h"
#include "game/heroes/standins/BoostStoreStandIn.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/save/SaveFixture.h"

namespace {

using engine::Json;
using T = BoostManager::BoostType;

// What the hero registry and the boost holder hold after loading a record.
struct Loaded {
  // Holds copies of the records, in the registry's order, so the result stays usable after the
  // registry is destroyed.
  std::vector<std::pair<std::string, CharacterSaveData>> heroes;
  std::string current;
  BoostManager::Queues boosts;
  // The defaulted comparison covers every member, so one added later is compared without further
  // work here.
  bool operator==(const Loaded&) const = default;
};

class Heroes_SaveValues : public savetest::SaveTest {
 protected:
  Loaded LoadThroughParticipants(const Base::SaveFile& file) {
    // Loading may draw a bounty hero at random. Without a fixed seed the expected and the actual
    // result could differ in hasBounty alone.
    engine::Random::InitState(7);  // the same bounty draw for every load
    auto& heroes = engine::GameObject::Create("Heroes").AddComponent<Base::HeroDataManager>();
    auto& boosts = engine::GameObject::Create("Boosts").AddComponent<BoostStoreStandIn>();
    heroes.LoadData(file);
    boosts.LoadData(file);
    Loaded out;
    for (const auto& [name, record] : heroes.characterData) out.heroes.emplace_back(name, *record);
    // A missing current hero becomes an empty name, so that case can be compared too instead of
    // dereferencing null.
    out.current = heroes.currentCharacter ? heroes.currentCharacter->name() : "";
    out.boosts = BoostManager::inst->activeBoosts;
    // Both objects are destroyed only after everything is copied out, and before returning, so the
    // second call in a round starts without the first call's instances.
    engine::DestroyImmediate(&heroes.gameObject());
    engine::DestroyImmediate(&boosts.gameObject());
    return out;
  }
  // Replaces the value at a JSON pointer in a written save file; the value is itself JSON text, so
  // a string needs its own quotes. A path that does not exist yet is created, which is how the row
  // for Nobody adds a whole record.
  void Damage(const std::string& file, const char* pointer, const char* value) {
    Json json = engine::ParseJson(ReadFile(file), {});
    json[Json::json_pointer(pointer)] = Json::parse(value);
    WriteFile(file, engine::DumpJson(json, true));
  }
};

// The repair depends on the member. A plain value falls back to its default, as level 11 becomes
// 1; a ring with a bad type or tier is emptied as a whole, as with tier 4; a boost with powerIndex
// 3 is dropped from its list.
struct ValueCase {
  const char* file;
  const char* pointer;
  const char* value;
  // Applies the expected repair to an undamaged record. It is a plain function pointer, so the
  // lambdas in the table cannot capture anything.
  void (*expected)(Base::SaveFile&);
  const char* warning;  // after "save: <file>: "
};

// Returns a reference into the record, so that a row's edit lands in the record itself; at()
// throws if Bob is missing instead of adding an empty record.
CharacterSaveData& Bob(Base::SaveFile& s) { return s.characterSaveFile.characterData.at("Bob"); }
// Also a reference, since one row removes the last boost from this list.
std::vector<Boost>& Power(Base::SaveFile& s) { return s.miscSaveFile.boosts[T::Power]; }

// One row per member of the hero records, their rings and the boosts.
const ValueCase kValues[] = {
    {"newCharacter.json", "/characterData/Bob/isUnlocked", "1", [](Base::SaveFile& s) { Bob(s).isUnlocked = false; },
     "characterData.Bob.isUnlocked: must be true or false; read 1, kept false"},
    {"newCharacter.json", "/characterData/Bob/name", "[]", [](Base::SaveFile& s) { Bob(s).name = ""; },
     R"(characterData.Bob.name: must be a text; read [], kept "")"},
    {"newCharacter.json", "/characterData/Bob/experience", "-3", [](Base::SaveFile& s) { Bob(s).experience = 0; },
     "characterData.Bob.experience: must be at least 0, is -3; read -3, kept 0.0"},
    {"newCharacter.json", "/characterData/Bob/experience", "1e60", [](Base::SaveFile& s) { Bob(s).experience = 0; },
     "characterData.Bob.experience: is out of range; read 1e+60, kept 0.0"},
    {"newCharacter.json", "/characterData/Bob/level", "11", [](Base::SaveFile& s) { Bob(s).level = 1; },
     "characterData.Bob.level: must be in [1, 10], is 11; read 11, kept 1"},
    {"newCharacter.json", "/characterData/Bob/level", "0", [](Base::SaveFile& s) { Bob(s).level = 1; },
     "characterData.Bob.level: must be in [1, 10], is 0; read 0, kept 1"},
    {"newCharacter.json", "/characterData/Bob/threatLevel", "1001", [](Base::SaveFile& s) { Bob(s).threatLevel = 0; },
     "characterData.Bob.threatLevel: must be in [0, 1000], is 1001; read 1001, kept 0"},
    {"newCharacter.json", "/characterData/Bob/talents", "[[true,false,false,false]]",
     [](Base::SaveFile& s) { Bob(s).talents = engine::Grid2D<bool>(7, 3, false); },
     "characterData.Bob.talents: must be 7 x 3 or 7 x 2, is 1 x 4"},
    {"newCharacter.json", "/characterData/Bob/hasBounty", R"("no")", [](Base::SaveFile& s) { Bob(s).hasBounty = false; },
     R"(characterData.Bob.hasBounty: must be true or false; read "no", kept false)"},
    {"newCharacter.json", "/characterData/Bob/equipedItems", "[null]",
     [](Base::SaveFile& s) { Bob(s).equipedItems[1].reset(); },
     "characterData.Bob.equipedItems: must hold 2 entries, holds 1; read [null], kept [null,null]"},
    {"newCharacter.json", "/characterData/Bob/equipedItems/1/StaticId", R"("ring_mystery")",
     [](Base::SaveFile& s) { Bob(s).equipedItems[1].reset(); },
     R"(characterData.Bob.equipedItems[1].StaticId: 'ring_mystery' is not a known ring type; read "ring_mystery", )"
     "entry characterData.Bob.equipedItems[1] reset to null"},
    {"newCharacter.json", "/characterData/Bob/equipedItems/1/tier", "4",
     [](Base::SaveFile& s) { Bob(s).equipedItems[1].reset(); },
     "characterData.Bob.equipedItems[1].tier: must be in [0, 3], is 4; read 4, entry characterData.Bob.equipedItems[1] "
     "reset to null"},
    {"newCharacter.json", "/characterData/Bob/equipedItems/1/amountDistributions/0", "1.5",
     [](Base::SaveFile& s) { Bob(s).equipedItems[1]->amountDistributions[0] = 0; },
     "characterData.Bob.equipedItems[1].amountDistributions[0]: must be in [0, 1], is 1.5; read 1.5, entry "
     "characterData.Bob.equipedItems[1].amountDistributions[0] reset to 0.0"},
    {"newCharacter.json", "/characterData/Bob/equipedItems/1/amountDistributions", "[0.7]",
     [](Base::SaveFile& s) { Bob(s).equipedItems[1]->amountDistributions[1] = 0; },
     "characterData.Bob.equipedItems[1].amountDistributions: must be an array of 2, holds 1"},
    {"newCharacter.json", "/currentCharacter", R"("Nobody")",
     [](Base::SaveFile& s) { s.characterSaveFile.currentCharacter = "Bob"; },
     R"(currentCharacter: 'Nobody' is not a known hero; read "Nobody", kept "Bob")"},
    {"newCharacter.json", "/characterData/Nobody", R"({"name": "Nobody", "isUnlocked": true})", [](Base::SaveFile&) {},
     R"(characterData.Nobody: 'Nobody' is not a known hero; read "Nobody", entry characterData.Nobody dropped)"},
    {"newMisc.json", "/boosts/Power/0/amount", "-1.25", [](Base::SaveFile& s) { Power(s)[0].amount = 1; },
     "boosts.Power[0].amount: must be positive, is -1.25; read -1.25, kept 1.0"},
    {"newMisc.json", "/boosts/Power/0/timeLeft", R"("soon")", [](Base::SaveFile& s) { Power(s)[0].timeLeft = 0; },
     R"(boosts.Power[0].timeLeft: must be a number; read "soon", kept 0.0)"},
    {"newMisc.json", "/boosts/Power/0/startTime", "0", [](Base::SaveFile& s) { Power(s)[0].startTime = 86400; },
     "boosts.Power[0].startTime: must be positive, is 0; read 0, kept 86400.0"},
    {"newMisc.json", "/boosts/Power/1/powerIndex", "3", [](Base::SaveFile& s) { Power(s).pop_back(); },
     "boosts.Power[1].powerIndex: must be in [0, 2], is 3; read 3, entry boosts.Power[1] dropped"},
    {"newMisc.json", "/boosts/Power/1/isHero", "2", [](Base::SaveFile& s) { Power(s)[1].isHero = false; },
     "boosts.Power[1].isHero: must be true or false; read 2, kept false"},
};

// Every row goes through the same steps: build the expected result, write a full save, damage it,
// load it, then compare the warning and the loaded state.
TEST_F(Heroes_SaveValues, EachDamagedValueIsMendedAloneAndReachesTheParticipants) {
  Quiet();
  for (const ValueCase& c : kValues) {
    SCOPED_TRACE(std::string(c.file) + " " + c.pointer + " = " + c.value);
    // Each row starts from an empty directory, so no file damaged by an earlier row can be read
    // again.
    std::filesystem::remove_all(dir());
    std::filesystem::create_directories(dir());
    Base::SaveFile expected = savetest::FullRecord();
    c.expected(expected);
    // The expected state passes through the participants as well, so whatever they change while
    // loading, such as the bounty mark, appears on both sides.
    const Loaded want = LoadThroughParticipants(expected);

    // A second full record is needed because the row has already changed the first one; saving
    // that one would hide the damage.
    Base::SaveFile full = savetest::FullRecord();
    ASSERT_TRUE(SaveFileCollector::SaveData(full));
    Damage(c.file, c.pointer, c.value);
    // Cleared after the expected load and the save, so that only messages from the damaged load
    // onward are judged.
    log().Clear();
    auto record = SaveFileCollector::LoadLocal();
    ASSERT_TRUE(record);
    std::string warnings;
    // The messages are gathered to be printed on a mismatch, which shows the actual wording next
    // to the expected one.
    for (const auto& e : log().entries()) warnings += "\n  " + e.message;
    // The row's text may be just the beginning of the warning, as in the talents row, because
    // Contains looks for a part of a message.
    EXPECT_TRUE(log().Contains("save: " + std::string(c.file) + ": " + c.warning, engine::LogType::Warning)) << warnings;
    const Loaded got = LoadThroughParticipants(*record);
    EXPECT_TRUE(got == want) << "the mended value, every other member as stored";
    // Checked last, so it covers both reading the files and loading the participants: a bad value
    // is worth a warning, not an error.
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
  }
}

}  // namespace
