#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/core/Engine.h"

namespace engine::testing {
namespace {

using Events = std::vector<std::string>;

class Engine_Physics_CallbackLayers : public PhysicsTest {
 protected:
  static constexpr int kA = 8, kB = 9;

  static Events Sorted(Events e) {
    std::sort(e.begin(), e.end());
    return e;
  }
  // What one side heard, in order.
  static Events Of(const Events& all, const std::string& who) {
    Events out;
    for (const std::string& e : all) {
      if (e.rfind(who + ".", 0) == 0) out.push_back(e);
    }
    return out;
  }
};

struct MaskCase {
  const char* name;
  bool trigger;   // B is a trigger
  int maskA, maskB;
  bool aHears, bHears;
};

TEST_F(Engine_Physics_CallbackLayers, OnlyTheSidesWhoseMaskTakesTheOtherLayerHearAllThreePhases) {
  const MaskCase cases[] = {
      {"solid, all", false, -1, -1, true, true},
      {"solid, A not B", false, ~(1 << kB), -1, false, true},
      {"solid, B not A", false, -1, 1 << kB, true, false},
      {"solid, neither", false, 0, 0, false, false},
      {"trigger, A not B", true, 1 << kA, -1, false, true},
      {"trigger, B not A", true, -1, 0, true, false},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Reset();
    PhysicsEvents().clear();
    GameObject& a = Ball("A", {0, 0}, BodyKind::Dynamic, 0.5f, false, kA);
    GameObject& b = Ball("B", {0.9f, 0}, BodyKind::Dynamic, 0.5f, c.trigger, kB);
    a.GetComponent<Collider2D>()->SetCallbackLayers(c.maskA);
    b.GetComponent<Collider2D>()->SetCallbackLayers(c.maskB);
    const std::string kind = c.trigger ? "Trigger" : "Collision";

    Steps();
    Events got = TakeEvents();
    EXPECT_EQ(Of(got, "A"), c.aHears ? Events{"A." + kind + "Enter:B"} : Events{});
    EXPECT_EQ(Of(got, "B"), c.bHears ? Events{"B." + kind + "Enter:A"} : Events{});
    Steps();
    got = TakeEvents();
    if (c.trigger) {
      EXPECT_EQ(Of(got, "A"), c.aHears ? Events{"A.TriggerStay:B"} : Events{});
      EXPECT_EQ(Of(got, "B"), c.bHears ? Events{"B.TriggerStay:A"} : Events{});
    } else {
      // The quiet side's contact still pushes: the two solids have moved apart.
      EXPECT_GT(b.transform().position().x - a.transform().position().x, 0.9f);
    }

    b.transform().SetPosition({5.0f, 0.0f, 0.0f});
    Steps();
    got = TakeEvents();
    EXPECT_EQ(Of(got, "A"), c.aHears ? Events{"A." + kind + "Exit:B"} : Events{});
    EXPECT_EQ(Of(got, "B"), c.bHears ? Events{"B." + kind + "Exit:A"} : Events{});
  }
}

TEST_F(Engine_Physics_CallbackLayers, AChangeCountsForContactsThatBeginLater) {
  GameObject& t = Ball("T", {0, 0}, BodyKind::Kinematic, 1.0f, true, kA);
  GameObject& o = Ball("O", {1.0f, 0}, BodyKind::Dynamic, 0.5f, false, kB);
  Collider2D& mask = *t.GetComponent<Collider2D>();
  Steps();
  EXPECT_EQ(Of(TakeEvents(), "T"), Events{"T.TriggerEnter:O"});

  // Closed during the contact: T still hears it through to its Exit.
  mask.SetCallbackLayers(0);
  Steps();
  EXPECT_EQ(Of(TakeEvents(), "T"), Events{"T.TriggerStay:O"});
  o.transform().SetPosition({5.0f, 0.0f, 0.0f});
  Steps();
  EXPECT_EQ(Sorted(TakeEvents()), (Events{"O.TriggerExit:T", "T.TriggerExit:O"}));

  // A contact begun while closed stays unheard on T, Exit included, after it opens again.
  o.transform().SetPosition({1.0f, 0.0f, 0.0f});
  Steps();
  EXPECT_EQ(TakeEvents(), Events{"O.TriggerEnter:T"});
  mask.SetCallbackLayers(-1);
  Steps();
  EXPECT_EQ(Of(TakeEvents(), "T"), Events{});
  o.transform().SetPosition({5.0f, 0.0f, 0.0f});
  Steps();
  EXPECT_EQ(TakeEvents(), Events{"O.TriggerExit:T"});

  // The next contact is heard again; so is one whose layer changed into the mask.
  mask.SetCallbackLayers(1 << kB);
  o.transform().SetPosition({1.0f, 0.0f, 0.0f});
  Steps();
  EXPECT_EQ(Of(TakeEvents(), "T"), Events{"T.TriggerEnter:O"});
}

// A side whose components define one kind of Stay, touching a trigger and a solid at once:
// its pairs of the other kind are passed over, its own kind is heard every step.
struct CollisionStayOnly : Component {
  int stays = 0;
  void OnCollisionStay2D(const Collision2D&) override { ++stays; }
};
struct TriggerStayOnly : Component {
  int stays = 0;
  void OnTriggerStay2D(Collider2D*) override { ++stays; }
};

TEST_F(Engine_Physics_CallbackLayers, StaysReachOnlyTheKindTheirComponentsDefine) {
  for (bool collisionKind : {true, false}) {
    SCOPED_TRACE(collisionKind ? "collision stays only" : "trigger stays only");
    Engine::Reset();
    PhysicsEvents().clear();
    GameObject& h = Make("H", {0, 0}, BodyKind::Dynamic);
    Circle(h, 0.5f);
    int* stays = collisionKind ? &h.AddComponent<CollisionStayOnly>().stays : &h.AddComponent<TriggerStayOnly>().stays;
    Ball("S", {0.9f, 0}, BodyKind::Dynamic, 0.5f, false);
    Ball("Z", {-0.5f, 0}, BodyKind::Kinematic, 1.0f, true);

    Steps(3);  // Enter, then two steps of Stay
    EXPECT_EQ(*stays, 2);
    Events got = TakeEvents();
    EXPECT_EQ(std::count(got.begin(), got.end(), "S.CollisionStay:H"), 2);
    EXPECT_EQ(std::count(got.begin(), got.end(), "Z.TriggerStay:H"), 2);
  }
}

TEST_F(Engine_Physics_CallbackLayers, AStayHearerAddedLaterHearsFromTheNextStep) {
  GameObject& h = Make("H", {0, 0}, BodyKind::Dynamic);
  Circle(h, 0.5f);
  h.AddComponent<CollisionStayOnly>();  // deaf to the trigger's Stay
  Ball("Z", {-0.5f, 0}, BodyKind::Kinematic, 1.0f, true);
  Steps(3);
  int& stays = h.AddComponent<TriggerStayOnly>().stays;
  Steps(2);
  EXPECT_EQ(stays, 2);
}

// What an object hears follows its components as they come and go: a destroyed one leaves
// the object's other hearers hearing, of both kinds.
TEST_F(Engine_Physics_CallbackLayers, ADestroyedHearerLeavesTheOthersOfItsObjectHearing) {
  GameObject& h = Make("H", {0, 0}, BodyKind::Dynamic);
  Circle(h, 0.5f);
  auto& gone = h.AddComponent<TriggerStayOnly>();
  int& triggerStays = h.AddComponent<TriggerStayOnly>().stays;
  int& collisionStays = h.AddComponent<CollisionStayOnly>().stays;
  Ball("S", {0.9f, 0}, BodyKind::Dynamic, 0.5f, false);
  Ball("Z", {-0.5f, 0}, BodyKind::Kinematic, 1.0f, true);
  Steps(2);  // Enter, then a Stay
  EXPECT_EQ(gone.stays, 1);
  Destroy(gone);
  Steps(3);
  EXPECT_EQ(triggerStays, 4);
  EXPECT_EQ(collisionStays, 4);
}

}  // namespace
}  // namespace engine::testing
