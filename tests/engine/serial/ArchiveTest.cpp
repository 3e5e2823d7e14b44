/*
 * Drives the record serializer through one wide sample, Sheet, whose Visit names its members and
 * their rules once for writing, reading and checking. Full() supplies a sound value; the tests
 * turn it into JSON, damage it, read it back under the Repair or Strict policy, and compare the
 * result with an expected Sheet and message. CheckRecord applies the same rules to a value already
 * in memory. The last test covers the step before reading, where ParseJson enforces its size and
 * depth limits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/serial/Record.h"
#include "support/EngineTest.h"

namespace engine {
namespace {
enum class Tone { Low = 0, High = 1 };
}  // namespace
}  // namespace engine

// Stands at global scope and so spells the type in full. These names become the JSON keys of
// byTone, which is why a key "Loud" is refused there.
EMBER_ENUM_NAMES(engine::Tone, {engine::Tone::Low, "Low"}, {engine::Tone::High, "High"})

namespace engine {
namespace {

// Backs the Known rule on Gem::id; "teak" is the id the tests use to break it.
bool KnownId(std::string_view id) { return id == "oak" || id == "ash" || id == "elm"; }

// One entry of every member kind a record may hold, with a rule of each sort.
struct Gem {
  std::string id = "oak";
  int tier = 0;
  float share = 0.5f;
  // What a broken rule costs depends on the member. In a list entry a bad id or tier loses the
  // whole Gem (tier 9 in bag[0] drops it), while a bad share is only reset to 0.5. In the lone
  // optional best, a bad tier becomes 0 and the Gem stays.
  void Visit(Archive& a) {
    a.Member("id", id, rule::Known(KnownId, "gem type"))
        .Member("tier", tier, rule::Index(0, 3))
        .Member("share", share, rule::Range(0, 1));
  }
  // Compares floats exactly, so the round trip has to bring back 0.1f unchanged, not merely close.
  bool operator==(const Gem&) const = default;
};

// Each default differs from what Full() assigns, so a member lost on the way through JSON shows up
// as an inequality. A reader that repairs also falls back on these values.
struct Sheet {
  int coins = 0;
  float speed = 1;
  bool on = true;
  std::string name = "fresh";
  int zone = 0;
  std::vector<int> cells;
  std::array<float, 3> wallet{};
  Grid2D<int> grid{2, 3, 0};
  OrderedMap<std::string, int> seen;
  OrderedMap<Tone, std::vector<Gem>> byTone;
  std::optional<Gem> best;
  // Two empty slots from the start, because Length(2) must hold for a fresh Sheet as well.
  std::vector<std::optional<Gem>> slots = std::vector<std::optional<Gem>>(2);
  std::vector<Gem> bag;

  // The order of these calls is the order of the keys in the text, and the round-trip test pins
  // it. A new member therefore needs a call here, a value in Full() and a key in that test's list.
  void Visit(Archive& a) {
    // Rules act at two levels: Length and Shape judge the container, Each judges its entries. The
    // grid may be 2 x 3 or 2 x 2, and each cell must lie in 0 to 1.
    a.Member("coins", coins, rule::AtLeast(0))
        .Member("speed", speed, rule::Range(0.5, 2))
        .Member("on", on)
        .Member("name", name)
        .Member("zone", zone, rule::Index(0, 9))
        .Member("cells", cells, rule::Each(rule::IndexFrom(0)))
        .Member("wallet", wallet, rule::Each(rule::AtLeast(0)))
        .Member("grid", grid, rule::Shape(2, 3).Or(2, 2).Each(rule::Range(0, 1)))
        .Member("seen", seen, rule::Each(rule::Range(0, 1)))
        .Member("byTone", byTone)
        .Member("best", best)
        .Member("slots", slots, rule::Length(2))
        .Member("bag", bag);
  }
  bool operator==(const Sheet&) const = default;
};

// Must keep every rule above: the damage test expects exactly one repair per row, and a second
// broken member here would add another to each.
Sheet Full() {
  Sheet s;
  s.coins = 42;
  s.speed = 1.5f;
  s.on = false;
  s.name = "Mira";
  s.zone = 4;
  s.cells = {3, 7, 12};
  s.wallet = {1, 2, 3};
  // The arguments are row, column, value: Set(1, 2, 1) turns the second row into 0, 0, 1.
  s.grid.Set(0, 1, 1);
  s.grid.Set(1, 2, 1);
  s.seen.Add("a", 1);
  s.seen.Add("b", 0);
  s.byTone[Tone::High] = {Gem{"ash", 2, 0.25f}};
  s.best = Gem{"elm", 1, 0.75f};
  // Slot 0 stays empty, so the text also holds a null inside an array.
  s.slots[1] = Gem{"oak", 3, 0.5f};
  s.bag = {Gem{"ash", 1, 0.1f}, Gem{"elm", 0, 0.9f}};
  return s;
}

class Engine_Serial : public testing::EngineTest {};

TEST_F(Engine_Serial, ARecordIsWrittenInTheOrderItDescribesItselfAndReadsBackWhole) {
  const Sheet full = Full();
  const std::string text = RecordText(full, true);
  std::vector<std::string> keys;
  const Json json = ParseJson(text, {});
  // Sorted keys would begin with "bag"; matching the list below also shows that Json keeps members
  // in the order they were written.
  for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"coins", "speed", "on", "name", "zone", "cells", "wallet", "grid", "seen",
                                            "byTone", "best", "slots", "bag"}));
  EXPECT_EQ(json["byTone"].begin().key(), "High") << "enumeration keys by name";
  EXPECT_EQ(json["grid"][1], Json::parse("[0, 0, 1]")) << "grids as arrays of rows";
  EXPECT_TRUE(json["slots"][0].is_null());

  Sheet back;
  const ReadResult read = ReadRecord(json, back, Archive::Policy::Repair, "sheet.json");
  EXPECT_TRUE(read.repairs.empty());
  EXPECT_EQ(back, full);
  // Equal values could still be written differently; the second text must match the first
  // character for character.
  EXPECT_EQ(RecordText(back, true), text);
  EXPECT_TRUE(CheckRecord(back).empty());
}

// One damaged member per row, in an otherwise sound text: a save reader mends that member
// alone; a content reader refuses the file naming the same member.
struct DamageCase {
  // Written as a JSON pointer, "/bag/0/tier", where the messages spell the same place
  // "bag[0].tier".
  const char* pointer;      // the member replaced
  const char* value;        // what it holds instead
  void (*expected)(Sheet&);  // the record read, from Full()
  const char* repair;       // the repair, as described
};

// The place decides what a repair leaves. A plain member takes the fresh Sheet's value, not
// Full()'s: coins at -5 becomes 0, not 42. A growing list or a map loses the bad entry and the
// rest close up, so cells 3, -4, 12 become 3, 12. A fixed-size container keeps its length and
// resets the entry, as wallet[2] does.
const DamageCase kDamage[] = {
    {"/coins", R"("many")", [](Sheet& s) { s.coins = 0; }, R"(coins: must be a whole number; read "many", kept 0)"},
    {"/coins", "3000000000", [](Sheet& s) { s.coins = 0; }, "coins: is out of range; read 3000000000, kept 0"},
    {"/coins", "-5", [](Sheet& s) { s.coins = 0; }, "coins: must be at least 0, is -5; read -5, kept 0"},
    {"/speed", "1e300", [](Sheet& s) { s.speed = 1; }, "speed: is out of range; read 1e+300, kept 1.0"},
    {"/speed", "9", [](Sheet& s) { s.speed = 1; }, "speed: must be in [0.5, 2], is 9; read 9, kept 1.0"},
    {"/on", "1", [](Sheet& s) { s.on = true; }, "on: must be true or false; read 1, kept true"},
    {"/name", "7", [](Sheet& s) { s.name = "fresh"; }, R"(name: must be a text; read 7, kept "fresh")"},
    {"/zone", "12", [](Sheet& s) { s.zone = 0; }, "zone: must be in [0, 9], is 12; read 12, kept 0"},
    {"/cells/1", "-4", [](Sheet& s) { s.cells = {3, 12}; },
     "cells[1]: must be at least 0, is -4; read -4, entry cells[1] dropped"},
    {"/cells/0", R"("x")", [](Sheet& s) { s.cells = {7, 12}; },
     R"(cells[0]: must be a whole number; read "x", entry cells[0] dropped)"},
    {"/cells", "{}", [](Sheet& s) { s.cells = {}; }, "cells: must be an array; read {}, kept []"},
    {"/wallet", "[4, 5]", [](Sheet& s) { s.wallet = {4, 5, 0}; },
     "wallet: must be an array of 3, holds 2; read [4,5], kept [4.0,5.0,0.0]"},
    {"/wallet/2", "-1", [](Sheet& s) { s.wallet[2] = 0; },
     "wallet[2]: must be at least 0, is -1; read -1, entry wallet[2] reset to 0.0"},
    {"/grid", "[[1, 1, 1, 1, 1], [0, 1, 0, 1, 0]]",
     [](Sheet& s) {
       // The 2 x 5 input is cut to the fresh grid's 2 x 3: the first three columns survive and the
       // last two are lost.
       for (int c = 0; c < 3; ++c) s.grid.Set(0, c, 1);
       s.grid.Set(1, 0, 0), s.grid.Set(1, 1, 1), s.grid.Set(1, 2, 0);
     },
     "grid: must be 2 x 3 or 2 x 2, is 2 x 5; read [[1,1,1,1,1],[0,1,0,1,0]], kept [[1,1,1],[0,1,0]]"},
    {"/grid", "[[1], [1, 1]]",
     [](Sheet& s) {
       // Starts from zeros because Full() has ones at (0, 1) and (1, 2) that must not remain;
       // cells the short rows do not supply stay 0.
       s.grid = Grid2D<int>(2, 3, 0);
       s.grid.Set(0, 0, 1), s.grid.Set(1, 0, 1), s.grid.Set(1, 1, 1);
     },
     "grid: must be 2 x 3 or 2 x 2, is 2 rows of different lengths; read [[1],[1,1]], kept [[1,0,0],[1,1,0]]"},
    {"/grid/0/1", "5", [](Sheet& s) { s.grid.Set(0, 1, 0); },
     "grid[0][1]: must be in [0, 1], is 5; read 5, entry grid[0][1] reset to 0"},
    {"/seen/a", R"("yes")", [](Sheet& s) { s.seen.erase("a"); },
     R"(seen.a: must be a whole number; read "yes", entry seen.a dropped)"},
    {"/byTone", R"({"Loud": [], "High": [{"id": "ash", "tier": 2, "share": 0.25}]})", [](Sheet&) {},
     R"(byTone.Loud: 'Loud' is not a known key; read "Loud", entry byTone.Loud dropped)"},
    {"/bag/0/tier", "9", [](Sheet& s) { s.bag.erase(s.bag.begin()); },
     "bag[0].tier: must be in [0, 3], is 9; read 9, entry bag[0] dropped"},
    {"/bag/1/id", R"("teak")", [](Sheet& s) { s.bag.pop_back(); },
     R"(bag[1].id: 'teak' is not a known gem type; read "teak", entry bag[1] dropped)"},
    {"/bag/1/share", "2", [](Sheet& s) { s.bag[1].share = 0.5f; },
     "bag[1].share: must be in [0, 1], is 2; read 2, kept 0.5"},
    {"/slots/1/tier", "-1", [](Sheet& s) { s.slots[1].reset(); },
     "slots[1].tier: must be in [0, 3], is -1; read -1, entry slots[1] reset to null"},
    {"/slots", "[null]", [](Sheet& s) { s.slots[1].reset(); },
     "slots: must hold 2 entries, holds 1; read [null], kept [null,null]"},
    {"/best", "5", [](Sheet& s) { s.best.reset(); }, "best: must be an object; read 5, kept null"},
    {"/best/tier", "7", [](Sheet& s) { s.best->tier = 0; }, "best.tier: must be in [0, 3], is 7; read 7, kept 0"},
};

TEST_F(Engine_Serial, ASaveReaderMendsTheDamagedMemberAloneAndAContentReaderRefusesIt) {
  const Json sound = WriteRecord(Full());
  for (const DamageCase& c : kDamage) {
    SCOPED_TRACE(std::string(c.pointer) + " = " + c.value);
    // Copied for each row, so damage does not add up from one case to the next.
    Json damaged = sound;
    damaged[Json::json_pointer(c.pointer)] = Json::parse(c.value);

    Sheet mended;
    const ReadResult read = ReadRecord(damaged, mended, Archive::Policy::Repair, "sheet.json");
    Sheet expected = Full();
    c.expected(expected);
    EXPECT_EQ(mended, expected) << RecordText(mended, false);
    // Has to stop the test rather than just record a failure, since repairs[0] is read next and an
    // empty list has no such entry.
    ASSERT_EQ(read.repairs.size(), 1u);
    EXPECT_EQ(Describe(read.repairs[0]), c.repair);
    EXPECT_TRUE(CheckRecord(mended).empty()) << "what a save reader keeps keeps every rule";

    Sheet strict;
    const std::string repair = c.repair;
    // The strict message is the repair text without its outcome. "coins: must be at least 0, is
    // -5; read -5, kept 0" is cut at "; read" and becomes "sheet.json: coins: must be at least 0,
    // is -5".
    const std::string named = "sheet.json: " + repair.substr(0, repair.find("; read"));
    // The failure after the call is reached only if the strict read returns instead of throwing.
    try {
      ReadRecord(damaged, strict, Archive::Policy::Strict, "sheet.json");
      ADD_FAILURE() << "accepted";
    } catch (const AssetError& e) {
      EXPECT_EQ(std::string(e.what()), named);
    }
  }
}

TEST_F(Engine_Serial, OnlyATopLevelThatIsNoObjectIsRefusedWhole) {
  for (const char* text : {"[1, 2]", "\"text\"", "3"}) {
    SCOPED_TRACE(text);
    Sheet s;
    // The policy also picks the exception to expect: RecordError for a repairing read, AssetError
    // for a strict one. Repair has nothing to fall back on here, as no member can be looked up in
    // an array, a text or a number.
    EXPECT_THROW(ReadRecord(Json::parse(text), s, Archive::Policy::Repair), RecordError);
    EXPECT_THROW(ReadRecord(Json::parse(text), s, Archive::Policy::Strict), AssetError);
  }
  // Absent members keep their fresh values; null is absent too, but clears texts and optionals.
  Sheet s = Full();
  // The target already holds Full(), so what an absent member keeps is the value from before the
  // call: coins stays 42 and does not return to the default 0.
  ReadRecord(Json::parse(R"({"coins": null, "name": null, "best": null})"), s, Archive::Policy::Repair);
  EXPECT_EQ(s.coins, 42);
  EXPECT_EQ(s.name, "");
  EXPECT_FALSE(s.best);
}

TEST_F(Engine_Serial, UnknownMembersAreListedForContentAndIgnoredInSaves) {
  const Json json = Json::parse(R"({"coins": 1, "coinz": 2, "bag": [{"id": "ash", "shine": 1}], "type": "Sheet"})");
  Sheet s;
  // Unknown names do not make a strict read throw; they come back in the result. The nested one is
  // listed first although "coinz" stands earlier in the text, and the top-level "type" is not
  // reported at all.
  EXPECT_EQ(ReadRecord(json, s, Archive::Policy::Strict, "f.json").unknown,
            (std::vector<std::string>{"bag[0].shine", "coinz"}));
  EXPECT_TRUE(ReadRecord(json, s, Archive::Policy::Repair, "f.json").repairs.empty());
}

TEST_F(Engine_Serial, ACheckListsEveryValueThatBreaksItsRule) {
  Sheet s = Full();
  s.coins = -1;
  s.grid = Grid2D<int>(3, 3, 0);
  s.bag[1].id = "teak";
  s.slots.pop_back();
  // Messages follow the order of Visit, not of the assignments above, so slots comes before bag.
  // Unlike the message of a read, the grid's does not give the shape it found.
  EXPECT_EQ(CheckRecord(s), (std::vector<std::string>{"coins: must be at least 0, is -1", "grid: must be 2 x 3 or 2 x 2",
                                                     "slots: must hold 2 entries, holds 1",
                                                     "bag[1].id: 'teak' is not a known gem type"}));
}

// The limits hold before the parser builds anything deeper or longer: a file past one is
// refused with a message, never a crash or a long stall.
TEST_F(Engine_Serial, TextsPastTheirLimitsAreRefusedBeforeTheyAreBuilt) {
  JsonLimits small;
  small.maxBytes = 200;
  small.maxDepth = 4;
  small.maxString = 8;
  small.maxEntries = 5;
  struct Case {
    std::string text;
    const char* problem;
  };
  // The first five rows pass a limit by one: five levels against 4, nine bytes against 8 (an
  // object key counts as a text too), six entries or members against 5. The 302 bytes are 300
  // spaces and two brackets. The last row breaks no limit and shows that malformed text raises the
  // same JsonTextError.
  const Case cases[] = {
      {"[[[[[1]]]]]", "nested deeper than 4 levels"},
      {R"({"a": "123456789"})", "a text is longer than 8 bytes"},
      {R"({"123456789": 1})", "a text is longer than 8 bytes"},
      {"[1, 2, 3, 4, 5, 6]", "an array holds more than 5 entries"},
      {R"({"a":1,"b":2,"c":3,"d":4,"e":5,"f":6})", "an object holds more than 5 members"},
      {"[" + std::string(300, ' ') + "]", "is larger than 200 bytes (302)"},
      {"[1, 2", "parse error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    try {
      ParseJson(c.text, small);
      ADD_FAILURE() << "accepted";
    } catch (const JsonTextError& e) {
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(ParseJson("[[[[1]]]]", small), Json::parse("[[[[1]]]]")) << "at the limit is fine";

  // The brackets balance, so this is well-formed JSON and only a default limit can refuse it. A
  // parser that recursed once per level could run out of stack here.
  const std::string deep = std::string(60000, '[') + std::string(60000, ']');
  EXPECT_THROW(ParseJson(deep, {}), JsonTextError);
}

}  // namespace
}  // namespace engine
