/*
 * Covers layer names, the masks built from them and the layer collision matrix, including how a
 * matrix change affects a pair that is already touching. Names and matrix are global settings,
 * which the fixture resets before and after each test, so a test may change them freely.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestSupport.h"

namespace engine::testing {
namespace {

class Engine_Physics_Layers : public PhysicsTest {};

TEST_F(Engine_Physics_Layers, NamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  LayerMask::SetLayerName(6, "Player");
  LayerMask::SetLayerName(31, "Enemy");
  EXPECT_EQ(LayerMask::NameToLayer("Player"), 6);
  EXPECT_EQ(LayerMask::LayerToName(31), "Enemy");
  EXPECT_EQ(LayerMask::NameToLayer("Nobody"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
  // Layer 31 occupies the sign bit of an int, so the expected mask is built unsigned and then
  // cast. The unknown name "Nobody" adds no bit.
  EXPECT_EQ(LayerMask::GetMask({"Player", "Enemy", "Nobody"}), static_cast<int>((1u << 6) | (1u << 31)));
  const std::vector<std::string> names{"Default", "Player"};
  EXPECT_EQ(LayerMask::GetMask(names), (1 << 0) | (1 << 6));

  LayerMask::SetLayerName(40, "Out");
  EXPECT_TRUE(log().Contains("outside 0-31", LogType::Error));
  // Resetting also forgets the layer names, so "Player" is no longer found.
  Physics2D::ResetSettings();
  EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
}

TEST_F(Engine_Physics_Layers, CollisionMatrixIsSymmetric) {
  // Set as (3, 7) and read back as (7, 3): one call must clear the bit in both layers' masks.
  // Layer 3 against itself stays enabled.
  Physics2D::IgnoreLayerCollision(3, 7);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(7, 3));
  EXPECT_EQ(Physics2D::GetLayerCollisionMask(3) & (1 << 7), 0);
  EXPECT_EQ(Physics2D::GetLayerCollisionMask(7) & (1 << 3), 0);
  EXPECT_NE(Physics2D::GetLayerCollisionMask(3) & (1 << 3), 0);
  Physics2D::IgnoreLayerCollision(7, 3, false);
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 7));
  Physics2D::IgnoreLayerCollision(0, 33);
  // Exactly one error: the valid calls above log none, and layer 33 is out of range.
  EXPECT_EQ(log().Count(LogType::Error), 1);
}

TEST_F(Engine_Physics_Layers, MatrixChangedWhileTouchingEndsAndRestoresThePair) {
  Ball("A", {0, 0}, BodyKind::Dynamic, 0.5f, true, 3);
  Ball("B", {0.5f, 0}, BodyKind::None, 0.5f, false, 7);
  Steps();
  EXPECT_EQ(TakeEvents().size(), 2u);
  // Neither object moves. The changed matrix alone must end the pair on the next step, with an
  // Exit for both sides.
  Physics2D::IgnoreLayerCollision(3, 7);
  Steps();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"A.TriggerExit:B", "B.TriggerExit:A"}));
  Physics2D::IgnoreLayerCollision(3, 7, false);
  // The Enter may come in either of the two steps but must come only once.
  Steps(2);
  std::vector<std::string> got = TakeEvents();
  EXPECT_EQ(std::count(got.begin(), got.end(), "A.TriggerEnter:B"), 1);
}

}  // namespace
}  // namespace engine::testing
