/*
 * Tests DecomposeConvex, which splits an outline into convex pieces with a limited number of
 * corners. Good outlines, in either winding, must give few, convex, counter-clockwise pieces whose
 * areas add up to the original. Broken outlines must give no pieces and an error text naming the
 * reason. The helpers build awkward shapes and check convexity independently of the code under
 * test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/physics/PolygonDecomposition.h"

namespace engine {
namespace {

using Path = std::vector<Vector2>;

// Looks at each three neighbouring corners, wrapping at the end, and fails on a clockwise turn.
// For (4,1), (1,1), (1,4), the inner corner of the L, the cross product is -9, so the L is not
// convex. Collinear points give 0 and pass, and the small tolerance absorbs rounding.
bool Convex(const Path& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    Vector2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-5f) return false;
  }
  return true;
}

Path Reversed(Path p) {
  std::reverse(p.begin(), p.end());
  return p;
}

Path Comb(int teeth) {
  // A base with `teeth` narrow upward teeth: many reflex corners.
  Path p{{0, 0}, {2.0f * teeth, 0}};
  // Runs from right to left to keep the outline counter-clockwise. Each pass adds a tooth top at
  // height 3 and the gap beside it at height 1; for i = 1 that is (4,3), (3,3), (3,1), (2,1).
  for (int i = teeth - 1; i >= 0; --i) {
    p.push_back({2.0f * i + 2.0f, 3});
    p.push_back({2.0f * i + 1.0f, 3});
    p.push_back({2.0f * i + 1.0f, 1});
    p.push_back({2.0f * i + 0.0f, 1});
  }
  // The last gap corner, (0,1), is replaced by (0,3), so the left end is a slanted edge from (1,1)
  // up to (0,3).
  p.pop_back();
  p.push_back({0, 3});
  return p;
}

struct Case {
  const char* name;
  Path polygon;
  size_t maxPieces;  // an upper bound: the merge should not leave needless pieces
};

TEST(Engine_Physics_Decomposition, PiecesAreConvexSmallAndCoverTheArea) {
  const Path l{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
  const Path star = [] {
    Path p;
    // Radii alternate between 3 and 1 every 36 degrees, giving five tips and five reflex corners.
    for (int i = 0; i < 10; ++i) p.push_back(Vector2::FromAngle(36.0f * i) * (i % 2 == 0 ? 3.0f : 1.0f));
    return p;
  }();
  // Convex already, but over the limit of 8 corners. Each cut adds two corners to the total, so
  // two pieces could hold only 14 of the original 16, and three is the fewest possible.
  const Path circle16 = [] {
    Path p;
    for (int i = 0; i < 16; ++i) p.push_back(Vector2::FromAngle(22.5f * i) * 2.0f);
    return p;
  }();
  const Case cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
      {"L", l, 2},
      {"L clockwise", Reversed(l), 2},
      {"L with repeated and collinear points", {{0, 0}, {2, 0}, {2, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}, {0, 2}}, 2},
      {"star", star, 7},
      {"convex 16-gon", circle16, 3},
      {"comb", Comb(5), 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts non-empty, so the check below proves that success clears the text.
    std::string error = "unset";
    auto pieces = DecomposeConvex(c.polygon, 8, &error);
    EXPECT_TRUE(error.empty()) << error;
    ASSERT_FALSE(pieces.empty());
    EXPECT_LE(pieces.size(), c.maxPieces);
    float area = 0.0f;
    for (const Path& piece : pieces) {
      EXPECT_GE(piece.size(), 3u);
      EXPECT_LE(piece.size(), 8u);
      EXPECT_TRUE(Convex(piece));
      EXPECT_GT(SignedArea2(piece), 0.0f) << "counter-clockwise";
      area += SignedArea2(piece);
    }
    // The clockwise L has a negative signed area, hence fabs. The pieces are counter-clockwise and
    // sum to a positive value.
    EXPECT_NEAR(area, std::fabs(SignedArea2(c.polygon)), 1e-3f);
  }
}

TEST(Engine_Physics_Decomposition, BrokenOutlinesGiveNoPiecesAndSayWhy) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Bad {
    const char* name;
    Path polygon;
    const char* why;
  };
  // Each case gives a word the error must contain. Four points on one line are reported like too
  // few points, and an outline that visits (1,1) twice is reported like a crossing.
  const Bad cases[] = {
      {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, "cross"},
      {"two points", {{0, 0}, {1, 1}}, "three"},
      {"all on a line", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, "three"},
      {"pinched", {{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 1}}, "cross"},
      {"not a number", {{0, 0}, {1, 0}, {nan, 1}}, "finite"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_TRUE(DecomposeConvex(c.polygon, 8, &error).empty());
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace engine
