/*
 * Checks how Rigidbody2D moves objects: velocity, forces, gravity, drag, constraints and
 * MovePosition, and how transforms changed by code and the simulated bodies keep up with each
 * other. Tests set values on a body, advance the world with Steps and compare the transform, the
 * body and point queries. The expected numbers come from a fixed step of 0.02 seconds, so 50 steps
 * are one second. Both directions of the exchange are covered: a step writes body movement to the
 * transform, and takes positions, scales and parent moves from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"

namespace engine::testing {
namespace {

class Engine_Physics_Bodies : public PhysicsTest {};

TEST_F(Engine_Physics_Bodies, VelocityMovesTheTransformOfMovingBodiesOnly) {
  struct Case {
    BodyKind kind;
    float expectedX;
  };
  const Case cases[] = {{BodyKind::Dynamic, 2.0f}, {BodyKind::Kinematic, 2.0f}, {BodyKind::Static, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.kind));
    // Empties the world, so that balls of earlier cases, made at the same place, cannot push this
    // one.
    Engine::Reset();
    GameObject& go = Ball("B", {0, 0}, c.kind, 0.5f, false);
    auto* rb = go.GetComponent<Rigidbody2D>();
    // Without angular drag the spin holds at 90 degrees per second, which gives exactly 45 degrees
    // in half a second.
    rb->SetAngularDrag(0.0f);
    rb->SetVelocity({4.0f, 0.0f});
    rb->SetAngularVelocity(90.0f);
    Steps(25);  // half a second
    EXPECT_NEAR(go.transform().position().x, c.expectedX, 1e-3f);
    // Derives the expected turn from expectedX: a body that moves must also rotate, and a static
    // one must do neither.
    EXPECT_NEAR(go.transform().rotation(), c.expectedX > 0 ? 45.0f : 0.0f, 1e-2f);
  }
}

TEST_F(Engine_Physics_Bodies, GravityTouchesOnlyBodiesWithAGravityScale) {
  Physics2D::SetGravity({0.0f, -10.0f});
  GameObject& floating = Ball("Floating", {0, 0}, BodyKind::Dynamic, 0.5f, false);
  GameObject& falling = Ball("Falling", {5, 0}, BodyKind::Dynamic, 0.5f, false);
  // The other ball keeps the default scale, and its exact 0 below shows that gravity leaves it
  // alone. This one gains -10 per second for one second.
  falling.GetComponent<Rigidbody2D>()->SetGravityScale(1.0f);
  Steps(50);
  EXPECT_EQ(floating.transform().position().y, 0.0f);
  EXPECT_NEAR(falling.GetComponent<Rigidbody2D>()->velocity().y, -10.0f, 1e-3f);
}

TEST_F(Engine_Physics_Bodies, ForceActsOverAStepImpulseAtOnce) {
  GameObject& go = Ball("B", {0, 0}, BodyKind::Dynamic, 0.5f, false);
  auto* rb = go.GetComponent<Rigidbody2D>();
  rb->SetMass(2.0f);
  rb->AddForce({4.0f, 0.0f}, ForceMode2D::Impulse);
  EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-5f);  // impulse / mass
  // In the default mode a force is only gathered here, so the velocity stays unchanged until the
  // next step applies it.
  rb->AddForce({0.0f, 100.0f});
  EXPECT_EQ(rb->velocity().y, 0.0f);
  Steps();
  EXPECT_NEAR(rb->velocity().y, 100.0f / 2.0f * 0.02f, 1e-4f);  // force / mass * dt
  // The gathered force was used up by the first step. Were it still there, y would now be 2.
  Steps();
  EXPECT_NEAR(rb->velocity().y, 1.0f, 1e-4f) << "forces last one step";
}

TEST_F(Engine_Physics_Bodies, MovePositionArrivesInOneStepAndKeepsVelocity) {
  GameObject& go = Ball("K", {0, 0}, BodyKind::Kinematic, 0.5f, true);
  auto* rb = go.GetComponent<Rigidbody2D>();
  rb->SetVelocity({1.0f, 0.0f});
  // The target replaces the velocity's movement for one step: x lands on exactly 3, not 3.02. The
  // velocity itself is kept and moves the body again in the step after, to 3.02.
  rb->MovePosition({3.0f, -2.0f});
  EXPECT_EQ(go.transform().position().x, 0.0f);  // not before the step
  Steps();
  EXPECT_EQ(go.transform().position().x, 3.0f);
  EXPECT_EQ(go.transform().position().y, -2.0f);
  EXPECT_EQ(rb->velocity().x, 1.0f);
  Steps();
  EXPECT_NEAR(go.transform().position().x, 3.02f, 1e-5f);

  GameObject& s = Ball("S", {0, 0}, BodyKind::Static, 0.5f, false);
  // MovePosition places even a static body, which ignores velocity, and its collider goes along,
  // as the point query shows.
  s.GetComponent<Rigidbody2D>()->MovePosition({-4.0f, 0.0f});
  Steps();
  EXPECT_EQ(s.transform().position().x, -4.0f);
  EXPECT_EQ(Physics2D::OverlapPoint({-4.0f, 0.0f}), s.GetComponent<Collider2D>());
}

TEST_F(Engine_Physics_Bodies, ConstraintsHoldAgainstForcesAndContacts) {
  GameObject& go = Make("B", {0, 0}, BodyKind::Dynamic);
  Box(go, {1.0f, 1.0f});
  auto* rb = go.GetComponent<Rigidbody2D>();
  rb->SetConstraints(kFreezeRotation | kFreezePositionX);
  // An off-centre push from below by a kinematic body.
  GameObject& hammer = Ball("H", {0.3f, -1.5f}, BodyKind::Kinematic, 0.3f, false);
  hammer.GetComponent<Rigidbody2D>()->SetVelocity({0.0f, 3.0f});
  // Pushes along the frozen axis. The checks on x and rotation are exact, since a frozen axis may
  // not drift even slightly.
  rb->AddForce({50.0f, 0.0f});
  Steps(40);
  EXPECT_EQ(go.transform().position().x, 0.0f);
  EXPECT_EQ(go.transform().rotation(), 0.0f);
  EXPECT_EQ(rb->angularVelocity(), 0.0f);
  EXPECT_GT(go.transform().position().y, 0.1f) << "the free axis still moves";
}

TEST_F(Engine_Physics_Bodies, DragSlowsAndMassResists) {
  GameObject& light = Ball("L", {0, 0}, BodyKind::Dynamic, 0.5f, false);
  GameObject& heavy = Ball("H", {0, 5}, BodyKind::Dynamic, 0.5f, false);
  heavy.GetComponent<Rigidbody2D>()->SetMass(4.0f);
  light.GetComponent<Rigidbody2D>()->SetDrag(2.0f);
  light.GetComponent<Rigidbody2D>()->SetVelocity({1.0f, 0.0f});
  heavy.GetComponent<Rigidbody2D>()->AddForce({4.0f, 0.0f}, ForceMode2D::Impulse);
  Steps(10);
  // A drag of 2 over 0.2 seconds leaves about e^-0.4 = 0.67 of the speed. The heavy ball has no
  // drag set and keeps 4 / 4 = 1.
  EXPECT_LT(light.GetComponent<Rigidbody2D>()->velocity().x, 0.7f);
  EXPECT_NEAR(heavy.GetComponent<Rigidbody2D>()->velocity().x, 1.0f, 1e-5f);
}

TEST_F(Engine_Physics_Bodies, CodeMovedTransformsCarryTheirBodies) {
  GameObject& dyn = Ball("D", {0, 0}, BodyKind::Dynamic, 0.5f, false);
  GameObject& wall = Ball("W", {0, 10}, BodyKind::None, 0.5f, false);
  auto* rb = dyn.GetComponent<Rigidbody2D>();
  rb->SetVelocity({1.0f, 0.0f});
  Steps();
  // Sets z too. Physics works in x and y only, so the step must leave z at 3 when it writes the
  // position back.
  dyn.transform().SetPosition({20.0f, 0.0f, 3.0f});
  wall.transform().SetPosition({-20.0f, 0.0f, 0.0f});
  wall.transform().SetRotation(30.0f);
  // Queries see the old places until the next step, or until asked to sync.
  EXPECT_NE(Physics2D::OverlapPoint({20.0f, 0.0f}), dyn.GetComponent<Collider2D>());
  // Takes the changed transforms over without advancing time; the velocity does its 0.02 only in
  // the step below.
  Physics2D::SyncTransforms();
  EXPECT_EQ(Physics2D::OverlapPoint({20.0f, 0.0f}), dyn.GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({-20.0f, 0.0f}), wall.GetComponent<Collider2D>());
  Steps();
  EXPECT_NEAR(dyn.transform().position().x, 20.02f, 1e-4f);  // velocity kept through the move
  EXPECT_EQ(dyn.transform().position().z, 3.0f);
  EXPECT_NEAR(rb->position().x, 20.02f, 1e-4f);
}

// Bodies at rest are not written back each step; every way of moving one must still show.
TEST_F(Engine_Physics_Bodies, RestingBodiesFollowEveryKindOfMove) {
  GameObject& holder = GameObject::Create("Holder");
  GameObject& dyn = Ball("D", {2.0f, 0}, BodyKind::Dynamic, 0.5f, false);
  dyn.transform().SetParent(&holder.transform());
  auto* rb = dyn.GetComponent<Rigidbody2D>();
  // Lets the motionless body settle, so that the moves below meet one at rest.
  Steps(3);
  EXPECT_FLOAT_EQ(dyn.transform().position().x, 2.0f);

  holder.transform().SetPosition({5.0f, 0.0f, 0.0f});  // the parent moves: body and child follow
  Steps(3);
  EXPECT_FLOAT_EQ(dyn.transform().position().x, 7.0f);
  EXPECT_FLOAT_EQ(rb->position().x, 7.0f);

  dyn.transform().SetPosition({1.0f, 1.0f, 0.0f});  // code moves the resting child
  Steps(2);
  EXPECT_FLOAT_EQ(dyn.transform().position().x, 1.0f);
  EXPECT_FLOAT_EQ(rb->position().y, 1.0f);

  rb->SetVelocity({2.0f, 0.0f});  // it wakes: the transform follows again
  Steps(5);
  // Five steps at 2 units per second cover 0.2, from 1 to about 1.2. The bound of 1.05 only asks
  // that the transform follows; the next check ties it to the body.
  EXPECT_GT(dyn.transform().position().x, 1.05f);
  EXPECT_NEAR(dyn.transform().position().x, rb->position().x, 1e-5f);
}

TEST_F(Engine_Physics_Bodies, ChildCollidersMoveWithTheParentBody) {
  GameObject& root = Make("Root", {0, 0}, BodyKind::Kinematic);
  GameObject& arm = GameObject::Create("Arm", &root.transform());
  arm.transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
  Box(arm, {1.0f, 1.0f});
  auto* collider = arm.GetComponent<Collider2D>();
  // A collider without a body on its own object attaches to the one on its parent.
  EXPECT_EQ(collider->attachedRigidbody(), root.GetComponent<Rigidbody2D>());

  root.GetComponent<Rigidbody2D>()->SetAngularVelocity(90.0f);
  root.GetComponent<Rigidbody2D>()->SetAngularDrag(0.0f);
  Steps(50);  // a quarter turn: the arm now points up
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 2.0f}), collider);
  EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 0.0f}), nullptr);

  // Moving the child by code moves its shape within the body.
  arm.transform().SetLocalPosition({4.0f, 0.0f, 0.0f});
  Steps();
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 2.0f}), nullptr);
  // The root is still spinning and has turned 1.8 degrees past upright, which puts the arm about
  // 0.13 to the side. The box's half width of 0.5 covers that. It now spans about 3.5 to 4.5 up,
  // so the old place at 2 is free.
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 4.0f}), collider);
}

TEST_F(Engine_Physics_Bodies, BodyAddedLaterTakesOverAndRemovedBodyLeavesAStaticCollider) {
  GameObject& go = Make("B", {0, 0});
  auto& circle = Circle(go, 0.5f);
  EXPECT_EQ(circle.attachedRigidbody(), nullptr);
  auto& rb = go.AddComponent<Rigidbody2D>();
  // The collider changes over as soon as the body is added, without a step in between.
  EXPECT_EQ(circle.attachedRigidbody(), &rb);
  rb.SetVelocity({5.0f, 0.0f});
  Steps(10);
  EXPECT_NEAR(go.transform().position().x, 1.0f, 1e-4f);

  // Removes the body at once. The collider stays in the simulation without it, and the old
  // velocity of 5 must not carry it beyond x = 1.
  DestroyImmediate(&rb);
  EXPECT_EQ(circle.attachedRigidbody(), nullptr);
  EXPECT_TRUE(circle.simulated());
  Steps(10);
  EXPECT_NEAR(go.transform().position().x, 1.0f, 1e-4f);
  EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 0.0f}), &circle);
}

TEST_F(Engine_Physics_Bodies, BodyTypeChangesAtRunTime) {
  GameObject& go = Ball("B", {0, 0}, BodyKind::Dynamic, 0.5f, false);
  GameObject& wall = Make("Wall", {1.5f, 0});
  Box(wall, {1.0f, 4.0f});
  auto* rb = go.GetComponent<Rigidbody2D>();
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  rb->SetVelocity({5.0f, 0.0f});
  // 40 steps at 5 units per second cover 4, straight through the wall between x = 1 and 2.
  Steps(40);
  EXPECT_NEAR(go.transform().position().x, 4.0f, 1e-3f) << "kinematic bodies pass through walls";
  rb->SetBodyType(RigidbodyType2D::Dynamic);
  rb->SetVelocity({-5.0f, 0.0f});
  // Free flight would end at x = 2. The wall's right face is at 2 and the radius is 0.5, so the
  // ball stops near 2.5; the tolerance leaves room for the small overlap a contact may keep.
  Steps(20);
  EXPECT_NEAR(go.transform().position().x, 2.5f, 0.02f) << "dynamic ones are stopped";
}

TEST_F(Engine_Physics_Bodies, NonFiniteValuesAreRefusedWithAnError) {
  GameObject& go = Ball("B", {0, 0}, BodyKind::Dynamic, 0.5f, false);
  auto* rb = go.GetComponent<Rigidbody2D>();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The seven calls down to SetOffset each log one error, even MovePosition with two bad numbers.
  // A refused value changes nothing: the mass is still 1 at the end.
  rb->SetVelocity({nan, 0.0f});
  rb->AddForce({0.0f, nan});
  rb->MovePosition({nan, nan});
  rb->SetMass(0.0f);
  rb->SetDrag(-1.0f);
  go.GetComponent<CircleCollider2D>()->SetRadius(-1.0f);
  go.GetComponent<CircleCollider2D>()->SetOffset({nan, 0.0f});
  EXPECT_EQ(log().Count(LogType::Error), 7);
  go.transform().SetPosition({nan, 0.0f, 0.0f});
  Steps(3);
  EXPECT_EQ(log().Count(LogType::Error), 8) << "a broken transform is reported once";
  // A finite position brings the object back, which also shows that the NaN did not stay in the
  // body.
  go.transform().SetPosition({1.0f, 0.0f, 0.0f});
  Steps();
  EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 0.0f}), go.GetComponent<Collider2D>());
  EXPECT_EQ(rb->mass(), 1.0f);
}

// A sprite turned by a negative scale leaves a centred circle as it was: the body keeps its
// contacts and pushes exactly as an unturned one. An offset circle moves to the other side.
TEST_F(Engine_Physics_Bodies, AFlipKeepsACentredCircleAndMovesAnOffsetOne) {
  std::vector<GameObject*> pushers;
  std::vector<std::vector<GameObject*>> rows(2);
  // Both copies live in the same physics world, 50 apart so that they cannot touch. They differ
  // only in the flipping of the second pusher.
  for (int world = 0; world < 2; ++world) {
    const float y = 50.0f * static_cast<float>(world);
    pushers.push_back(&Ball("Pusher", {0, y}, BodyKind::Dynamic, 0.5f, false));
    // Neighbours are about 0.91 apart with radii of 0.5, so the row overlaps from the start. The
    // slight slope makes the result depend on each contact, so one lost in a flip would show in
    // the final positions.
    for (int i = 0; i < 4; ++i) rows[world].push_back(&Ball("Row", {1.0f + 0.9f * static_cast<float>(i), y + 0.1f * static_cast<float>(i)}, BodyKind::Dynamic, 0.5f, false));
  }
  for (int step = 0; step < 40; ++step) {
    // Set again before each step, because the row slows the pushers down.
    for (GameObject* p : pushers) p->GetComponent<Rigidbody2D>()->SetVelocity({2.0f, 0.0f});
    pushers[1]->transform().SetLocalScale({step % 2 ? 1.0f : -1.0f, 1.0f, 1.0f});
    Steps(1);
  }
  for (size_t i = 0; i < rows[0].size(); ++i) {
    const Vector3 a = rows[0][i]->transform().position(), b = rows[1][i]->transform().position();
    EXPECT_NEAR(a.x, b.x, 1e-4f) << i;
    EXPECT_NEAR(a.y + 50.0f, b.y, 1e-4f) << i;
  }

  GameObject& marker = Make("Marker", {100.0f, 0.0f}, BodyKind::Kinematic);
  Circle(marker, 0.3f).SetOffset({1.0f, 0.0f});
  Steps(1);
  EXPECT_NE(Physics2D::OverlapPoint({101.0f, 0.0f}), nullptr);
  // Mirrors the offset: the circle's centre goes from 100 + 1 to 100 - 1.
  marker.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  Steps(1);
  EXPECT_EQ(Physics2D::OverlapPoint({101.0f, 0.0f}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({99.0f, 0.0f}), nullptr);
}

// Short code moves of bodies the step never pushes (kinematic ones, a bodiless collider's own
// body) ride the step as velocity: the transform stays exactly where code put it, the body's
// own velocity is kept, and what the mover reaches raises its events. A body just made is
// placed, never carried from where it was made: a pooled missile taken out and moved to its
// launcher must not touch what stands where it was put away.
TEST_F(Engine_Physics_Bodies, ShortCodeMovesKeepPlacesVelocitiesAndEvents) {
  // None stands for a collider without a Rigidbody2D, which is why the velocity check in the loop
  // is conditional.
  for (BodyKind kind : {BodyKind::Kinematic, BodyKind::None}) {
    SCOPED_TRACE(ToString(kind));
    PhysicsEvents().clear();
    GameObject& mover = Ball("M", {0, 0}, kind, 0.5f, true);
    GameObject& target = Ball("T", {3.0f, 0}, BodyKind::Dynamic, 0.5f, false);
    Steps();
    float x = 0.0f;
    for (int i = 0; i < 12; ++i) {
      x += 0.2f;
      mover.transform().SetPosition({x, 0.0f, 0.0f});
      Steps();
      // Exact on purpose: the step must not write a rounded body position over the one set by
      // code.
      ASSERT_EQ(mover.transform().position().x, x) << i;
      if (Rigidbody2D* rb = mover.GetComponent<Rigidbody2D>()) {
        EXPECT_EQ(rb->velocity().x, 0.0f) << i;
      }
    }
    // Touching from x = 2 on, and still inside at 2.4.
    const std::vector<std::string> entered = {"M.TriggerEnter:T", "T.TriggerEnter:M"};
    std::vector<std::string> events = TakeEvents();
    // Stay repeats for as long as the two overlap. Only the single Enter on each side matters
    // here, in either order.
    std::erase_if(events, [](const std::string& e) { return e.find("Stay") != std::string::npos; });
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, entered);
    // The point is 0.6 from the target, whose radius is 0.5, so only the mover can answer.
    EXPECT_EQ(Physics2D::OverlapPoint({2.4f, 0.0f}), mover.GetComponent<Collider2D>());

    // Made inside T, then moved 0.9 up, beyond the radii's sum of 0.8. Any event naming F as the
    // listener would mean that it was swept from its first place.
    GameObject& fresh = Ball("F", {3.0f, 0}, kind, 0.3f, true);
    fresh.transform().SetPosition({3.0f, 0.9f, 0.0f});  // clear of T before any step
    Steps(2);
    for (const std::string& e : TakeEvents()) EXPECT_EQ(e.find("F."), std::string::npos) << e;
    EXPECT_EQ(fresh.transform().position().y, 0.9f);
    Destroy(mover);
    Destroy(target);
    Destroy(fresh);
    // Lets the destruction take effect; the events it raises are then thrown away, so they do not
    // leak into the next round.
    Steps();
    TakeEvents();
  }

  // A kinematic body's own velocity adds to the code move and is kept.
  GameObject& k = Ball("K", {10.0f, 0}, BodyKind::Kinematic, 0.5f, true);
  auto* rb = k.GetComponent<Rigidbody2D>();
  rb->SetVelocity({1.0f, 0.0f});
  Steps();
  const float before = k.transform().position().x;
  k.transform().SetPosition({before + 0.5f, 0.0f, 0.0f});
  Steps();
  // 0.5 from code plus 0.02 from the velocity. This differs from MovePosition, whose target is
  // reached without the velocity being added.
  EXPECT_NEAR(k.transform().position().x, before + 0.52f, 1e-5f);
  EXPECT_EQ(rb->velocity().x, 1.0f);
}

}  // namespace
}  // namespace engine::testing
