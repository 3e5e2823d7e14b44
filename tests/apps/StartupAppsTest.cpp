#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Launch.h"
#include "support/EngineTest.h"

// The executables start as a player's device does: at the loading scene, on a data folder
// that keeps its save from one start to the next.
namespace {

namespace fs = std::filesystem;
using apptest::Launch;
using apptest::Outcome;

class App_Startup : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = engine::testing::UniqueTempDir("startup");
    fs::remove_all(dir);
    fs::create_directories(dir);
    data = " --data-dir '" + (dir / "data").string() + "'";
  }
  void TearDown() override { fs::remove_all(dir); }
  Outcome Sim(const std::string& args) { return Launch(dir, EMBER_SIM_EXE, "--startup --seconds 2 --seed 1" + data + " " + args); }
  static bool Has(const Outcome& o, const std::string& text) { return o.out.find(text) != std::string::npos; }

  fs::path dir;
  std::string data;
};

TEST_F(App_Startup, TheFirstStartIsANewPlayersAndTheNextLoadsItsSave) {
  const Outcome first = Sim("");
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_TRUE(Has(first, R"("record":"new","newPlayer":true,"loadingSceneKept":true)")) << first.out;
  EXPECT_EQ(first.out.rfind(R"({"seed":1,"services":{)", 0), 0u) << "a visit prints no run: " << first.out;
  EXPECT_FALSE(Has(first, R"("hero")"));

  // The visit's save and its cloud copy are the same record, so the rule takes the cloud's.
  const Outcome second = Sim("");
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_TRUE(Has(second, R"("conflict":false,"record":"cloud","newPlayer":false,"loadingSceneKept":false)"))
      << second.out;

  const Outcome faulty = Sim("--cloud-fault");
  ASSERT_EQ(faulty.status, 0) << faulty.err;
  EXPECT_TRUE(Has(faulty, R"("record":"local","newPlayer":false)")) << faulty.out;

  // That visit's save never reached the cloud: the two copies now differ.
  const Outcome unanswered = Sim("");
  EXPECT_EQ(unanswered.status, 1);
  EXPECT_TRUE(Has(unanswered, R"("conflict":true)")) << unanswered.out;
  EXPECT_NE(unanswered.err.find("--choose local|cloud"), std::string::npos) << unanswered.err;
  const Outcome answered = Sim("--choose local");
  ASSERT_EQ(answered.status, 0) << answered.err;
  EXPECT_TRUE(Has(answered, R"("conflict":true,"record":"local")")) << answered.out;
}

TEST_F(App_Startup, OfflineTheLocalSaveIsTheOneLoaded) {
  ASSERT_EQ(Sim("").status, 0);
  const Outcome offline = Sim("--offline");
  ASSERT_EQ(offline.status, 0) << offline.err;
  EXPECT_TRUE(Has(offline, R"("connected":false,"conflict":false,"record":"local")")) << offline.out;
}

TEST_F(App_Startup, ALaterVisitLoadsTheLocalSaveAndPrintsTheServicesOnly) {
  ASSERT_EQ(Sim("").status, 0);
  const Outcome visit = Launch(dir, EMBER_SIM_EXE, "--scene Base --seconds 2 --seed 4" + data);
  ASSERT_EQ(visit.status, 0) << visit.err;
  EXPECT_EQ(visit.out.rfind(R"({"seed":4,"services":{"firebase":"Success")", 0), 0u) << visit.out;
  EXPECT_FALSE(Has(visit, R"("startup")"));
  EXPECT_TRUE(fs::exists(dir / "data" / "newMisc.json"));
}

// A returning player's headless start has nothing to press: it stops once the base has the
// save (a new player's plays the first run, App_Headless).
TEST_F(App_Startup, AHeadlessGameStopsOnceTheBaseHasItsSaveAndKeepsIt) {
  ASSERT_EQ(Sim("").status, 0);
  const fs::file_time_type before = fs::last_write_time(dir / "data" / "newState.json");
  const Outcome game = Launch(dir, EMBER_GAME_EXE, "--headless --seed 1" + data);
  ASSERT_EQ(game.status, 0) << game.err;
  EXPECT_NE(game.out.find("frames "), std::string::npos) << game.out;
  EXPECT_NE(game.out.find("game time 0.00 s"), std::string::npos) << "no run was played: " << game.out;
  EXPECT_GT(fs::last_write_time(dir / "data" / "newState.json"), before) << "the base saved the visit";
  const Outcome next = Sim("");
  EXPECT_TRUE(Has(next, R"("record":"cloud","newPlayer":false)")) << next.out;
}

}  // namespace
