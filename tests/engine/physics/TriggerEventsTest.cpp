/*
 * Checks when trigger Enter, Stay and Exit are raised, for which pairs of colliders, and which
 * objects hear them. Most tests place overlapping balls, advance with Steps and compare the texts
 * returned by TakeEvents, which read listener, event and other object, as in T.TriggerEnter:O.
 * TakeEvents also empties the list, so each comparison covers only what happened since the last
 * one. Loops over cases call Engine::Reset first to start from an empty world. Where the order of
 * events is part of the check the lists are compared as they are; elsewhere they are sorted or
 * counted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine::testing {
namespace {

using Events = std::vector<std::string>;

class Engine_Physics_Triggers : public PhysicsTest {};

struct PairCase {
  BodyKind trigger;  // body of the object with the trigger
  BodyKind other;    // body of the object with the solid circle
  // Whether the two raise events when they overlap; if false, the test expects silence through all
  // its steps.
  bool meets;
};

TEST_F(Engine_Physics_Triggers, EveryPairWithARigidbodyEntersStaysAndExits) {
  // One Rigidbody2D on either side is enough, even a static one against a bodiless collider. Only
  // the pair in which neither side has a body stays silent.
  const PairCase cases[] = {
      {BodyKind::Dynamic, BodyKind::Dynamic, true},     {BodyKind::Dynamic, BodyKind::Kinematic, true},
      {BodyKind::Dynamic, BodyKind::Static, true},      {BodyKind::Dynamic, BodyKind::None, true},
      {BodyKind::Kinematic, BodyKind::Dynamic, true},   {BodyKind::Kinematic, BodyKind::Kinematic, true},
      {BodyKind::Kinematic, BodyKind::Static, true},    {BodyKind::Kinematic, BodyKind::None, true},
      {BodyKind::Static, BodyKind::Kinematic, true},    {BodyKind::Static, BodyKind::None, true},
      {BodyKind::None, BodyKind::Dynamic, true},        {BodyKind::None, BodyKind::Kinematic, true},
      {BodyKind::None, BodyKind::Static, true},         {BodyKind::None, BodyKind::None, false},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(std::string("trigger on ") + ToString(c.trigger) + ", other " + ToString(c.other));
    Engine::Reset();
    // Drops whatever earlier cases left in the list, which would otherwise appear in this case's
    // first comparison.
    PhysicsEvents().clear();
    Ball("T", {0, 0}, c.trigger, 1.0f, true);
    // The centres are 1.5 apart and the radii add up to 2, so the two overlap from the first step.
    GameObject& o = Ball("O", {1.5f, 0}, c.other, 1.0f, false);

    Steps();
    Events enter = c.meets ? Events{"T.TriggerEnter:O", "O.TriggerEnter:T"} : Events{};
    EXPECT_EQ(TakeEvents(), enter);
    Steps();
    Events stay = c.meets ? Events{"T.TriggerStay:O", "O.TriggerStay:T"} : Events{};
    EXPECT_EQ(TakeEvents(), stay);

    // Moved by code, not by velocity, so that static and bodiless objects can leave as well. At a
    // distance of 5 they are well apart.
    o.transform().SetPosition({5.0f, 0.0f, 0.0f});
    Steps();
    Events exit = c.meets ? Events{"T.TriggerExit:O", "O.TriggerExit:T"} : Events{};
    EXPECT_EQ(TakeEvents(), exit);
    // Exit is raised once; a pair that has ended stays silent afterwards.
    Steps();
    EXPECT_EQ(TakeEvents(), Events{});
  }
}

// Neither side is solid, yet both hear the Enter.
TEST_F(Engine_Physics_Triggers, TwoTriggersMeetEachOther) {
  Ball("A", {0, 0}, BodyKind::Kinematic, 1.0f, true);
  Ball("B", {1.0f, 0}, BodyKind::Kinematic, 1.0f, true);
  Steps();
  EXPECT_EQ(TakeEvents(), (Events{"A.TriggerEnter:B", "B.TriggerEnter:A"}));
}

TEST_F(Engine_Physics_Triggers, KinematicTriggerSweepsOverAStaticCollider) {
  GameObject& t = Ball("T", {-3.0f, 0}, BodyKind::Kinematic, 0.5f, true);
  // The radius of 0.45 puts the limit at 0.95, halfway between two steps of 0.1, so rounding
  // cannot shift the step in which contact starts or ends.
  Ball("Wall", {0, 0}, BodyKind::None, 0.45f, false);
  t.GetComponent<Rigidbody2D>()->SetVelocity({5.0f, 0.0f});  // 0.1 per step

  // They overlap while the centres are closer than 0.95: x from -0.9 (step 21) to 0.9.
  int enteredAt = -1, exitedAt = -1;
  for (int step = 1; step <= 60; ++step) {
    Steps();
    for (const std::string& e : TakeEvents()) {
      if (e == "T.TriggerEnter:Wall") enteredAt = step;
      if (e == "T.TriggerExit:Wall") exitedAt = step;
    }
  }
  EXPECT_EQ(enteredAt, 21);
  // At step 39 the trigger is at x = 0.9, still within 0.95; at step 40 it is at 1.0 and has left.
  EXPECT_EQ(exitedAt, 40);
  EXPECT_NEAR(t.transform().position().x, 3.0f, 1e-3f);
}

// What ends an overlap, and who hears the Exit.
struct EndCase {
  const char* name;
  std::function<void(GameObject& t, GameObject& o)> act;
  // Events expected from act alone, in this order.
  Events heard;
  // Undoing it while they still overlap raises Enter again (null: nothing to undo).
  std::function<void(GameObject& t, GameObject& o)> undo;
};

// Pairs of non-dynamic bodies are found by the engine itself, directly among few such
// fixtures and through the broad phase among many: both ways must see the same overlaps.
TEST_F(Engine_Physics_Triggers, KinematicTriggerMeetsStaticCollidersAmongFewOrMany) {
  for (int others : {0, 300}) {
    SCOPED_TRACE(std::to_string(others) + " further static colliders");
    Engine::Reset();
    PhysicsEvents().clear();
    for (int i = 0; i < others; ++i) {
      GameObject& far = GameObject::Create("Far");
      // Spaced 3 apart and far from the origin, so they touch neither each other nor the trigger.
      // They add to the number of fixtures without adding events.
      far.transform().SetPosition({100.0f + 3.0f * static_cast<float>(i), 50.0f, 0.0f});
      far.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    }
    GameObject& t = Ball("T", {0, 0}, BodyKind::Kinematic, 1.0f, true);
    Ball("Wall", {1.5f, 0}, BodyKind::None, 1.0f, false);
    Ball("Post", {0, 1.5f}, BodyKind::Static, 1.0f, false);
    Steps();
    // Enter and Stay come listener by listener: all that T hears, then Wall, then Post. Wall and
    // Post are 2.12 apart, just over their radii's sum of 2.
    EXPECT_EQ(TakeEvents(), (Events{"T.TriggerEnter:Wall", "T.TriggerEnter:Post", "Wall.TriggerEnter:T",
                                    "Post.TriggerEnter:T"}));
    Steps();
    EXPECT_EQ(TakeEvents(), (Events{"T.TriggerStay:Wall", "T.TriggerStay:Post", "Wall.TriggerStay:T",
                                    "Post.TriggerStay:T"}));
    t.transform().SetPosition({-5.0f, 0.0f, 0.0f});
    Steps();
    // Exits come pair by pair instead, both sides of Wall's pair before those of Post's.
    EXPECT_EQ(TakeEvents(), (Events{"T.TriggerExit:Wall", "Wall.TriggerExit:T", "T.TriggerExit:Post",
                                    "Post.TriggerExit:T"}));
  }
}

// Hears entries and exits only, so the engine may pass over its pairs while they stay.
struct EnterExitCounter : Component {
  // Totals since creation; no step resets them, so the checks below compare running counts.
  int enters = 0, exits = 0;
  void OnTriggerEnter2D(Collider2D*) override { ++enters; }
  void OnTriggerExit2D(Collider2D*) override { ++exits; }
};

TEST_F(Engine_Physics_Triggers, SidesWithoutStayCallbacksStillEnterAndExitOnce) {
  GameObject& t = Ball("T", {0, 0}, BodyKind::Kinematic, 1.0f, true);
  auto& counter = t.AddComponent<EnterExitCounter>();
  GameObject& o = Ball("O", {1.5f, 0}, BodyKind::Dynamic, 1.0f, false);
  // Three steps of overlap must count as a single Enter.
  Steps(3);
  EXPECT_EQ(counter.enters, 1);
  EXPECT_EQ(counter.exits, 0);
  o.transform().SetPosition({5.0f, 0.0f, 0.0f});
  Steps(2);
  EXPECT_EQ(counter.exits, 1);
  // Coming back is a new overlap: the second Enter is counted, while exits stay at 1.
  o.transform().SetPosition({1.5f, 0.0f, 0.0f});
  Steps(2);
  EXPECT_EQ(counter.enters, 2);
  EXPECT_EQ(counter.exits, 1);
}

TEST_F(Engine_Physics_Triggers, LeavingTheSimulationRaisesExitAndComingBackEnters) {
  const Events both{"T.TriggerExit:O", "O.TriggerExit:T"};
  // An object that is deactivated or destroyed no longer hears its own Exit, so in those cases
  // only O does. If just a collider or the body goes, the object is still active and both sides
  // hear it.
  const EndCase cases[] = {
      {"disable trigger", [](GameObject& t, GameObject&) { t.GetComponent<Collider2D>()->SetEnabled(false); }, both,
       [](GameObject& t, GameObject&) { t.GetComponent<Collider2D>()->SetEnabled(true); }},
      {"disable other collider", [](GameObject&, GameObject& o) { o.GetComponent<Collider2D>()->SetEnabled(false); },
       both, [](GameObject&, GameObject& o) { o.GetComponent<Collider2D>()->SetEnabled(true); }},
      {"deactivate trigger object", [](GameObject& t, GameObject&) { t.SetActive(false); }, {"O.TriggerExit:T"},
       [](GameObject& t, GameObject&) { t.SetActive(true); }},
      {"disable body", [](GameObject& t, GameObject&) { t.GetComponent<Rigidbody2D>()->SetEnabled(false); }, both,
       [](GameObject& t, GameObject&) { t.GetComponent<Rigidbody2D>()->SetEnabled(true); }},
      {"destroy trigger collider", [](GameObject& t, GameObject&) { Destroy(t.GetComponent<Collider2D>()); }, both,
       nullptr},
      {"destroy trigger object", [](GameObject& t, GameObject&) { Destroy(t); }, {"O.TriggerExit:T"}, nullptr},
      // Without its body the trigger is static, like the other side: they no longer meet.
      {"destroy body", [](GameObject& t, GameObject&) { Destroy(t.GetComponent<Rigidbody2D>()); }, both,
       nullptr},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Reset();
    GameObject& t = Ball("T", {0, 0}, BodyKind::Kinematic, 1.0f, true);
    GameObject& o = Ball("O", {1.0f, 0}, BodyKind::None, 1.0f, false);
    Steps(2);
    // Throws away the Enter and Stay of the setup, so that the next comparison holds only what act
    // causes.
    TakeEvents();

    c.act(t, o);
    Step(1, 0.001);  // a frame without a fixed step: the Exit comes from the change itself
    EXPECT_EQ(TakeEvents(), c.heard);
    // The fixed steps that follow must not raise the same Exit a second time.
    Steps(2);
    EXPECT_EQ(TakeEvents(), Events{});
    // An empty std::function tests false, which skips the cases that cannot be undone; calling it
    // would throw.
    if (c.undo) {
      c.undo(t, o);
      Steps();
      EXPECT_EQ(TakeEvents(), (Events{"T.TriggerEnter:O", "O.TriggerEnter:T"}));
    }
  }
}

TEST_F(Engine_Physics_Triggers, DestroyedBodyHandsItsCollidersToTheParentBody) {
  GameObject& parent = Make("P", {0, 0}, BodyKind::Kinematic);
  parent.AddComponent<EventRecorder>();
  GameObject& child = GameObject::Create("C", &parent.transform());
  child.AddComponent<EventRecorder>();
  // With a body of its own the child owns its collider, so the parent's recorder hears nothing in
  // the first comparison.
  child.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  Circle(child, 1.0f, true);
  Ball("O", {1.0f, 0}, BodyKind::None, 1.0f, false);
  Steps();
  EXPECT_EQ(TakeEvents(), (Events{"C.TriggerEnter:O", "O.TriggerEnter:C"}));

  // Only the body goes. The collider stays and looks for the next body up the hierarchy, which is
  // the parent's.
  Destroy(child.GetComponent<Rigidbody2D>());
  Step(1, 0.001);
  // Exit from the old body; then the collider moves with the parent and enters anew, now
  // heard by the parent's object as well.
  EXPECT_EQ(TakeEvents(), (Events{"C.TriggerExit:O", "O.TriggerExit:C"}));
  Steps();
  EXPECT_EQ(TakeEvents(), (Events{"C.TriggerEnter:O", "P.TriggerEnter:O", "O.TriggerEnter:C"}));
  EXPECT_EQ(child.GetComponent<Collider2D>()->attachedRigidbody(), parent.GetComponent<Rigidbody2D>());
}

TEST_F(Engine_Physics_Triggers, ResizingATriggerEntersAndExitsWhatItCovers) {
  GameObject& t = Ball("T", {0, 0}, BodyKind::Kinematic, 0.5f, true);
  Ball("Near", {2.0f, 0}, BodyKind::None, 0.5f, false);
  Ball("Far", {0, 4.0f}, BodyKind::None, 0.5f, false);
  Steps();
  EXPECT_EQ(TakeEvents(), Events{});

  auto* circle = t.GetComponent<CircleCollider2D>();
  // The reach becomes 2 + 0.5 = 2.5, enough for Near at 2 but not for Far at 4. Doubled by the
  // scale below, it is 4 + 0.5 = 4.5 and takes in Far too.
  circle->SetRadius(2.0f);
  Steps();
  EXPECT_EQ(TakeEvents(), (Events{"T.TriggerEnter:Near", "Near.TriggerEnter:T"}));

  // Scale counts too: twice the radius reaches Far, and Near stays without a second Enter.
  t.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
  Steps();
  // Delivery goes collider by collider: everything T hears, then Near, then Far.
  EXPECT_EQ(TakeEvents(), (Events{"T.TriggerStay:Near", "T.TriggerEnter:Far", "Near.TriggerStay:T",
                                  "Far.TriggerEnter:T"}));

  t.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  // Together with the scale back at 1 the reach drops to 0.75, so both leave in the same step. The
  // events are sorted because their order is not the point here.
  circle->SetRadius(0.25f);
  Steps();
  Events got = TakeEvents();
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (Events{"Far.TriggerExit:T", "Near.TriggerExit:T", "T.TriggerExit:Far", "T.TriggerExit:Near"}));
}

// A beam: an edge trigger whose far end is set anew every frame. As it turns past an object
// the object must hear Enter once when the line first crosses it and Exit once it has passed,
// whichever kind of body each side has (the edge's pairs outlive every rebuild of its shape).
TEST_F(Engine_Physics_Triggers, AnEdgeTriggerWhosePointsMoveEveryFrameEntersAndExitsAsItSweeps) {
  const PairCase cases[] = {
      {BodyKind::Kinematic, BodyKind::Dynamic, true}, {BodyKind::Kinematic, BodyKind::Kinematic, true},
      {BodyKind::Kinematic, BodyKind::Static, true},  {BodyKind::Kinematic, BodyKind::None, true},
      {BodyKind::None, BodyKind::Dynamic, true},      {BodyKind::None, BodyKind::Kinematic, true},
  };
  constexpr float kPi = 3.14159265f;
  for (const PairCase& c : cases) {
    SCOPED_TRACE(std::string("edge on ") + ToString(c.trigger) + ", other " + ToString(c.other));
    Engine::Reset();
    PhysicsEvents().clear();
    GameObject& beam = Make("Beam", {0, 0}, c.trigger);
    beam.AddComponent<EventRecorder>();
    auto& edge = beam.AddComponent<EdgeCollider2D>();
    // The recorder and the edge are added by hand, since Make gives neither. O gets its recorder
    // from Ball.
    edge.SetIsTrigger(true);
    // 3 units out along +x, radius 0.3: the beam crosses it while within 5.7 degrees of 0.
    Ball("O", {3.0f, 0}, c.other, 0.3f, false);

    int entered = 0, exited = 0, enteredAt = 0, exitedAt = 0;
    // The beam turns 3 degrees per step from -90 to 90 and points straight at O in step 30. At
    // step 28 it is at -6 degrees, still outside the 5.7 that O covers; at step 29 it is inside.
    for (int step = 0; step <= 60; ++step) {
      const float angle = (-90.0f + 3.0f * static_cast<float>(step)) * kPi / 180.0f;
      const Vector2 points[] = {{0, 0}, {5.0f * std::cos(angle), 5.0f * std::sin(angle)}};
      // Replaces the shape on each pass. If that also replaced the pair, Enter and Exit would be
      // raised again and again while the beam lies across O.
      edge.SetPoints(points);
      Steps();
      for (const std::string& e : TakeEvents()) {
        // Counts and notes the step, so a repeated Enter shows in the count and a late one in the
        // step.
        if (e == "Beam.TriggerEnter:O") ++entered, enteredAt = step;
        if (e == "Beam.TriggerExit:O") ++exited, exitedAt = step;
      }
    }
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(enteredAt, 29) << "first at -3 degrees";
    EXPECT_EQ(exitedAt, 32) << "gone at 6 degrees";
  }
}

struct LayerCase {
  const char* name;
  // The three fields are three separate ways to keep the layers apart. The matrix applies to a
  // pair of layers, the exclude masks to a single collider.
  bool ignoreInMatrix;
  int triggerExcludes;
  int otherExcludes;
};

TEST_F(Engine_Physics_Triggers, LayersThatDoNotCollideRaiseNothing) {
  constexpr int kA = 8, kB = 9;
  // Each row uses one way alone, which shows that one is enough, and that an exclusion on either
  // side silences both.
  const LayerCase cases[] = {
      {"matrix", true, 0, 0},
      {"trigger excludes", false, 1 << kB, 0},
      {"other excludes", false, 0, 1 << kA},
  };
  for (BodyKind other : {BodyKind::Dynamic, BodyKind::None}) {
    for (const LayerCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " against " + ToString(other));
      Engine::Reset();
      // Clears the ignored pairs and other settings of the row before. The call below then sets
      // the matrix for this row, and with false it leaves the two layers colliding.
      Physics2D::ResetSettings();
      Physics2D::IgnoreLayerCollision(kA, kB, c.ignoreInMatrix);
      GameObject& t = Ball("T", {0, 0}, BodyKind::Kinematic, 1.0f, true, kA);
      GameObject& o = Ball("O", {1.0f, 0}, other, 1.0f, false, kB);
      // A mask of 0 excludes nothing, so rows that do not use exclusion pass through here
      // unchanged.
      t.GetComponent<Collider2D>()->SetExcludeLayers(c.triggerExcludes);
      o.GetComponent<Collider2D>()->SetExcludeLayers(c.otherExcludes);
      Steps(3);
      EXPECT_EQ(TakeEvents(), Events{});
    }
  }
}

TEST_F(Engine_Physics_Triggers, ExcludedLayersChangeAtRunTime) {
  GameObject& t = Ball("T", {0, 0}, BodyKind::Kinematic, 1.0f, true, 8);
  Ball("D", {1.0f, 0}, BodyKind::Dynamic, 1.0f, false, 9);
  // S and D are 2.2 apart, clear of each other, so each of them meets only the trigger. Two pairs
  // with two listeners each make the four events checked below.
  Ball("S", {-1.2f, 0}, BodyKind::None, 1.0f, false, 9);
  Steps();
  EXPECT_EQ(TakeEvents().size(), 4u);

  // The objects still overlap, so the Exits come from the changed mask alone.
  t.GetComponent<Collider2D>()->SetExcludeLayers(1 << 9);
  Steps();
  Events got = TakeEvents();
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (Events{"D.TriggerExit:T", "S.TriggerExit:T", "T.TriggerExit:D", "T.TriggerExit:S"}));

  t.GetComponent<Collider2D>()->SetExcludeLayers(0);
  Steps(2);
  got = TakeEvents();
  // The second step may add Stay events, so the Enters are counted instead of comparing the whole
  // list.
  EXPECT_EQ(std::count(got.begin(), got.end(), "T.TriggerEnter:D"), 1);
  EXPECT_EQ(std::count(got.begin(), got.end(), "T.TriggerEnter:S"), 1);

  // A layer changed on the object is noticed at the next step.
  t.SetLayer(10);
  // Layers 10 and 9 are now ignored, but the open pairs were made on layer 8. Only if the step
  // reads T's new layer do they end.
  Physics2D::IgnoreLayerCollision(10, 9);
  Steps();
  got = TakeEvents();
  EXPECT_EQ(std::count(got.begin(), got.end(), "T.TriggerExit:D"), 1);
  EXPECT_EQ(std::count(got.begin(), got.end(), "T.TriggerExit:S"), 1);
}

TEST_F(Engine_Physics_Triggers, ALayerChangedWhileTheBodyIsOffCountsWhenItIsBack) {
  GameObject& t = Ball("T", {0, 0}, BodyKind::Kinematic, 1.0f, true, 8);
  Ball("D", {1.0f, 0}, BodyKind::Dynamic, 1.0f, false, 9);
  Physics2D::IgnoreLayerCollision(10, 9);
  // Takes T out before the first step, so it has not met D on layer 8.
  t.GetComponent<Rigidbody2D>()->SetEnabled(false);
  Steps();
  t.SetLayer(10);
  Steps();
  TakeEvents();
  // The body returns with the layer set while it was off. Had it kept layer 8, T would enter D
  // here.
  t.GetComponent<Rigidbody2D>()->SetEnabled(true);
  Steps(2);
  EXPECT_EQ(TakeEvents(), Events{}) << "layer 10 ignores layer 9";
}

TEST_F(Engine_Physics_Triggers, EveryComponentOfBothObjectsAndOfTheBodyObjectHears) {
  GameObject& root = Make("Root", {0, 0}, BodyKind::Dynamic);
  root.AddComponent<EventRecorder>();
  GameObject& hitbox = GameObject::Create("Hitbox", &root.transform());
  hitbox.AddComponent<EventRecorder>();
  // Two recorders on one object give two equal events, since each component is called by itself.
  hitbox.AddComponent<EventRecorder>();
  Circle(hitbox, 1.0f, true);
  auto& off = hitbox.AddComponent<EventRecorder>();
  // A disabled component is passed over, so the hitbox is heard twice and not three times.
  off.SetEnabled(false);
  Ball("O", {1.0f, 0}, BodyKind::None, 1.0f, false);
  Steps();
  // The collider's own object comes first, then the object that holds the body, then the other
  // side. O names Hitbox, the object of the collider, and not Root.
  EXPECT_EQ(TakeEvents(), (Events{"Hitbox.TriggerEnter:O", "Hitbox.TriggerEnter:O", "Root.TriggerEnter:O",
                                  "O.TriggerEnter:Hitbox"}));
}

TEST_F(Engine_Physics_Triggers, ABodysOwnCollidersNeverMeet) {
  GameObject& hero = Ball("Hero", {0, 0}, BodyKind::Dynamic, 0.5f, false);
  hero.SetTag("Player");
  GameObject& aura = GameObject::Create("Aura", &hero.transform());
  aura.AddComponent<EventRecorder>();
  // Covers the hero's own circle completely and belongs to the same body, so any event between the
  // two would show in the counts below.
  Circle(aura, 2.0f, true);
  // The hero's circle ends at 0.5 and the foe's begins at 1.0, so these two do not touch. What
  // Hero hears about Foe can only come through the aura.
  GameObject& foe = Ball("Foe", {1.5f, 0}, BodyKind::Kinematic, 0.5f, false);
  foe.SetTag("Enemy");
  struct TagReader : Component {
    std::vector<std::string> tags;
    // Reads the tag through the collider it is handed, which shows whose tag a callback sees when
    // collider and body sit on different objects.
    void OnTriggerEnter2D(Collider2D* other) override { tags.push_back(other->tag()); }
  };
  auto& reader = foe.AddComponent<TagReader>();
  Steps(2);
  Events got = TakeEvents();
  EXPECT_EQ(std::count(got.begin(), got.end(), "Aura.TriggerEnter:Hero"), 0);
  EXPECT_EQ(std::count(got.begin(), got.end(), "Hero.TriggerEnter:Aura"), 0);
  EXPECT_EQ(std::count(got.begin(), got.end(), "Aura.TriggerEnter:Foe"), 1);
  EXPECT_EQ(std::count(got.begin(), got.end(), "Hero.TriggerEnter:Foe"), 1) << "the body's object hears too";
  EXPECT_EQ(reader.tags, std::vector<std::string>{"Untagged"}) << "the aura object's own tag";
}

TEST_F(Engine_Physics_Triggers, AtTimeScaleZeroNothingMovesAndNothingFires) {
  Time::SetTimeScale(0.0f);
  GameObject& t = Ball("T", {0, 0}, BodyKind::Dynamic, 1.0f, true);
  Ball("O", {1.0f, 0}, BodyKind::None, 1.0f, false);
  t.GetComponent<Rigidbody2D>()->SetVelocity({3.0f, 0.0f});
  // A whole second of frames passes, but at scale zero no game time does, so there is not even an
  // Enter for balls that already overlap.
  StepSeconds(1.0);
  EXPECT_EQ(TakeEvents(), Events{});
  EXPECT_EQ(t.transform().position().x, 0.0f);

  Time::SetTimeScale(1.0f);
  // One step covers 0.06 units and the balls still overlap, so the Enter that was held back
  // arrives now.
  Steps();
  EXPECT_EQ(TakeEvents(), (Events{"T.TriggerEnter:O", "O.TriggerEnter:T"}));
}

TEST_F(Engine_Physics_Triggers, ResetLeavesNoBodiesBehind) {
  // Even numbers are triggers and odd ones solid, all overlapping their neighbours, so there are
  // pairs of both sorts to clean up.
  for (int i = 0; i < 5; ++i) Ball("B" + std::to_string(i), {i * 0.5f, 0}, BodyKind::Dynamic, 1.0f, i % 2 == 0);
  Ball("S", {0, 0}, BodyKind::None, 1.0f, false);
  Steps();
  PhysicsWorld& w = PhysicsWorld::Get();
  // Five dynamic balls and S: a collider without a Rigidbody2D still has a body in the world and
  // is counted.
  EXPECT_EQ(w.bodyCount(), 6);
  EXPECT_GT(w.pairCount(), 0);
  // The reference is used again afterwards, so the test relies on the same world object being
  // emptied and not replaced.
  Engine::Reset();
  EXPECT_EQ(w.bodyCount(), 0);
  EXPECT_EQ(w.pairCount(), 0);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 10.0f).empty());
}

}  // namespace
}  // namespace engine::testing
