/*
 * Runs the built programs and the job-count script as separate processes and judges them by exit
 * status, standard output and standard error alone. Two tests go through a table with one launch a
 * row; the other reads the help text. Each test works in a temporary folder of its own and removes
 * it at the end.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "Launch.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using apptest::Launch;
using apptest::Lines;
using apptest::Outcome;

// Each bad value is refused before any work: status 2, nothing played (nothing on standard
// output), and one line on standard error that names the option and says what is wrong.
TEST(App_BadOptions, EachIsRefusedWithOneLineNamingTheOptionAndTheReason) {
  const fs::path dir = engine::testing::UniqueTempDir("bad-options");
  // Cleared before it is made, so the test starts from an empty folder even if something already
  // stood at that path.
  fs::remove_all(dir);
  fs::create_directories(dir);
  // An ordinary file, handed over below where a data folder is expected.
  const std::string file = (dir / "a-file").string();
  std::ofstream(file) << "not a folder";
  const std::string game = EMBER_GAME_EXE, sim = EMBER_SIM_EXE;
  // The single quotes keep a path with spaces in it one argument.
  const std::string data = " --data-dir '" + (dir / "data").string() + "'";

  struct Case {
    // Refers to `game` or `sim` above instead of copying, so those strings have to outlive the
    // table.
    const std::string& exe;
    std::string args;
    const char* option;
    const char* reason;  // a piece of the message
  };
  // The reasons tell apart text that is no number from a number out of range: `nan`, `inf` and
  // `abc` are no number of seconds, while -1 and 0 are too small and 1e300 too large. In the same
  // way 1.5 is no whole number of frames, but 99999999999 is one and exceeds the limit. The talent
  // cases that name no hero expect Bob in the message, the hero used by default. `0:1,` is refused
  // for the empty item after its comma, which is why the message quotes ''.
  const Case cases[] = {
      {sim, "--seconds nan", "--seconds", "not a number of seconds"},
      {sim, "--seconds abc", "--seconds", "not a number of seconds"},
      {sim, "--seconds -1", "--seconds", "above 0"},
      {sim, "--seconds 0", "--seconds", "above 0"},
      {sim, "--seconds inf", "--seconds", "not a number of seconds"},
      {sim, "--seconds 1e300", "--seconds", "at most"},
      {sim, "--frames abc", "--frames", "not a whole number"},
      {sim, "--frames 1.5", "--frames", "not a whole number"},
      {game, "--headless --frames 99999999999", "--frames", "more than"},
      {sim, "--seed -1", "--seed", "not a whole number"},
      {sim, "--hero Nobody", "--hero", "no hero 'Nobody'"},
      {game, "--headless --hero Nobody", "--hero", "no hero 'Nobody'"},
      {sim, "--asset-dir /nonexistent", "--asset-dir", "no folder '/nonexistent'"},
      {game, "--headless --asset-dir /nonexistent", "--asset-dir", "no folder '/nonexistent'"},
      {sim, "--data-dir '" + file + "'", "--data-dir", "is a file"},
      {game, "--headless --data-dir '" + file + "'", "--data-dir", "is a file"},
      {game, "--headless --screenshot /nonexistent/shot.png", "--screenshot", "no folder '/nonexistent'"},
      {game, "--headless --screenshot '" + dir.string() + "'", "--screenshot", "is a folder"},
      {game, "--headless --scene Nowhere", "--scene", "no scene 'Nowhere'"},
      {game, "--headless --size 10x10", "--size", "WIDTHxHEIGHT"},
      {sim, "--scene Demo", "--scene", "visits 'Base'"},
      {sim, "--startup --choose maybe", "--choose", "not in {local,cloud}"},
      {sim, "--consent maybe", "--consent", "not in {yes,no}"},
      {sim, "--bosses Mimi,Swirl", "--bosses", "4 required"},
      {sim, "--bosses 'Mimi,Nope,Swirl,Tornado'", "--bosses", "no boss 'Nope'"},
      {sim, "--arena Nobody", "--arena", "no boss 'Nobody'"},
      {sim, "--research nope=1", "--research", "no research member 'nope'"},
      {sim, "--research synergyBonus=fast", "--research", "no value for synergyBonus"},
      {sim, "--talents 7:0", "--talents", "no talent of Bob at 7:0"},
      {sim, "--hero Lysander --talents 0:1,2:3", "--talents", "no talent of Lysander at 2:3"},
      {sim, "--talents 0:-1", "--talents", "no talent of Bob at 0:-1"},
      {sim, "--talents 0-1", "--talents", "'0-1' is no tier:column"},
      {sim, "--talents 0:1,", "--talents", "'' is no tier:column"},
  };
  for (const Case& c : cases) {
    // A case about --data-dir brings its own value. The others get the temporary folder, so a run
    // that did start would keep its save in there.
    const bool usesData = c.args.find("--data-dir") != std::string::npos;
    const std::string args = c.args + (usesData ? "" : data);
    // Names the program and its arguments in a failure, since all rows share the same checks.
    SCOPED_TRACE(fs::path(c.exe).filename().string() + " " + args);
    const Outcome o = Launch(dir, c.exe, args);
    EXPECT_EQ(o.status, 2);
    // Exactly one line: a usage text or a second message after the first would fail here. Option
    // and reason are looked for separately, which leaves the wording around them free.
    EXPECT_EQ(Lines(o.err), 1) << o.err;
    EXPECT_NE(o.err.find(c.option), std::string::npos) << o.err;
    EXPECT_NE(o.err.find(c.reason), std::string::npos) << o.err;
    EXPECT_EQ(o.out, "") << "nothing is played";
  }
  fs::remove_all(dir);
}

TEST(App_BadOptions, HelpListsOnlyWhatTheSimulationTakes) {
  const fs::path dir = engine::testing::UniqueTempDir("sim-help");
  fs::create_directories(dir);
  // Help that was asked for is a success: status 0, with the list on standard output, where the
  // refusals above leave nothing.
  const Outcome o = Launch(dir, EMBER_SIM_EXE, "--help");
  EXPECT_EQ(o.status, 0);
  for (const char* option : {"--seconds", "--hero", "--seed", "--frames", "--offline", "--consent", "--scene", "--startup",
                             "--cloud-fault", "--choose", "--autoplay", "--days"}) {
    EXPECT_NE(o.out.find(option), std::string::npos) << option;
  }
  // A plain text search, so a longer option that starts with one of these names would fail it as
  // well.
  for (const char* windowOnly : {"--screenshot", "--size"}) {
    EXPECT_EQ(o.out.find(windowOnly), std::string::npos) << windowOnly;
  }
  fs::remove_all(dir);
}

// The build's job count: JOBS when given (a whole number of 1 or more), else what the cores
// and the free memory allow, never 0.
TEST(App_Scripts, TheJobCountFollowsJobsOrTheMachine) {
  const fs::path dir = engine::testing::UniqueTempDir("jobs");
  fs::create_directories(dir);
  const std::string script = EMBER_JOBS_SCRIPT;
  struct Case {
    const char* env;
    int status;
    const char* out;  // empty: any count
  };
  // Each `env` entry goes in front of the script on the command line of the env tool: `JOBS=3`
  // sets the variable for that run, and `-u JOBS` removes one inherited from the shell running the
  // tests, so the script has to choose by the machine.
  const Case cases[] = {{"JOBS=3", 0, "3\n"}, {"JOBS=0", 2, ""}, {"JOBS=two", 2, ""}, {"JOBS=-1", 2, ""}, {"-u JOBS", 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.env);
    const Outcome o = Launch(dir, "/usr/bin/env", std::string(c.env) + " '" + script + "'");
    EXPECT_EQ(o.status, c.status) << o.err;
    if (*c.out) {
      EXPECT_EQ(o.out, c.out);
    }
    if (c.status == 0 && !*c.out) {
      // atoi gives 0 for text that is no number, so the lower bound also catches output that is
      // not a count.
      const int n = std::atoi(o.out.c_str());
      EXPECT_GE(n, 1) << o.out;
      // The count depends on the machine, so only its range can be checked: at most one job for
      // each hardware thread.
      EXPECT_LE(n, static_cast<int>(std::thread::hardware_concurrency())) << o.out;
    }
    if (c.status == 2) {
      EXPECT_NE(o.err.find("JOBS"), std::string::npos) << o.err;
    }
  }
  fs::remove_all(dir);
}

}  // namespace
