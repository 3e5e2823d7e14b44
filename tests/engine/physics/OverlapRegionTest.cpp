/*
 * Compares OverlapRegion, which gathers colliders around a point once and then answers circle
 * queries from that set, with the direct Physics2D queries. The fixture builds a dense field with
 * varied radii, layers, triggers and shapes, so that a difference in filtering or order would
 * show. Gather has to come before the queries on a region. Other tests check a single collider
 * against a circle and a layer changed between steps.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/OverlapRegion.h"

namespace engine::testing {
namespace {

class Engine_Physics_OverlapRegion : public PhysicsTest {
 protected:
  // A packed field of balls on two layers, some triggers, with a wall and capsules (several
  // shapes each) among them.
  void SetUp() override {
    PhysicsTest::SetUp();
    int i = 0;
    // The counter i runs on across columns and drives each variation by a different remainder:
    // five radii from 0.2 to 0.4, every fourth ball without a body, every seventh a trigger, every
    // third on layer 9 and the rest on layer 8.
    for (float x = -5.0f; x <= 5.0f; x += 0.9f) {
      for (float y = -5.0f; y <= 5.0f; y += 0.8f, ++i) {
        const float r = 0.2f + 0.05f * static_cast<float>(i % 5);
        Ball("B" + std::to_string(i), {x + 0.13f * static_cast<float>(i % 3), y}, i % 4 ? BodyKind::Dynamic : BodyKind::None, r,
             i % 7 == 0, i % 3 == 0 ? 9 : 8);
      }
    }
    GameObject& wall = Make("Wall", {1.0f, -2.0f}, BodyKind::None, 9);
    Box(wall, {3.0f, 0.5f});
    for (int k = 0; k < 3; ++k) {
      GameObject& cap = Make("Capsule" + std::to_string(k), {-2.0f + 2.0f * static_cast<float>(k), 2.4f}, BodyKind::Kinematic, 8);
      auto& c = cap.AddComponent<CapsuleCollider2D>();
      c.SetSize({2.5f, 0.6f});
      c.SetDirection(CapsuleDirection2D::Horizontal);
    }
    Steps(1);
  }
  // The queries fill a fixed buffer and return how many entries are valid, so only the first n are
  // compared.
  static std::vector<Collider2D*> Found(std::span<Collider2D*> buffer, int n) {
    return {buffer.begin(), buffer.begin() + n};
  }
};

TEST_F(Engine_Physics_OverlapRegion, AnswersAsTheWorldsCircleQueriesInTheirOrder) {
  const Vector2 at{0.3f, -0.2f};
  OverlapRegion region;
  // The gathered circle must enclose each circle asked about below. The tightest are those with
  // centres 2.5 away and radius 2.0, which reach exactly 4.5. Masks of ~0 are comparable too,
  // because the field uses only layers 8 and 9.
  region.Gather(at, 4.5f, (1 << 8) | (1 << 9));
  ASSERT_GT(region.size(), 40u);
  struct Case {
    Vector2 center;
    float radius;
    int mask;
    size_t buffer;
  };
  // The buffer of 8 checks truncation: both sides must keep the same first hits. The radius of 0
  // tests a bare point.
  std::vector<Case> cases = {
      {at, 3.5f, 1 << 8, 64},         {at, 3.5f, (1 << 8) | (1 << 9), 64}, {at, 1.0f, 1 << 9, 64},
      {at, 4.5f, 1 << 8, 8},          {{1.0f, -2.0f}, 1.2f, 1 << 9, 64},   {{-2.0f, 2.4f}, 0.7f, 1 << 8, 64},
      {{3.0f, 2.0f}, 0.05f, ~0, 64},  {at, 0.0f, ~0, 64},
  };
  // Sixteen centres, 22.5 degrees apart on a ring around the gather point.
  for (int h = 0; h < 16; ++h) {
    const float a = 6.2831853f * static_cast<float>(h) / 16.0f;
    const Vector2 ahead = at + Vector2{std::cos(a), std::sin(a)} * 2.5f;
    cases.push_back({ahead, 2.0f, 1 << 8, 64});
    cases.push_back({ahead, 1.2f, 1 << 9, 64});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "circle at " << c.center.x << "," << c.center.y << " r " << c.radius << " mask "
                                      << c.mask << " buffer " << c.buffer);
    std::vector<Collider2D*> world(c.buffer), mine(c.buffer);
    const int nWorld = Physics2D::OverlapCircleNonAlloc(c.center, c.radius, world, c.mask);
    const int nMine = region.OverlapCircle(c.center, c.radius, mine, c.mask);
    // Compares the order as well as the contents. CountCircle takes the buffer size as its cap, so
    // its count must match even when the buffer is full.
    EXPECT_EQ(Found(mine, nMine), Found(world, nWorld));
    EXPECT_EQ(region.CountCircle(c.center, c.radius, c.mask, static_cast<int>(c.buffer)), nWorld);
  }
}

TEST_F(Engine_Physics_OverlapRegion, KeepsToItsLayersAndTriggersAndStartsAfreshEachGather) {
  OverlapRegion region;
  region.Gather({0, 0}, 3.0f, 1 << 9, QueryTriggers::Ignore);
  std::array<Collider2D*, 64> found{};
  // The query asks for any layer, yet only layer 9 colliders that are not triggers may come back,
  // because Gather fixed those limits.
  const int n = region.OverlapCircle({0, 0}, 3.0f, found, ~0);
  ASSERT_GT(n, 0);
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(found[static_cast<size_t>(i)]->gameObject().layer(), 9);
    EXPECT_FALSE(found[static_cast<size_t>(i)]->isTrigger());
  }
  // A second Gather, far from the field, must replace the earlier contents and not add to them.
  region.Gather({40, 40}, 3.0f, ~0);
  EXPECT_EQ(region.size(), 0u);
  EXPECT_EQ(region.CountCircle({40, 40}, 1.0f, ~0, 64), 0);
}

TEST_F(Engine_Physics_OverlapRegion, OneColliderAgainstACircleAsTheQueriesSeeIt) {
  GameObject& orb = Ball("Orb", {20.0f, 0.0f}, BodyKind::None, 0.5f, true, 9);
  auto& c = *orb.GetComponent<CircleCollider2D>();
  Steps(1);
  struct Case {
    Vector2 center;
    float radius;
  };
  // The orb has radius 0.5. From 3 units away, radius 2.4 falls short (2.9) and 2.6 reaches it
  // (3.1). From 4 units away, 3.6 reaches it (4.1). The last circle is far off. Each answer must
  // agree with the list from OverlapCircleAll.
  for (const Case& k : {Case{{20.0f, 3.0f}, 2.4f}, Case{{20.0f, 3.0f}, 2.6f}, Case{{24.0f, 0.0f}, 3.6f}, Case{{0, 0}, 5.0f}}) {
    bool listed = false;
    for (Collider2D* hit : Physics2D::OverlapCircleAll(k.center, k.radius)) listed = listed || hit == &c;
    EXPECT_EQ(Physics2D::OverlapsCircle(c, k.center, k.radius), listed) << k.center.x << "," << k.center.y << " r " << k.radius;
  }
  EXPECT_FALSE(Physics2D::OverlapsCircle(c, {20.0f, 0.0f}, 1.0f, QueryTriggers::Ignore));
  // No step follows, so the disabled collider must drop out of the answer at once.
  c.SetEnabled(false);
  EXPECT_FALSE(Physics2D::OverlapsCircle(c, {20.0f, 0.0f}, 1.0f));
}

TEST_F(Engine_Physics_OverlapRegion, QueriesSeeALayerChangedSinceTheLastStep) {
  GameObject& orb = Ball("Moved", {30.0f, 0.0f}, BodyKind::Dynamic, 0.5f, false, 8);
  Steps(1);
  // No step runs after the change, so both the direct queries and a fresh Gather must read the new
  // layer. At x = 30 the ball is well clear of the field.
  orb.SetLayer(9);
  EXPECT_EQ(Physics2D::OverlapCircle({30.0f, 0.0f}, 1.0f, 1 << 8), nullptr);
  EXPECT_NE(Physics2D::OverlapCircle({30.0f, 0.0f}, 1.0f, 1 << 9), nullptr);
  OverlapRegion region;
  region.Gather({30.0f, 0.0f}, 1.0f, 1 << 9);
  EXPECT_EQ(region.size(), 1u);
}

}  // namespace
}  // namespace engine::testing
