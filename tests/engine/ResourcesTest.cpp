/*
 * Writes small JSON files into a temporary folder and loads them as typed assets, checking values,
 * order, sharing, references and error texts. Each asset class lists its members in Visit, which
 * the loader uses to fill them, and may check itself in OnLoaded once its references are resolved.
 * A registered name ties a class to the "type" entry of a file. The fixture points Resources at a
 * new root for each test, so Write has to come before the load that reads the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

enum class Kind { Walker = 0, Flyer = 1 };

}  // namespace
}  // namespace engine

// Stands at global scope, so the unnamed namespace is closed before it and opened again after it.
// The strings are the spellings accepted in JSON.
EMBER_ENUM_NAMES(engine::Kind, {engine::Kind::Walker, "Walker"}, {engine::Kind::Flyer, "Flyer"})

namespace engine {
namespace {

// Not an asset of its own, just a nested value. A missing item is an error, while a missing chance
// keeps 0.5.
struct Drop {
  std::string item;
  float chance = 0.5f;
  void Visit(Archive& a) { a.Required("item", item).Member("chance", chance, rule::Range(0, 1)); }
};

struct TestEnemy : Asset {
  int health = 10;
  Kind kind = Kind::Walker;
  Vector2 size{1, 1};
  Color tint = Color::white();
  std::vector<Drop> drops;
  // Written in JSON as an asset path such as "E/b", and resolved to the loaded asset.
  AssetRef<TestEnemy> upgrade;
  void Visit(Archive& a) override {
    a.Member("health", health).Member("kind", kind).Member("size", size).Member("tint", tint);
    a.Member("drops", drops).Member("upgrade", upgrade);
    // Follows the read of health, so it tests the value from the file: 0 is refused, and a file
    // without health passes with the default 10.
    a.Positive("health", health);
  }
};
struct TestBoss : TestEnemy {
  int phases = 1;
  // The base call is needed to read the inherited members; without it health and the others would
  // keep their defaults.
  void Visit(Archive& a) override {
    TestEnemy::Visit(a);
    a.Member("phases", phases);
  }
};
// Its data has a "type" of its own, as quest and archive entries do.
struct TestWave : Asset {
  Kind type = Kind::Walker;
  void Visit(Archive& a) override { a.Required("type", type); }
};
// It may not be its own rival: a check that needs its reference loaded.
struct TestRival : Asset {
  AssetRef<TestRival> rival;
  void Visit(Archive& a) override { a.Member("rival", rival); }
  // Visit is too early for this check, because it compares the loaded asset behind rival with this
  // one and uses the asset's name.
  void OnLoaded() const override {
    if (rival && rival.get() == this) Fault("rival", "'" + name() + "' cannot be its own rival");
  }
};
EMBER_REGISTER_ASSET(TestEnemy, "TestEnemy")
EMBER_REGISTER_ASSET(TestRival, "TestRival")
EMBER_REGISTER_ASSET(TestBoss, "TestBoss")
EMBER_REGISTER_ASSET_OWNING_TYPE_MEMBER(TestWave, "TestWave")

class Engine_Resources : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root_ = testing::UniqueTempDir("assets");
    std::filesystem::remove_all(root_);
    Resources::SetRoot(root_.string());
  }
  void TearDown() override {
    Resources::SetRoot("");
    std::filesystem::remove_all(root_);
    EngineTest::TearDown();
  }
  void Write(const std::string& rel, const std::string& text) {
    auto p = root_ / rel;
    std::filesystem::create_directories(p.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // load.
    std::ofstream(p) << text;
  }
  std::filesystem::path root_;
};

TEST_F(Engine_Resources, LoadAllReadsAFolderInByteOrderOnce) {
  Write("Enemies/b.json", R"({"health": 5})");
  Write("Enemies/B.json", R"({"health": 6, "kind": "Flyer", "tint": "#FF000080"})");
  Write("Enemies/a.json", R"({"type": "TestBoss", "phases": 3, "size": [2, 3]})");
  Write("Enemies/Elite/z.json", R"({"health": 9})");
  auto all = Resources::LoadAll<TestEnemy>("Enemies");
  // Elite/z.json is left out, as subfolders are read only when the second argument is true. Byte
  // order puts "B" before "a" and "a" before "b".
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->name(), "B");
  EXPECT_EQ(all[1]->name(), "a");
  EXPECT_EQ(all[2]->name(), "b");
  EXPECT_EQ(all[0]->kind, Kind::Flyer);
  // The last two hex digits are alpha: 80 is 128 of 255.
  EXPECT_NEAR(all[0]->tint.a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(all[1]->size, (Vector2{2, 3}));
  EXPECT_EQ(all[2]->health, 5);
  EXPECT_EQ(Resources::LoadAll<TestEnemy>("Enemies")[0], all[0]) << "shared, loaded once";
  EXPECT_EQ(Resources::LoadAll<TestBoss>("Enemies").size(), 1u) << "filtered by type";
  EXPECT_EQ(Resources::LoadAll<TestEnemy>("Enemies", true).size(), 4u);
  EXPECT_EQ(Resources::LoadAll<TestEnemy>("Enemies", true)[0]->path(), "Enemies/B");
  EXPECT_TRUE(Resources::LoadAll<TestEnemy>("Nowhere").empty());
}

TEST_F(Engine_Resources, ReferencesResolveByPathAndMayFormCycles) {
  Write("E/a.json", R"({"upgrade": "E/b"})");
  Write("E/b.json", R"({"upgrade": "E/a"})");
  const TestEnemy* a = Resources::Load<TestEnemy>("E/a");
  ASSERT_NE(a, nullptr);
  ASSERT_TRUE(a->upgrade);
  // Following the cycle from a to b and back gives the same object, not a second copy.
  EXPECT_EQ(a->upgrade->upgrade.get(), a);
}

TEST_F(Engine_Resources, ChecksAfterLoadingSeeTheNameAndReferencesAndFailTheLoad) {
  Write("R/a.json", R"({"type": "TestRival", "rival": "R/b"})");
  Write("R/b.json", R"({"type": "TestRival"})");
  Write("S/a.json", R"({"type": "TestRival", "rival": "R/a"})");
  EXPECT_NE(Resources::Load<TestRival>("R/a"), nullptr);
  EXPECT_NE(Resources::Load<TestRival>("S/a"), nullptr) << "another folder's 'a' is another asset";
  // Goes from S/a to R/a to R/b. Assets are told apart by path, while name() is only the last
  // part, so two may share the name "a".
  EXPECT_EQ(Resources::Load<TestRival>("S/a")->rival->rival->name(), "b");
  Write("T/c.json", R"({"type": "TestRival", "rival": "T/c"})");
  try {
    Resources::Load<TestRival>("T/c");
    ADD_FAILURE() << "no error";
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("T/c.json: rival: 'c' cannot be its own rival"), std::string::npos) << e.what();
  }
  // The second load fails again and does not return a half-checked asset from the first.
  EXPECT_THROW(Resources::Load<TestRival>("T/c"), AssetError) << "a failed asset is not kept";
}

TEST_F(Engine_Resources, ContentFaultsNameFileAndMember) {
  // Each text is loaded under the same path, and the error must contain the file, the member and
  // the reason. Nested members are named with their index, as in drops[0].chance.
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"health": 0})", "X/bad.json: health: must be positive"},
      {R"({"health": "ten"})", "X/bad.json: health: must be a whole number"},
      {R"({"kind": "Swimmer"})", "X/bad.json: kind: 'Swimmer' is not a known name"},
      {R"({"drops": [{"item": "gem", "chance": 2}]})", "X/bad.json: drops[0].chance: must be in [0, 1]"},
      {R"({"drops": [{"chance": 0.1}]})", "X/bad.json: drops[0].item: is required"},
      {R"({"upgrade": "X/none"})", "X/bad.json: upgrade: refers to missing asset 'X/none'"},
      {R"({"type": "Dragon"})", "X/bad.json: type: unknown asset type 'Dragon'"},
      {R"({"health": 3,)", "X/bad.json: malformed JSON"},
  };
  for (const auto& c : cases) {
    Resources::SetRoot(root_.string());
    Write("X/bad.json", c.text);
    try {
      Resources::Load<TestEnemy>("X/bad");
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST_F(Engine_Resources, UnknownMembersWarnAndPathsStayInsideTheRoot) {
  // Misspelt members only cause warnings, and the asset still loads.
  Write("W/w.json", R"({"health": 4, "heatlh": 5, "drops": [{"item": "x", "chanse": 1}]})");
  const TestEnemy* w = Resources::Load<TestEnemy>("W/w");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(log().Contains("heatlh: unknown member", LogType::Warning));
  EXPECT_TRUE(log().Contains("drops[0].chanse: unknown member", LogType::Warning));
  // A path that climbs out of the root gives null or an empty list, not an exception.
  EXPECT_EQ(Resources::Load<TestEnemy>("../W/w"), nullptr);
  EXPECT_TRUE(Resources::LoadAll<TestEnemy>("../").empty());
}

TEST_F(Engine_Resources, AClassOwningTypeReadsItAsItsOwnMember) {
  Write("Waves/a.json", R"({"type": "Flyer"})");
  Write("Waves/b.json", R"({"type": "Walker"})");
  // With an ordinary registration "Flyer" would be taken as a class name. Here the class comes
  // from the requested type, and "type" is read into the member.
  auto waves = Resources::LoadAll<TestWave>("Waves");
  ASSERT_EQ(waves.size(), 2u);
  EXPECT_EQ(waves[0]->type, Kind::Flyer);
  EXPECT_EQ(waves[1]->type, Kind::Walker);
  EXPECT_EQ(log().Count(LogType::Warning), 0) << "the member is read, not unknown";
  // Other classes still take "type" as the class selector.
  Write("Bosses/x.json", R"({"type": "TestBoss", "phases": 3})");
  // Requested as TestEnemy, yet the object made is a TestBoss, because the file's "type" selects
  // the class.
  auto* boss = dynamic_cast<const TestBoss*>(Resources::Load<TestEnemy>("Bosses/x"));
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->phases, 3);
}

}  // namespace
}  // namespace engine
