#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/run/autoplay/RunSimulation.h"
#include "RunFixture.h"

// Whole runs against their recorded summaries: anything that changes how a run plays shows
// here. After a deliberate change, `scripts/golden` rewrites the records (EMBER_GOLDEN_WRITE=1
// makes these tests write instead of compare); commit them with the change and say why.
namespace {

std::filesystem::path RecordFile(int seed) {
  return std::filesystem::path(EMBER_GOLDEN_DIR) / ("seed-" + std::to_string(seed) + ".json");
}

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

// The first field where two summaries part, for a readable failure.
std::string FirstDifference(const std::string& want, const std::string& got) {
  size_t i = 0;
  while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
  const size_t from = want.rfind(',', i) == std::string::npos ? 0 : want.rfind(',', i) + 1;
  auto field = [&](const std::string& s) { return s.substr(from, s.find(',', i) - from); };
  return "recorded " + field(want) + ", now " + field(got);
}

class Run_Golden : public run_testing::RunTest, public ::testing::WithParamInterface<int> {};

TEST_P(Run_Golden, TwoMinutesPlayAsRecorded) {
  RunSimulation::Options options;
  options.seed = static_cast<uint64_t>(GetParam());
  options.seconds = 120.0;
  const RunSimulation::Summary summary = RunSimulation::Run(options);
  ASSERT_TRUE(summary.error.empty()) << summary.error;
  const std::string got = summary.ToJson(false);
  const std::filesystem::path file = RecordFile(GetParam());
  if (std::getenv("EMBER_GOLDEN_WRITE")) {
    std::ofstream(file) << got << "\n";
    GTEST_SKIP() << "rewrote " << file;
  }
  ASSERT_TRUE(std::filesystem::exists(file)) << file << " is missing: run scripts/golden";
  const std::string want = Read(file);
  EXPECT_EQ(want, got) << FirstDifference(want, got);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Run_Golden, ::testing::Values(1, 2, 3));

}  // namespace
