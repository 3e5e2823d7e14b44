/*
 * Checks solid contacts from both sides: which callbacks arrive, what the Collision2D passed along
 * contains, and how the bodies move as a result. ContactProbe copies the contact data for close
 * inspection, while the recorders supply ordered event lists for the other tests. Most tests
 * follow one contact through Enter, Stay and Exit by running fixed steps and then teleporting or
 * destroying one side.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"

namespace engine::testing {
namespace {

using Events = std::vector<std::string>;

// Keeps what the last collision callback saw.
struct ContactProbe : Component {
  int enters = 0, stays = 0, exits = 0;
  // Stays at -1 until a callback has run, because 0 is a real answer: an Exit reports no contacts.
  int lastCount = -1;
  std::vector<ContactPoint2D> points;
  Collider2D* lastCollider = nullptr;
  Collider2D* lastOwn = nullptr;
  Rigidbody2D* lastBody = nullptr;
  // Copies the values out while the callback runs. The collider field is the other side and
  // otherCollider the probe's own, as the landing test checks.
  void Read(const Collision2D& c) {
    lastCount = c.contactCount();
    // Sized before GetContacts, so there is one slot per contact. With a count of 0 this also
    // drops the points of the previous callback.
    points.assign(static_cast<size_t>(lastCount), {});
    c.GetContacts(points);
    lastCollider = c.collider;
    lastOwn = c.otherCollider;
    lastBody = c.rigidbody;
  }
  void OnCollisionEnter2D(const Collision2D& c) override {
    ++enters;
    Read(c);
  }
  void OnCollisionStay2D(const Collision2D& c) override {
    ++stays;
    Read(c);
  }
  void OnCollisionExit2D(const Collision2D& c) override {
    ++exits;
    Read(c);
  }
};

class Engine_Physics_Collisions : public PhysicsTest {};

TEST_F(Engine_Physics_Collisions, BallLandingOnGroundReportsContactsFromBothSides) {
  Physics2D::SetGravity({0.0f, -10.0f});
  GameObject& ground = Make("Ground", {0, 0});
  Box(ground, {10.0f, 1.0f});
  auto& groundProbe = ground.AddComponent<ContactProbe>();
  GameObject& ball = Make("Ball", {0, 1.2f}, BodyKind::Dynamic);
  ball.GetComponent<Rigidbody2D>()->SetGravityScale(1.0f);
  Circle(ball, 0.5f);
  auto& ballProbe = ball.AddComponent<ContactProbe>();

  // The box top is at y = 0.5 and the ball's underside starts at 0.7. Falling 0.2 at gravity 10
  // takes about 0.2 s, or 10 steps of 0.02, so 30 is a generous limit. The loop stops at the first
  // Enter, before a Stay can overwrite the probe.
  for (int i = 0; i < 30 && ballProbe.enters == 0; ++i) Steps();
  ASSERT_EQ(ballProbe.enters, 1);
  EXPECT_EQ(groundProbe.enters, 1);
  ASSERT_GE(ballProbe.lastCount, 1);
  // From the ball's side the normal points up, away from the ground; from the ground's, down.
  EXPECT_NEAR(ballProbe.points[0].normal.y, 1.0f, 1e-4f);
  EXPECT_NEAR(groundProbe.points[0].normal.y, -1.0f, 1e-4f);
  EXPECT_NEAR(ballProbe.points[0].point.y, 0.5f, 0.05f);
  EXPECT_NEAR(ballProbe.points[0].point.x, 0.0f, 1e-3f);
  EXPECT_EQ(ballProbe.lastCollider, ground.GetComponent<Collider2D>());
  EXPECT_EQ(ballProbe.lastOwn, ball.GetComponent<Collider2D>());
  // The ground has no Rigidbody2D, so the ball sees a null body, whereas the ground sees the
  // ball's.
  EXPECT_EQ(ballProbe.lastBody, nullptr);
  EXPECT_EQ(groundProbe.lastBody, ball.GetComponent<Rigidbody2D>());

  Steps(10);
  EXPECT_EQ(ballProbe.enters, 1);
  EXPECT_GE(ballProbe.stays, 9);
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f);  // resting on top

  // A teleport far above the ground separates the pair, and the next step must report the Exit to
  // both sides with an empty contact list.
  ball.transform().SetPosition({0.0f, 5.0f, 0.0f});
  Steps();
  EXPECT_EQ(ballProbe.exits, 1);
  EXPECT_EQ(groundProbe.exits, 1);
  EXPECT_EQ(ballProbe.lastCount, 0);
}

TEST_F(Engine_Physics_Collisions, SolidBodiesPushApartAndReportOnlyCollisions) {
  GameObject& a = Ball("A", {0, 0}, BodyKind::Dynamic, 0.5f, false);
  GameObject& b = Ball("B", {0.6f, 0}, BodyKind::Dynamic, 0.5f, false);
  Steps();
  EXPECT_EQ(TakeEvents(), (Events{"A.CollisionEnter:B", "B.CollisionEnter:A"}));
  // The centres start 0.6 apart and the radii add up to 1.0, so the bodies are pushed outwards by
  // about 0.4. The contact must survive that: 30 steps give 30 Stays and no break.
  Steps(30);
  Events got = TakeEvents();
  EXPECT_EQ(std::count(got.begin(), got.end(), "A.CollisionStay:B"), 30) << "resting against each other";
  EXPECT_EQ(std::count(got.begin(), got.end(), "A.TriggerEnter:B"), 0);
  EXPECT_GE(b.transform().position().x - a.transform().position().x, 0.99f);
  b.transform().SetPosition({3.0f, 0.0f, 0.0f});
  Steps();
  EXPECT_EQ(TakeEvents(), (Events{"A.CollisionExit:B", "B.CollisionExit:A"}));
}

TEST_F(Engine_Physics_Collisions, DestroyingEitherSideEndsTheCollision) {
  for (bool destroyBall : {true, false}) {
    SCOPED_TRACE(destroyBall ? "ball destroyed" : "ground's collider destroyed");
    Engine::Reset();
    PhysicsEvents().clear();
    GameObject& ground = Make("Ground", {0, 0});
    // The recorder sits on the object, not the collider, so it outlives the collider destroyed
    // below and can still hear the Exit.
    ground.AddComponent<EventRecorder>();
    Box(ground, {4.0f, 1.0f});
    GameObject& ball = Ball("Ball", {0, 0.9f}, BodyKind::Dynamic, 0.5f, false);
    Steps();
    EXPECT_EQ(TakeEvents(), (Events{"Ground.CollisionEnter:Ball", "Ball.CollisionEnter:Ground"}));
    if (destroyBall) {
      Destroy(ball);
    } else {
      Destroy(ground.GetComponent<Collider2D>());
    }
    // This frame lasts 0.001 s, a twentieth of a fixed step, so the Exit has to arrive without
    // waiting for another full step of time.
    Step(1, 0.001);
    // A destroyed ball hears nothing more, so only the ground reports. If just the ground's
    // collider goes, both objects live on and both hear the Exit.
    const Events expected = destroyBall ? Events{"Ground.CollisionExit:Ball"}
                                        : Events{"Ground.CollisionExit:Ball", "Ball.CollisionExit:Ground"};
    EXPECT_EQ(TakeEvents(), expected);
  }
}

TEST_F(Engine_Physics_Collisions, NonDynamicSolidPairsDoNotCollide) {
  // No pair here has a Dynamic side. The circles overlap by 0.5, so the empty event list comes
  // from the body kinds and not from distance.
  const std::array<std::array<BodyKind, 2>, 4> pairs{{{BodyKind::Kinematic, BodyKind::Kinematic},
                                                      {BodyKind::Kinematic, BodyKind::Static},
                                                      {BodyKind::Kinematic, BodyKind::None},
                                                      {BodyKind::Static, BodyKind::None}}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(std::string(ToString(p[0])) + " with " + ToString(p[1]));
    Engine::Reset();
    PhysicsEvents().clear();
    Ball("A", {0, 0}, p[0], 0.5f, false);
    Ball("B", {0.5f, 0}, p[1], 0.5f, false);
    Steps(2);
    EXPECT_EQ(TakeEvents(), Events{});
  }
}

TEST_F(Engine_Physics_Collisions, KinematicBodyPushesDynamicOne) {
  GameObject& pusher = Ball("Pusher", {-2.0f, 0}, BodyKind::Kinematic, 0.5f, false);
  GameObject& crate = Ball("Crate", {0, 0}, BodyKind::Dynamic, 0.5f, false);
  pusher.GetComponent<Rigidbody2D>()->SetVelocity({5.0f, 0.0f});
  // 50 steps of 0.02 s make one second, which takes the pusher from x = -2 to 3 at speed 5. It
  // meets the crate after 1 unit, about step 10, and pushes it from there, so the crate must end
  // beyond x = 3. A single Enter shows that the contact holds during the push.
  Steps(50);
  Events got = TakeEvents();
  EXPECT_EQ(std::count(got.begin(), got.end(), "Crate.CollisionEnter:Pusher"), 1);
  EXPECT_GT(crate.transform().position().x, 3.0f);
  EXPECT_NEAR(pusher.transform().position().x, 3.0f, 1e-3f);  // kinematic: never pushed back
}

}  // namespace
}  // namespace engine::testing
