#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Launch.h"
#include "support/EngineTest.h"

// A headless session is the autoplay's, not a player's: without --data-dir it keeps its save in
// a temporary folder of its own, gone when it ends, and a new player's start button is pressed
// as a player would press it, so the first run is played.
namespace {

namespace fs = std::filesystem;
using apptest::Launch;
using apptest::Outcome;

class App_Headless : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = engine::testing::UniqueTempDir("headless");
    fs::remove_all(dir);
    fs::create_directories(dir / "home");
    fs::create_directories(dir / "tmp");
  }
  void TearDown() override { fs::remove_all(dir); }
  // The player's data folder would be under `home`; temporary folders go to `tmp`.
  std::string Vars() const {
    return "HOME='" + (dir / "home").string() + "' XDG_DATA_HOME= TMPDIR='" + (dir / "tmp").string() + "' ";
  }
  Outcome Run(const std::string& exe, const std::string& args) {
    return Launch(dir, "/usr/bin/env", Vars() + "'" + exe + "' " + args);
  }
  static bool Empty(const fs::path& p) { return fs::is_empty(p); }
  // The game time of the last "frames N  game time T s" line.
  static double GameTime(const std::string& out) {
    const size_t at = out.rfind("game time ");
    return at == std::string::npos ? -1.0 : std::atof(out.c_str() + at + 10);
  }

  fs::path dir;
};

TEST_F(App_Headless, WithoutADataFolderTheGamePlaysTheFirstRunAndLeavesNoSaveBehind) {
  const Outcome game = Run(EMBER_GAME_EXE, "--headless --seed 3 --frames 1500");
  ASSERT_EQ(game.status, 0) << game.err;
  EXPECT_GT(GameTime(game.out), 20.0) << "the start button was pressed and the run plays: " << game.out;
  EXPECT_TRUE(Empty(dir / "home")) << "the player's own data folder is never made";
  EXPECT_TRUE(Empty(dir / "tmp")) << "the session's folder is removed at exit";
}

TEST_F(App_Headless, WithoutADataFolderTheSimulationLeavesNoSaveBehind) {
  for (const char* args : {"--seconds 5 --seed 1", "--startup --seconds 2 --seed 1"}) {
    SCOPED_TRACE(args);
    const Outcome sim = Run(EMBER_SIM_EXE, args);
    ASSERT_EQ(sim.status, 0) << sim.err;
    EXPECT_EQ(sim.out.rfind("{", 0), 0u) << sim.out;
    EXPECT_TRUE(Empty(dir / "home"));
    EXPECT_TRUE(Empty(dir / "tmp"));
  }
}

TEST_F(App_Headless, TheSimulationsResearchReportsTheElementTheTempleTalentAndTheShrineSteps) {
  const Outcome sim = Run(EMBER_SIM_EXE, "--seconds 240 --seed 1 --research synergyBonus=0.05,elementRollAmount=1.2,startWithSynergy=1");
  ASSERT_EQ(sim.status, 0) << sim.err;
  const size_t at = sim.out.find("\"research\":{");
  ASSERT_NE(at, std::string::npos) << sim.out;
  const std::string research = sim.out.substr(at, sim.out.find('}', at) - at);
  EXPECT_EQ(research.find("\"element\":\"\""), std::string::npos) << "an element was drawn: " << research;
  EXPECT_EQ(research.find("\"templeTalent\":\"\""), std::string::npos) << "the temple gave a talent: " << research;
  EXPECT_NE(research.find("\"shrineSteps\":[\"+5% "), std::string::npos) << "every talent pick a shrine step: " << research;
}

// A stopped session (an interrupt, a timeout) still takes its folder with it.
TEST_F(App_Headless, AStoppedGameRemovesItsFolderToo) {
  // Without --frames it would play the whole first run; it is stopped a few seconds in.
  const Outcome game = Launch(dir, "/usr/bin/env",
                              Vars() + "timeout --preserve-status -s TERM 3 '" + std::string(EMBER_GAME_EXE) + "' --headless --seed 3");
  EXPECT_EQ(game.status, 0) << "it ends as after its last frame: " << game.err;
  EXPECT_NE(game.out.find("frames "), std::string::npos) << game.out;
  EXPECT_TRUE(Empty(dir / "home"));
  EXPECT_TRUE(Empty(dir / "tmp"));
}

// With a data folder named, its save is the one played and kept.
TEST_F(App_Headless, ANewPlayersFirstRunIsPlayedAndTheSaveKeptInTheNamedFolder) {
  const std::string data = " --data-dir '" + (dir / "data").string() + "'";
  const Outcome game = Run(EMBER_GAME_EXE, "--headless --seed 3 --frames 1500" + data);
  ASSERT_EQ(game.status, 0) << game.err;
  EXPECT_GT(GameTime(game.out), 20.0) << game.out;
  EXPECT_TRUE(fs::exists(dir / "data" / "newState.json")) << "the new player's first save";
  EXPECT_TRUE(Empty(dir / "home"));
}

}  // namespace
