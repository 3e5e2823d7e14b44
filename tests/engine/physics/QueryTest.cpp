/*
 * Checks what the Physics2D queries report for circles, boxes, capsules, points and rays: which
 * colliders are found, under which layer mask and trigger option, and at what distance. Each test
 * builds a small scene, queries it and compares names, collider pointers or hit values. A
 * transform changed after its collider was added needs a step before a query sees it, while a new
 * collider or a changed size can be queried at once. Order is checked only for rays; overlap
 * results are compared as sets, by count or as a single collider.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace engine::testing {
namespace {

class Engine_Physics_Queries : public PhysicsTest {
 protected:
  // Turns results into a set of names, so a comparison does not depend on the order in which
  // colliders were found. Duplicates collapse as well: a collider reported twice shows only where
  // a test checks the count.
  static std::set<std::string> Names(const std::vector<Collider2D*>& found) {
    std::set<std::string> out;
    for (Collider2D* c : found) out.insert(c->name());
    return out;
  }
  // Takes the filled part of a caller's buffer, copies it to a vector and hands it to the overload
  // above.
  static std::set<std::string> Names(std::span<Collider2D* const> found) {
    return Names(std::vector<Collider2D*>(found.begin(), found.end()));
  }
};

TEST_F(Engine_Physics_Queries, OverlapCircleReturnsOnlyTheLayersOfItsMask) {
  LayerMask::SetLayerName(8, "Enemy");
  LayerMask::SetLayerName(9, "Pickup");
  Ball("E1", {0, 0}, BodyKind::Dynamic, 0.5f, false, 8);
  Ball("E2", {1, 0}, BodyKind::Kinematic, 0.5f, true, 8);
  Ball("P", {0, 1}, BodyKind::None, 0.5f, true, 9);
  Ball("D", {-1, 0}, BodyKind::None, 0.5f, false, 0);
  // Shares the layer of E1 and E2, but its near edge is 9.5 from the origin, outside the query
  // radius of 2, so a matching mask alone must not bring it in.
  Ball("Far", {10, 0}, BodyKind::Dynamic, 0.5f, false, 8);
  struct Case {
    int mask;
    std::set<std::string> expected;
  };
  // The mask alone decides: solid, trigger, dynamic, kinematic and bodiless colliders are mixed on
  // purpose. A mask of 0 selects no layer and finds nothing.
  const Case cases[] = {
      {Physics2D::kAllLayers, {"E1", "E2", "P", "D"}},
      {LayerMask::GetMask({"Enemy"}), {"E1", "E2"}},
      {LayerMask::GetMask({"Enemy", "Pickup"}), {"E1", "E2", "P"}},
      {LayerMask::GetMask({"Default"}), {"D"}},
      {0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 2.0f, c.mask)), c.expected);
  }
}

TEST_F(Engine_Physics_Queries, TriggersAreReportedPerQueryOption) {
  Ball("Solid", {0, 0}, BodyKind::None, 0.5f, false);
  Ball("Trigger", {0.5f, 0}, BodyKind::None, 0.5f, true);
  const std::set<std::string> both{"Solid", "Trigger"}, solid{"Solid"};
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1.0f)), both);
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1.0f, -1, QueryTriggers::Ignore)), solid);
  // Changes only the default. A query that names Ignore or Collide itself overrides it, as the
  // checks after this show.
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1.0f)), solid);
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1.0f, -1, QueryTriggers::Collide)), both);
  // At x = 0.3 the trigger's top is at 0.46 and the solid's at 0.4, so a downward ray meets the
  // trigger first. Getting Solid here proves that the trigger was skipped, not merely farther
  // away.
  EXPECT_EQ(Physics2D::Raycast({0.3f, 5.0f}, {0, -1}).collider->name(), "Solid");
  EXPECT_EQ(Physics2D::Raycast({0.3f, 5.0f}, {0, -1}, 100.0f, -1, QueryTriggers::Collide).collider->name(),
            "Trigger");
}

TEST_F(Engine_Physics_Queries, ResultsAreExactShapesNotBoundingBoxes) {
  GameObject& box = Make("Box", {0, 0});
  Box(box, {2.0f, 2.0f});
  GameObject& turned = Make("Turned", {10, 0});
  // Turned by 45 degrees, the square has its corners 1.41 from the centre along the axes, and a
  // point is inside while |dx| + |dy| is at most 1.41.
  turned.transform().SetRotation(45.0f);
  Box(turned, {2.0f, 2.0f});
  GameObject& ring = Make("Circle", {0, 10});
  Circle(ring, 1.0f);

  // Near a corner: the boxes around the shapes overlap, the shapes do not.
  EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 1.5f}, 0.6f), nullptr);
  // The box corner is at (1, 1). From (1.3, 1.3) it is 0.42 away, within 0.5; from (1.5, 1.5)
  // above it was 0.71 away, outside 0.6.
  EXPECT_NE(Physics2D::OverlapCircle({1.3f, 1.3f}, 0.5f), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({10.9f, 0.9f}), nullptr);  // inside the turned box's bounds only
  EXPECT_NE(Physics2D::OverlapPoint({11.3f, 0.0f}), nullptr);   // its corner now points along x
  EXPECT_EQ(Physics2D::OverlapPoint({0.8f, 10.8f}), nullptr);
  // Upright, the query box starts at x = 1.4, clear of the circle's edge at 1. Turned by 90
  // degrees its long side lies along x and starts at 0.1.
  EXPECT_EQ(Physics2D::OverlapBox({1.6f, 10.0f}, {0.4f, 3.0f}, 0.0f), nullptr);
  EXPECT_NE(Physics2D::OverlapBox({1.6f, 10.0f}, {0.4f, 3.0f}, 90.0f), nullptr)
      << "the turned query box reaches into the circle";
}

TEST_F(Engine_Physics_Queries, ConcavePolygonOverlapsOnlyWhereItIsSolid) {
  // A U: two arms rising from a base, with a notch between them.
  GameObject& u = Make("U", {0, 0});
  auto& poly = u.AddComponent<PolygonCollider2D>();
  const Vector2 outline[] = {{-3, 0}, {3, 0}, {3, 4}, {2, 4}, {2, 1}, {-2, 1}, {-2, 4}, {-3, 4}};
  poly.SetPoints(outline);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 2.5f}), nullptr);
  // The base's top is 1.5 below this centre and the arms are 2 to each side, so radius 1 fits in
  // the notch and radius 1.6 further down touches the base.
  EXPECT_EQ(Physics2D::OverlapCircle({0, 2.5f}, 1.0f), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 3.5f}), &poly);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0.5f}), &poly);
  EXPECT_EQ(Physics2D::OverlapCircle({0, 2.5f}, 1.6f), &poly);

  // And as a trigger, events follow the same outline.
  poly.SetIsTrigger(true);
  GameObject& probe = Ball("Probe", {0, 2.5f}, BodyKind::Kinematic, 0.5f, false);
  Steps();
  EXPECT_TRUE(TakeEvents().empty());
  probe.transform().SetPosition({2.5f, 2.5f, 0.0f});
  Steps();
  // One event only: U was made without an EventRecorder, so just the probe's side is written down.
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Probe.TriggerEnter:U"});
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 10.0f).size(), 2u) << "one result per collider";
}

TEST_F(Engine_Physics_Queries, CapsulesAndEdges) {
  GameObject& pill = Make("Pill", {0, 0});
  auto& capsule = pill.AddComponent<CapsuleCollider2D>();
  capsule.SetSize({1.0f, 3.0f});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 1.4f}), &capsule);
  // The end cap has radius 0.5 around (0, 1). This point is 0.64 from that centre, though it lies
  // within the 1 by 3 bounds.
  EXPECT_EQ(Physics2D::OverlapPoint({0.45f, 1.45f}), nullptr) << "rounded end";
  capsule.SetDirection(CapsuleDirection2D::Horizontal);
  capsule.SetSize({3.0f, 1.0f});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 1.4f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 0}), &capsule);
  // Not longer than wide: a circle of the smaller side.
  capsule.SetSize({0.6f, 1.0f});
  // With direction Horizontal and size 0.6 by 1, the shape is a circle of radius 0.3. The point
  // 0.35 up is therefore outside, although half the height is 0.5.
  EXPECT_EQ(Physics2D::OverlapPoint({0.25f, 0}), &capsule);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0.35f}), nullptr);

  GameObject& line = Make("Line", {0, -5});
  auto& edge = line.AddComponent<EdgeCollider2D>();
  const Vector2 pts[] = {{-2, 0}, {0, 1}, {2, 0}};
  edge.SetPoints(pts);
  // In world space the edge runs from (-2, -5) over (0, -4) to (2, -5), so at x = 1 it lies at
  // -4.5. The pill, now of radius 0.3, is out of the ray's way.
  RaycastHit2D hit = Physics2D::Raycast({1.0f, 0.0f}, {0, -1});
  EXPECT_EQ(hit.collider, &edge);
  EXPECT_NEAR(hit.point.y, -4.5f, 1e-4f);
  EXPECT_EQ(Physics2D::OverlapPoint({0, -4.5f}), nullptr) << "an edge has no inside";
  // The upright capsule reaches down to -4.6, past the peak at -4. Lying flat, as in the last
  // check, it ends at -3.85 and misses.
  EXPECT_EQ(Physics2D::OverlapCapsule({0, -3.6f}, {0.5f, 2.0f}, CapsuleDirection2D::Vertical, 0.0f), &edge);
  EXPECT_EQ(Physics2D::OverlapCapsule({0, -3.6f}, {2.0f, 0.5f}, CapsuleDirection2D::Horizontal, 90.0f), &edge);
  EXPECT_EQ(Physics2D::OverlapCapsule({0, -3.6f}, {2.0f, 0.5f}, CapsuleDirection2D::Horizontal, 0.0f), nullptr);
}

TEST_F(Engine_Physics_Queries, ShapesFollowScaleAndRunTimeSizes) {
  GameObject& go = Make("C", {0, 0});
  auto& circle = Circle(go, 0.5f);
  go.transform().SetLocalScale({3.0f, 1.0f, 1.0f});
  // Carries the new scale to the shape; the radius and offset changes below need no step.
  Steps();
  EXPECT_EQ(Physics2D::OverlapPoint({0, 1.4f}), &circle) << "a circle takes the larger scale";
  circle.SetRadius(0.1f);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 1.4f}), nullptr) << "sizes apply at once";
  circle.SetOffset({1.0f, 0.0f});
  EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0.0f}), &circle) << "the offset scales too";

  GameObject& b = Make("B", {10, 0});
  auto& box = Box(b, {1.0f, 1.0f});
  // The sign mirrors the box and the magnitude sizes it: half extents are 2 and 1, so it covers x
  // from 8 to 12 and y from -1 to 1.
  b.transform().SetLocalScale({-4.0f, 2.0f, 1.0f});
  Steps();
  EXPECT_EQ(Physics2D::OverlapPoint({8.1f, 0.9f}), &box);
  EXPECT_EQ(Physics2D::OverlapPoint({10.0f, 1.1f}), nullptr);
  box.SetSize({0.0f, 1.0f});
  EXPECT_FALSE(Physics2D::OverlapPoint({10.0f, 0.0f})) << "a flat box has no shape";
}

TEST_F(Engine_Physics_Queries, NonAllocFormsFillTheCallersBuffer) {
  for (int i = 0; i < 6; ++i) Ball("B" + std::to_string(i), {i * 0.1f, 0}, BodyKind::None, 0.5f, false);
  std::array<Collider2D*, 4> buffer{};
  // All six balls overlap the query, so the return value is the number written, capped by the
  // buffer, and not the number that would match. An empty span gives 0.
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 1.0f, buffer), 4);
  EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0.25f, 0}, buffer), 4);
  EXPECT_EQ(Physics2D::OverlapBoxNonAlloc({0, 0}, {1, 1}, 0, std::span(buffer).first(2)), 2);
  EXPECT_EQ(Physics2D::OverlapCapsuleNonAlloc({0, 0}, {1, 2}, CapsuleDirection2D::Vertical, 0, buffer), 4);
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 1.0f, std::span<Collider2D*>()), 0);
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({50, 0}, 1.0f, buffer), 0);

  std::array<RaycastHit2D, 3> hits{};
  // Hits come nearest first, and a short buffer keeps the nearest: B0 starts at x = -0.5, 4.5 from
  // the origin of the ray, and B1 at 4.6.
  EXPECT_EQ(Physics2D::RaycastNonAlloc({-5, 0}, {1, 0}, hits), 3);
  EXPECT_EQ(hits[0].collider->name(), "B0");
  EXPECT_EQ(hits[1].collider->name(), "B1");
  EXPECT_LT(hits[0].distance, hits[1].distance);
  std::vector<RaycastHit2D> all = Physics2D::RaycastAll({-5, 0}, {1, 0});
  ASSERT_EQ(all.size(), 6u);
  EXPECT_NEAR(all[0].distance, 4.5f, 1e-4f);
  EXPECT_NEAR(all[0].normal.x, -1.0f, 1e-4f);
  EXPECT_EQ(Physics2D::RaycastAll({-5, 0}, {1, 0}, 4.0f).size(), 0u);
}

TEST_F(Engine_Physics_Queries, RaycastFindsTheNearestOnItsMask) {
  Ball("Near", {2, 0}, BodyKind::None, 0.5f, false, 3);
  Ball("Far", {5, 0}, BodyKind::Dynamic, 0.5f, false, 4);
  // The direction's length does not matter: with {10, 0} the distance is still 1.5 in world units.
  // The fraction is relative to the maximum length, here the default one.
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {10, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->name(), "Near");
  EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
  EXPECT_NEAR(hit.fraction, 1.5f / Physics2D::kMaxRayDistance, 1e-6f);
  hit = Physics2D::Raycast({0, 0}, {1, 0}, 10.0f, 1 << 4);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->name(), "Far");
  EXPECT_NE(hit.rigidbody, nullptr);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.0f));
  // A zero direction is answered with no hit.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
  EXPECT_FALSE(Physics2D::Raycast({2, 0}, {0, 1})) << "a ray from inside misses its shape";
}

TEST_F(Engine_Physics_Queries, OverlapColliderSkipsItselfAndItsBodyAndFilters) {
  GameObject& player = Make("Player", {0, 0}, BodyKind::Dynamic, 1);
  Circle(player, 0.5f);
  // Reach has no body of its own, so its collider belongs to the player's body. That is why the
  // player's own circle, well within the area, must be missing from the results.
  GameObject& reach = GameObject::Create("Reach", &player.transform());
  reach.SetLayer(1);
  auto& area = Circle(reach, 2.0f, true);
  Ball("Enemy", {1.5f, 0}, BodyKind::Dynamic, 0.5f, false, 8);
  Ball("Orb", {0, 1.5f}, BodyKind::None, 0.3f, true, 9);
  Ball("Away", {5, 0}, BodyKind::Dynamic, 0.5f, false, 8);

  EXPECT_EQ(Names(Physics2D::OverlapCollider(area, ContactFilter2D::NoFilter())),
            (std::set<std::string>{"Enemy", "Orb"}));
  ContactFilter2D enemies;
  enemies.SetLayerMask(1 << 8);
  EXPECT_EQ(Names(Physics2D::OverlapCollider(area, enemies)), (std::set<std::string>{"Enemy"}));
  ContactFilter2D solids;
  solids.useTriggers = false;
  std::array<Collider2D*, 8> buffer{};
  int n = Physics2D::OverlapCollider(area, solids, buffer);
  // Only the first n entries were written; the rest of the buffer is still null and would crash
  // Names.
  EXPECT_EQ(Names(std::span<Collider2D* const>(buffer.data(), static_cast<size_t>(n))),
            (std::set<std::string>{"Enemy"}));
  area.SetEnabled(false);
  EXPECT_TRUE(Physics2D::OverlapCollider(area, ContactFilter2D::NoFilter()).empty());
}

}  // namespace
}  // namespace engine::testing
