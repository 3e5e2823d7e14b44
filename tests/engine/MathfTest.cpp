#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(Engine_Math, MoveTowardsAngleTurnsTheShortWayAndNeverOvershoots) {
  struct Case {
    float current, target, maxDelta, expected;
  };
  const Case cases[] = {
      {0, 90, 30, 30},        // a plain step
      {0, 90, 90, 90},        // exactly in reach
      {0, 90, 200, 90},       // a large step stops on the target
      {10, 350, 15, -5},      // across 0 the short way: down, not up by 340
      {350, 10, 15, 365},     // and up across 360
      {170, -170, 5, 175},    // across 180
      {0, 720 + 45, 10, 10},  // targets in other turns count as the same angle
      {0, 0, 10, 0},
      {30, 40, 0, 30},        // no step allowed
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Mathf::MoveTowardsAngle(c.current, c.target, c.maxDelta), c.expected, 1e-4f)
        << c.current << " -> " << c.target << " by " << c.maxDelta;
  }
}

TEST(Engine_Math, RepeatedAngleStepsComeToRestOnTheTarget) {
  // Steps that do not divide the turn: the last lands on the target and the next stays.
  float a = -100.0f;
  for (int i = 0; i < 20; ++i) a = Mathf::MoveTowardsAngle(a, 123.0f, 7.3f);
  EXPECT_EQ(a, 123.0f);
  EXPECT_EQ(Mathf::MoveTowardsAngle(a, 123.0f, 7.3f), 123.0f);
}

}  // namespace
}  // namespace engine
