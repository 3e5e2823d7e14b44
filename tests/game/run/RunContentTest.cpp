/*
 * Checks that the game's own run assets load without a log entry, and that broken ones are refused
 * with a useful message. The first tests read the real asset folder and compare counts, names and
 * order with fixed lists, so adding or renaming an asset means changing them here. The others call
 * Only, which points Resources at a temporary folder holding a single file, to test one bad value
 * or a missing asset on its own. The fixture puts the real root back after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "game/heroes/Character.h"
#include "game/run/endless/Augment.h"
#include "game/run/endless/EndlessEffects.h"
#include "game/run/tutorial/TutorialOffers.h"
#include "game/skills/BaseSkill.h"
#include "support/EngineTest.h"
#include "RunFixture.h"

namespace {

class Run_Content : public run_testing::RunTest {
 protected:
  void TearDown() override {
    // The root is shared by the whole process; without this, later tests would look for their
    // assets in the temporary folder.
    engine::Resources::SetRoot(root_);
    RunTest::TearDown();
  }
  // An asset folder of its own holding one file.
  void Only(const std::string& path, const std::string& json) {
    const auto dir = engine::testing::UniqueTempDir("run-content");
    // Clears what may be left there, so the new file is the only asset to be found.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories((dir / path).parent_path());
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // anything loads it. The extension is added here because asset paths are written without it.
    std::ofstream(dir / (path + ".json")) << json;
    engine::Resources::SetRoot(dir.string());
  }

 private:
  // Read when the fixture is built, before a test can call Only, so it holds the real root.
  std::string root_ = engine::Resources::Root();
};

TEST_F(Run_Content, TheRunsAssetsLoadCleanly) {
  ASSERT_NE(engine::Resources::Load<PlayerTemplateData>("Run/Player"), nullptr);
  for (const char* pickup : {"Experience", "Magnet", "WallChicken"}) {
    EXPECT_NE(engine::Resources::Load<PickupTemplateData>(std::string("Run/Pickups/") + pickup), nullptr) << pickup;
  }
  EXPECT_EQ(engine::Resources::LoadAll<engine::Sprite>("Sprites/Run").size(), 14u);  // with the blessed soul
  EXPECT_EQ(engine::Resources::LoadAll<engine::AudioClip>("Audio/Run", true).size(), 38u);  // with the guide's talking
  for (const Character* hero : engine::Resources::LoadAll<Character>("Characters")) {
    const auto* look = engine::AnimatorController::Find(hero->animation);
    ASSERT_NE(look, nullptr) << hero->name();
    // Heroes need both states on the first layer; FindState gives a negative number for a name it
    // does not know.
    EXPECT_GE(look->layers[0].FindState("Idle"), 0) << hero->name();
    EXPECT_GE(look->layers[0].FindState("Run"), 0) << hero->name();
  }
  // Any entry in the log counts as a failure, which catches problems that a load reports without
  // returning null.
  for (const auto& e : log().entries()) ADD_FAILURE() << e.message;
}

// Each endless choice draws three distinct cards from its folder, and a card must do what it says.
TEST_F(Run_Content, TheEndlessChoicesHoldEnoughCardsAndEachDoesSomething) {
  std::set<std::string> augments, curses;
  for (const Augment* a : engine::Resources::LoadAll<Augment>(Augment::kFolder)) {
    augments.insert(a->name());
    // Compares the operation found for the card's onPick with NoEffect, so a card that would do
    // nothing when picked fails here by name.
    EXPECT_NE(EndlessEffects::AugmentOperation(a->onPick), &EndlessEffects::NoEffect) << a->name();
  }
  for (const Curse* c : engine::Resources::LoadAll<Curse>(Curse::kFolder)) {
    curses.insert(c->name());
    EXPECT_NE(EndlessEffects::CurseOperation(c->onPick), &EndlessEffects::NoEffect) << c->name();
  }
  // Comparing sets makes the load order irrelevant, but a missing or extra card still fails.
  EXPECT_EQ(augments, (std::set<std::string>{"Burning Coals", "Homeschooling", "The Jock", "Vacuum", "Pheromones"}));
  EXPECT_EQ(curses, (std::set<std::string>{"Sharpened Weapons", "Mithril Corps", "Battle Hardened"}));
  for (const auto& e : log().entries()) ADD_FAILURE() << e.message;
}

TEST_F(Run_Content, ABadValueIsALoadErrorNamingFileAndMember) {
  struct Case {
    const char* path;
    const char* json;
    const char* member;
  };
  // Each file has one value that must be refused: an unknown or wrong-kind operation, an empty
  // text or list, an icon that does not exist, or a number out of range. The member named last
  // must turn up in the error. The colour case gives two colours where the vignette uses three.
  const Case cases[] = {
      {"Augments/Teleport", R"({"type": "Augment", "description": "Away.", "onPick": "Teleport"})", "onPick"},
      {"Augments/Blank", R"({"type": "Augment", "description": "", "onPick": "Vacuum"})", "description"},
      {"Curses/Blind", R"({"type": "Curse", "description": "Dark.", "icon": "Curses/Nothing", "onPick": "MithrilCorps"})", "icon"},
      {"Curses/Kind", R"({"type": "Curse", "description": "Jocks.", "icon": "UI/Skull", "onPick": "TheJock"})", "onPick"},
      {"Run/Player", R"({"type": "PlayerTemplateData", "moveSpeed": 0})", "moveSpeed"},
      {"Run/Player", R"({"type": "PlayerTemplateData", "vignetteColors": ["#000000", "#FF0000"]})", "vignetteColors"},
      {"Run/Pickups/Magnet", R"({"type": "PickupTemplateData", "sprite": "x", "radius": -1})", "radius"},
      {"Run/Pickups/Magnet", R"({"type": "PickupTemplateData", "sprite": "x", "sortingLayer": "nowhere"})",
       "sortingLayer"},
      {"Run/TutorialOffers", R"({"type": "TutorialOffers", "one": [], "two": [], "three": [], "four": []})", "one"},
  };
  for (const Case& c : cases) {
    Only(c.path, c.json);
    try {
      engine::Resources::LoadPath(c.path);
      // Reached only if the bad file loaded without throwing; the JSON in the message tells which
      // case it was.
      ADD_FAILURE() << c.json;
    } catch (const engine::AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(c.member), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
    }
  }
}

TEST_F(Run_Content, TheTutorialOffersTheFourFixedOffersInOrder) {
  const auto* offers = engine::Resources::Load<TutorialOffers>(TutorialOffers::kPath);
  ASSERT_NE(offers, nullptr);
  // Pairs each offer with its card names. The names are compared as vectors, so the order of the
  // cards matters as well as the choice.
  const std::vector<std::pair<const std::vector<engine::AssetRef<BaseSkill>>*, std::vector<std::string>>> want = {
      {&offers->one, {"Blazing Volley", "Arrow", "Icicle"}},
      {&offers->two, {"Arrow", "Meteor", "Chakram"}},
      {&offers->three, {"Snowflake", "Hammer", "Bishop"}},
      {&offers->four, {"Blaze", "Sharpen", "Amplify"}},
  };
  for (const auto& [offer, names] : want) {
    std::vector<std::string> got;
    for (const BaseSkill* skill : TutorialOffers::Cards(*offer)) got.push_back(skill->name());
    EXPECT_EQ(got, names);
  }
  EXPECT_NE(engine::AnimatorController::Find("Run/TutorialHand"), nullptr);
  for (const auto& e : log().entries()) ADD_FAILURE() << e.message;
}

TEST_F(Run_Content, WithoutItsAssetThePlayerTemplateUsesItsDefaults) {
  // The folder holds an unrelated file, so Run/Player cannot be found and the prefab has to be
  // built from defaults.
  Only("Run/Unrelated", "{}");
  auto& player = engine::Instantiate(engine::Prefabs::Get(PlayerTemplate::kPrefab), engine::Vector3{});
  // Compared with a default-built PlayerTemplateData and not a fixed number, so the default can
  // change without touching this test.
  EXPECT_FLOAT_EQ(player.GetComponent<PlayerMovement>()->moveSpeed, PlayerTemplateData{}.moveSpeed);
}

}  // namespace
