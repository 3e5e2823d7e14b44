/*
 * Checks the ranges and repeatability of the random generator, which is seeded explicitly before
 * drawing, and how the clocks treat long frames, time scale and pause.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

TEST(Engine_Random, IntegerRangeExcludesTheUpperEndFloatRangeIncludesBoth) {
  Random::InitState(7);
  std::map<int, int> counts;
  for (int i = 0; i < 20000; ++i) counts[Random::Range(0, 4)]++;
  ASSERT_EQ(counts.size(), 4u);
  EXPECT_EQ(counts.begin()->first, 0);
  EXPECT_EQ(counts.rbegin()->first, 3);
  // 20000 draws over four values average 5000 each, with a standard deviation near 61, so 400 is a
  // wide margin.
  for (auto& [v, n] : counts) EXPECT_NEAR(n, 5000, 400) << v;
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  for (int i = 0; i < 10000; ++i) {
    float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
    ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0001f);
  }
}

TEST(Engine_Random, SameSeedSameSequence) {
  Random::InitState(123);
  uint32_t a[4] = {Random::NextUInt(), Random::NextUInt(), Random::NextUInt(), Random::NextUInt()};
  Random::InitState(123);
  for (uint32_t v : a) EXPECT_EQ(Random::NextUInt(), v);
  Random::InitState(124);
  EXPECT_NE(Random::NextUInt(), a[0]);
}

class Engine_Time : public testing::EngineTest {};

TEST_F(Engine_Time, DeltaIsCappedAndScaledWhileUnscaledClocksRunOn) {
  Time::SetTimeScale(0.5f);
  Step(1, 1.0);  // a one-second hitch
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
  // The 1 s frame is capped at 1/3 s before scaling, and half of that is about 0.167 s.
  EXPECT_NEAR(Time::deltaTime(), 0.5f / 3.0f, 1e-6f);
  EXPECT_NEAR(Time::time(), 0.5f / 3.0f, 1e-6f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.0f);
  Time::SetTimeScale(0.0f);
  Step(10);
  EXPECT_NEAR(Time::time(), 0.5f / 3.0f, 1e-6f);
  // The ten paused frames are counted too.
  EXPECT_EQ(Time::frameCount(), 11u);
}

}  // namespace
}  // namespace engine
